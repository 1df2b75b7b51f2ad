/*
 * Runs the side menu's slide and its buttons. Enabling sets the panel one panel width aside and
 * starts slideIn, which brings it to 0 and then sets _closeAble. Closing by button, back key or
 * close() ends up in closePopup, which clears that flag and starts slideOut; UIManager is told to
 * close the popup only when the slide has ended. The buttons open a popup, call MenuActions or
 * send a message through Adapter, and all but signIn report a button event first.
 */
#include "ui/menus/slide_popup.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/menu_actions.h"

void SlidePopup::awake() {
  _panel = part<RectTransform>("panel");
  _imgSignin = part<Text>("signIn/label");
  _signInIcon = part<Image>("signIn/icon");
  // The table gives every action the same click sound. closePopup is left out because it plays the
  // sound itself.
  const std::pair<const char*, void (SlidePopup::*)()> buttons[] = {
      {"multiplay", &SlidePopup::multiplay},
      {"showAchievement", &SlidePopup::showAchievement},
      {"showLeaderboards", &SlidePopup::showLeaderboards},
      {"showInvite", &SlidePopup::showInvite},
      {"showInvitation", &SlidePopup::showInvitation},
      {"signIn", &SlidePopup::signIn},
  };
  for (const auto& [name, action] : buttons) {
    // The pointer is copied into the lambda under its own name: C++17 does not let a lambda
    // capture a structured binding directly, and the table is gone once awake returns.
    onButton(name, [this, action = action] {
      playButtonSound();
      (this->*action)();
    });
  }
  // The dimmed backdrop and the panel's own arrow both close.
  for (const auto& object : UiBuilder::findAll(gameObject(), "closePopup")) {
    if (auto* button = object->getComponent<Button>()) button->onClick.add([this] { closePopup(); });
  }
}

float SlidePopup::panelWidth() const { return _panel != nullptr ? _panel->sizeDelta.x : 0.0f; }

void SlidePopup::onEnable() {
  _closeAble = false;
  // Set before the routine starts, because slideIn waits for the end of the frame before its first
  // move and the panel would keep its old position until then.
  if (_panel != nullptr) _panel->anchoredPosition.x = panelWidth();
  startRoutine(slideIn());
}

void SlidePopup::update() {
  // Checked every frame, so the label and icon follow a sign-in or sign-out that completes while
  // the menu is open.
  if (_imgSignin != nullptr) {
    _imgSignin->localizationId = GameManager::Instance().isSignin() ? "216" : "215";
  }
  if (_signInIcon != nullptr) _signInIcon->spriteName = GameManager::Instance().isSignin() ? "icon/signout" : "icon/signin";
}

Routine SlidePopup::slideIn() {
  float t = 0.0f;
  while (true) {
    co_await EndOfFrame{};
    if (t > SLIDE_SECONDS) break;
    t += Time::deltaTime();
    // The clamp makes the panel stop at exactly 0 however long the frames are. With frames of 0.15
    // s the first step leaves it at a quarter of its width, the second has t = 0.30 and lands on
    // 0, and the next pass leaves the loop.
    if (_panel != nullptr) _panel->anchoredPosition.x = panelWidth() * (1.0f - std::min(t / SLIDE_SECONDS, 1.0f));
  }
  _closeAble = true;
}

Routine SlidePopup::slideOut() {
  float t = 0.0f;
  while (true) {
    co_await EndOfFrame{};
    if (t > SLIDE_SECONDS) break;
    t += Time::deltaTime();
    if (_panel != nullptr) _panel->anchoredPosition.x = panelWidth() * std::min(t / SLIDE_SECONDS, 1.0f);
  }
  _closeAble = false;
  // Goes to the manager and not to close(), which with _closeAble false would only play the sound
  // and return.
  UIManager::Instance().closePopup();
}

void SlidePopup::closePopup() {
  playButtonSound();
  if (!_closeAble) return;
  // Closing starts once: a second request while sliding out only plays the sound.
  _closeAble = false;
  startRoutine(slideOut());
}

void SlidePopup::close() { closePopup(); }

// Reports the key as handled even when the request is ignored during a slide.
bool SlidePopup::backkey() {
  closePopup();
  return true;
}

void SlidePopup::multiplay() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_SIDE, ConstantData::LABEL_SIDE_MULTIPLAY);
  // The event above is reported even when versus is not open and no popup follows.
  if (MenuActions::isMultiOpen()) UIManager::Instance().showPopup(ConstantData::POPUP_BETTING, 0, false);
}

void SlidePopup::showAchievement() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_SIDE, ConstantData::LABEL_SIDE_ACHIEVEMENT);
  MenuActions::showAchievements();
}

void SlidePopup::showLeaderboards() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_SIDE, ConstantData::LABEL_SIDE_LEADERBOARDS);
  MenuActions::showLeaderboards();
}

void SlidePopup::invite(MESSAGE screen) {
  GameManager& game = GameManager::Instance();
  game.bettingPrice = 0;
  const std::vector<std::uint8_t> record = game.myMultiInfo();
  // When signed out, the sign-in request carries the wanted screen as an int together with the
  // record; signIn() sends the same message without either.
  if (game.isSignin()) Adapter::Instance().send(screen, record);
  else Adapter::Instance().send(MESSAGE::SIGNIN, static_cast<int>(screen), record);
}

void SlidePopup::showInvite() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_SIDE, ConstantData::LABEL_SIDE_INVITE);
  invite(MESSAGE::SHOW_INVITE);
}

void SlidePopup::showInvitation() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_SIDE, ConstantData::LABEL_SIDE_INVITE_ACCEPT);
  invite(MESSAGE::SHOW_INVITATION);
}

void SlidePopup::signIn() {
  if (GameManager::Instance().isSignin()) Adapter::Instance().send(MESSAGE::SIGNOUT);
  else Adapter::Instance().send(MESSAGE::SIGNIN);
}
