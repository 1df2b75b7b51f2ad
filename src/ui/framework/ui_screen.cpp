/*
 * Common base behaviour of screens and popups: settings from the template, the click sound,
 * closing and finding named parts. The manager sets the pending template just before a screen is
 * constructed, and the constructor takes it.
 */
#include "ui/framework/ui_screen.h"

#include "content/sound/game_sounds.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_template.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"

namespace {
const UiTemplate* gPending = nullptr;
}  // namespace

void UIScreen::prepareFromTemplate(const UiTemplate* source) { gPending = source; }

UIScreen::UIScreen() : _template(gPending) {
  // Taken once, so a screen constructed inside another's setup does not get the same template.
  gPending = nullptr;
  if (_template != nullptr) {
    _isPopup = _template->flag("isPopup", false);
    _soundButton = AudioClips::get(_template->value("soundButton", SoundNames::BUTTON_CLICK));
  } else {
    _soundButton = AudioClips::get(SoundNames::BUTTON_CLICK);
  }
}

// Keeps the manager's map and stacks free of pointers to destroyed screens.
void UIScreen::onDestroy() { UIManager::forget(this); }

void UIScreen::playButtonSound() const { SoundManager::PlaySound(_soundButton, 1.0f); }

void UIScreen::close() {
  playButtonSound();
  // The manager closes the top of the stack, so this screen should be the front one of its kind.
  if (_isPopup) UIManager::Instance().closePopup();
  else UIManager::Instance().closeScene();
}

bool UIScreen::backkey() {
  close();
  // True tells OnBackKey() that the key is used up and must not reach the screen below.
  return true;
}

void UIScreen::setExtraValue(int) {}

void UIScreen::changeScene(const std::string& sceneName) { UIManager::Instance().changeScene(sceneName); }

GameObject* UIScreen::element(const std::string& name) {
  GameObject* found = UiBuilder::find(gameObject(), name);
  if (found == nullptr) Log::warning("UI '" + gameObject().name() + "' has no element '" + name + "'");
  return found;
}

Button* UIScreen::onButton(const std::string& name, std::function<void()> action) {
  Button* button = part<Button>(name);
  // A missing button gets no action, and the caller receives null.
  if (button != nullptr) button->onClick.add([action = std::move(action)] { action(); });
  return button;
}
