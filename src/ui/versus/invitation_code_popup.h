// The invitation code of a match with a friend. Hosting (extra value HOST) shows the
// code the relay's room was opened under, to give to the friend, and waits for them;
// joining (extra value JOIN) asks for the friend's code on a keypad of the code's
// letters and digits and joins that room. The match begins when both are in (the host
// calls gamestart and the scene changes); closing leaves the room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ui_screen.h"

class Button;
class RectTransform;
class Text;

class InvitationCodePopup : public UIScreen {
 public:
  static constexpr const char* NAME = "InvitationCodePopup";
  static constexpr int HOST = 0;
  static constexpr int JOIN = 1;
  /// The letters and digits of a code: no 0/O or 1/I to misread.
  static constexpr const char* CODE_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  static constexpr std::size_t MIN_CODE_LENGTH = 4;
  static constexpr std::size_t MAX_CODE_LENGTH = 12;
  /// The card's height for each form (layout units).
  static constexpr float HOST_HEIGHT = 540.0f;
  static constexpr float JOIN_HEIGHT = 980.0f;

  /// What the host's versus side offers the popup; set by the executable that has one.
  struct Link {
    /// The code of the room being hosted ("" until it is known).
    std::function<std::string()> inviteCode;
    /// Why the last match request failed ("" while none failed).
    std::function<std::string()> failure;
    /// Joins the room of `code`.
    std::function<void(const std::string& code)> join;
  };
  static Link& link();

  void awake() override;
  void onEnable() override;
  void update() override;
  void setExtraValue(int extraValue) override;
  void close() override;

  /// The keypad key of `letter`.
  void typeCode(char letter);
  void deleteCode();
  void joinMatch();

  const std::string& code() const { return _code; }
  bool isWaiting() const { return _waiting; }

 private:
  void prepare();
  void forgetFailure();
  void refresh();

  int _mode = HOST;
  std::string _code;
  bool _waiting = false;
  std::string _shownFailure;
  Text* _title = nullptr;
  Text* _description = nullptr;
  Text* _codeText = nullptr;
  Text* _status = nullptr;
  GameObject* _keys = nullptr;
  RectTransform* _panel = nullptr;
  Button* _btnDelete = nullptr;
  Button* _btnJoin = nullptr;
};
