// The one screen and popup manager of the run. Screens fill the display (menu, profile,
// stage select, the in-game screen); popups are drawn above them. Both are opened by
// name: the first time from their template ("Prefab/Scene/NAME" or "Prefab/Popup/NAME"),
// afterwards by showing the kept object again. The manager keeps a stack of screens and
// one of popups, routes the back key to whatever is in front and changes scenes.
//
// The manager only refers to screens; they belong to their scene. A screen that is
// destroyed (with its scene, however the scene was changed, or on its own) leaves the
// manager, so nothing it holds ever points at a gone object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class GameObject;
class UIScreen;

class UIManager : public Component {
 public:
  /// Makes the screen component of a template's root class on its object.
  using ScreenFactory = std::function<UIScreen&(GameObject&)>;

  /// The manager: the one stored, else the first in the scene, else a new object
  /// "UIManager" that survives scene changes.
  static UIManager& Instance();
  /// Whether a manager exists now (without making one).
  static bool exists();

  void awake() override;
  void onDestroy() override;

  /// Hides the top screen and shows `name` above it.
  void showScreen(const std::string& name, int extraValue = 0);
  /// Shows the popup `name` in front; with `isSwap` the popup that was in front hides
  /// while the new one is open.
  void showPopup(const std::string& name, int extraValue = 0, bool isSwap = false);
  /// Records a screen that already stands in the scene and pushes it; a name already
  /// recorded is ignored.
  void registScreen(const std::string& screenName, UIScreen* screen);
  void closeScene();
  void closePopup();
  /// The back key: the top popup, else the top screen.
  void OnBackKey();
  bool isAlreadyPopup();
  /// Empties the manager, then loads `sceneName` at the end of the frame.
  void changeScene(const std::string& sceneName);
  void clear();

  /// Names on the stacks, bottom to top.
  std::vector<std::string> screenNames();
  std::vector<std::string> popupNames();
  UIScreen* topScreen();
  UIScreen* topPopup();
  /// A recorded screen or popup by name, or null.
  UIScreen* find(const std::string& name);

  /// Makes the screen or popup `name` from its template in its container without recording
  /// it: a scene's root screen, which registers itself. Null (logged) when it cannot.
  UIScreen* instantiate(const std::string& name, bool isPopup);

  /// Binds a template's root class name to the C++ class made for it.
  static void registerClass(const std::string& className, ScreenFactory factory);
  static bool hasClass(const std::string& className);
  /// A screen being destroyed leaves the manager.
  static void forget(UIScreen* screen);

  /// Container objects every scene holds.
  static constexpr const char* SCREEN_CONTAINER = "UIScreen";
  static constexpr const char* POPUP_CONTAINER = "UIPopup";

 private:
  UIScreen* loadFromResources(const std::string& name, int extraValue, bool isPopup);
  /// Pops and hides the top of `stack`, then shows the new top.
  void closeTop(std::vector<UIScreen*>& stack, const char* what);
  static void show(UIScreen* screen);
  static void hide(UIScreen* screen);

  std::map<std::string, UIScreen*> _screenList;
  std::vector<UIScreen*> _screenStack;
  std::vector<UIScreen*> _popupStack;
};
