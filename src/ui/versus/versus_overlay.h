// What a versus match shows over the lane besides the in-game screen: both players with
// their nations, win rates and link quality; the turn timer with its warning when 5 s
// remain; and the quick messages, a tray of eight message buttons and the messages that
// rise and fade beside it.
//
// A match scene in versus mode gets one with install(scene) after its UI root is built;
// it reads the scene's turn timer (the object "MultiTimer") when there is one.
#pragma once

#include <functional>
#include <vector>

#include "ui/framework/ui_screen.h"
#include "versus/quick_messages.h"
#include "versus/versus_info.h"

class Button;
class Image;
class MultiTimer;
class Scene;
class Text;

class VersusOverlay : public UIScreen {
 public:
  static constexpr const char* NAME = "VersusOverlay";
  /// The pictures of the eight quick messages, by message id.
  static constexpr const char* MESSAGE_ICONS[QuickMessages::MESSAGE_COUNT] = {
      "icon/check", "icon/star", "icon/trophy", "icon/review", "icon/ball", "icon/pin", "icon/retry", "icon/gift"};

  /// Adds the overlay to the match scene being built, once its UI root is there, in
  /// versus mode only; returns it (null in other modes). It stays out of the screen
  /// stack: the back key and the screen changes are the in-game screen's.
  static VersusOverlay* install(Scene& scene);

  VersusOverlay();
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  /// The message tray's button.
  void showMessageBox();
  /// The message button `type`.
  void sendMessage(int type);
  bool messageBoxOpen() const;
  /// Closes the tray without telling `onMessageBox` (the in-game screen closing its boxes).
  static void closeMessageBox();
  /// Told when the player opens or closes the tray: the in-game screen hides its ball and
  /// item buttons while it is open, and its back key closes it.
  static inline std::function<void(bool open)> onMessageBox;

  const VersusInfo& info() const { return _info; }
  const QuickMessages& messages() const { return _messages; }
  /// The message rows, one per message box slot.
  const std::vector<GameObject*>& messageRows() const { return _rows; }

 private:
  struct Side {
    Image* flag = nullptr;
    Text* name = nullptr;
    Text* winrate = nullptr;
    Image* link = nullptr;
  };
  void setMessageBoxOpen(bool open);
  void findSide(Side& side, const std::string& prefix);
  void showInfo();
  void showTimer();
  void showMessages();
  GameObject& rowFor(int slot);

  static inline VersusOverlay* _shownOverlay = nullptr;  // the one whose tray the HUD closes
  VersusInfo _info;
  QuickMessages _messages;
  MultiTimer* _timer = nullptr;
  Side _my;
  Side _enemy;
  GameObject* _timerPanel = nullptr;
  Image* _timerRing = nullptr;
  Text* _timerText = nullptr;
  GameObject* _alert = nullptr;
  GameObject* _messageBox = nullptr;
  std::vector<Button*> _messageButtons;
  GameObject* _strip = nullptr;
  std::vector<GameObject*> _rows;
};
