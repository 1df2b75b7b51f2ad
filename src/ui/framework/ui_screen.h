// The base of every screen and popup. A screen fills the display; a popup is drawn above
// the screens. Each decides what "close" and "back" mean for itself and is told an
// integer, its extra value, each time it is shown. Showing and hiding is switching its
// object on and off: onEnable is the on-show handler, onDisable the on-hide one.
//
// A screen made from a template gets the template's values when it is constructed (its
// fields are found by element name in awake, before the first on-show), so derived
// classes need no constructor of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"

class Button;
struct UiTemplate;

class UIScreen : public Component {
 public:
  UIScreen();
  /// A destroyed screen leaves the manager.
  void onDestroy() override;

  /// True for popups: `close` pops the popup stack, else the screen stack.
  bool _isPopup = false;
  /// Played (volume 1.0) by `close` and by most buttons.
  std::shared_ptr<const AudioClip> _soundButton;

  /// Button sound, then closes this popup or screen through the manager.
  virtual void close();
  /// The back key; the base closes. True when the key was used.
  virtual bool backkey();
  /// Whether a game controller's and the play keys' focus steps and taps work this
  /// screen's buttons while it is the top screen. A screen shown during play (the
  /// in-game screen) answers false, so the pad throws the ball instead.
  virtual bool takesPadFocus() const { return true; }
  /// The integer passed to showScreen / showPopup; the base ignores it.
  virtual void setExtraValue(int extraValue);

  void changeScene(const std::string& sceneName);

  /// The template it was made from; null for screens built in code.
  const UiTemplate* sourceTemplate() const { return _template; }

  /// Used by the manager while it makes a screen of a template: the next UIScreen
  /// constructed takes these values.
  static void prepareFromTemplate(const UiTemplate* source);

 protected:
  /// The button sound at volume 1.0.
  void playButtonSound() const;
  /// The element named `name` below this screen's root, or null (logged once).
  GameObject* element(const std::string& name);
  template <typename T>
  T* part(const std::string& name) {
    GameObject* found = element(name);
    return found != nullptr ? found->getComponent<T>() : nullptr;
  }
  /// Runs `action` when the button named `name` is clicked. Returns the button, or null
  /// when the template has no such button.
  Button* onButton(const std::string& name, std::function<void()> action);

 private:
  const UiTemplate* _template = nullptr;
};
