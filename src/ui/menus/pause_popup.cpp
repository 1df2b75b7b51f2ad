/*
 * Stops the match by setting the time scale to 0 while the popup is enabled and back to 1 when it
 * is disabled. Sound and steering are written straight to the profile, and refreshPictures() then
 * redraws both from it, so the pictures hold no state of their own. Retrying and leaving are not
 * carried out here: each opens the choice popup with a number that tells it what was asked.
 */
#include "ui/menus/pause_popup.h"

#include "match/game.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"

namespace {
// The chosen steering is lit in the accent colour, the other one greyed.
const glm::vec4 ON_TINT{38 / 255.0f, 198 / 255.0f, 1.0f, 1};
// Channels are written as 0 to 255 over 255, because the tint runs from 0 to 1; 168 becomes about
// 0.66.
const glm::vec4 OFF_TINT{168 / 255.0f, 174 / 255.0f, 190 / 255.0f, 1};
}  // namespace

void PausePopup::awake() {
  _retryBtn = part<Button>("retry");
  _soundBtn = part<Image>("setSound/icon");
  _imgControlTilt = part<Image>("setControlTilt");
  _imgControlTouch = part<Image>("setControlTouch");
  onButton("continueGame", [this] {
    playButtonSound();
    continueGame();
  });
  onButton("gotoMain", [this] {
    playButtonSound();
    gotoMain();
  });
  onButton("retry", [this] {
    playButtonSound();
    retry();
  });
  onButton("setSound", [this] { setSound(); });
  onButton("setControlTilt", [this] { setControlTilt(); });
  onButton("setControlTouch", [this] { setControlTouch(); });
  onButton("showControl", [this] {
    playButtonSound();
    showControl();
  });
}

void PausePopup::onEnable() {
  Adapter::Instance().send(MESSAGE::SHOW_ADMOB_MIDDLE);
  Time::setTimeScale(0.0f);
  const GameManager& game = GameManager::Instance();
  // Neither a bonus stage nor a versus match can be retried, so the button stays in place but
  // cannot be pressed.
  const bool noRetry = game.isBonusStage || game.gameMode == GameManager::GameModeType::MULTI;
  if (_retryBtn != nullptr) _retryBtn->interactable = !noRetry;
  refreshPictures();
}

void PausePopup::onDisable() {
  Adapter::Instance().send(MESSAGE::HIDE_ADMOB_MIDDLE);
  // Time goes back to 1 whatever the scale was before the pause.
  Time::setTimeScale(1.0f);
}

void PausePopup::refreshPictures() {
  const PlayerInfo& profile = PlayerInfo::Instance();
  if (_soundBtn != nullptr) _soundBtn->spriteName = profile.isSound() ? "icon/sound_on" : "icon/sound_off";
  // Type 0 is tilt; any other value lights the touch button.
  const bool tilt = profile.controlType() == 0;
  if (_imgControlTilt != nullptr) _imgControlTilt->color = tilt ? ON_TINT : OFF_TINT;
  if (_imgControlTouch != nullptr) _imgControlTouch->color = tilt ? OFF_TINT : ON_TINT;
}

void PausePopup::continueGame() { UIManager::Instance().closePopup(); }

void PausePopup::gotoMain() { UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, 8, false); }

void PausePopup::retry() { UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, ConstantData::CHOICE_RETRY, false); }

void PausePopup::setSound() {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setSound(!profile.isSound());
  refreshPictures();
  // Played after the switch, so turning the sound on is heard and turning it off is not.
  playButtonSound();
}

void PausePopup::setControlTilt() {
  // An unset function counts as unlocked, and testing it first matters because calling an empty
  // std::function throws.
  if (controlsLocked && controlsLocked()) return;
  PlayerInfo::Instance().setControlType(0);
  refreshPictures();
}

void PausePopup::setControlTouch() {
  if (controlsLocked && controlsLocked()) return;
  PlayerInfo::Instance().setControlType(1);
  refreshPictures();
}

void PausePopup::showControl() {
  // Closed before the tutorial is asked for, as this popup's onDisable() is what lets time run
  // again.
  UIManager::Instance().closePopup();
  if (Game* game = Game::Instance()) game->showTutorial();
}
