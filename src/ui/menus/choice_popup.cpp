/*
 * Turns one stored question type into a text, a yes action and a no action. setExtraValue() fixes
 * the type, after which OnClick() and close() switch on it to open a shop, change the scene or
 * simply close. Answers about a saved match also decide whether its snapshot file survives.
 * Leaving and retrying run as routines, since they may have to wait between asking for an ad and
 * changing the scene.
 */
#include "ui/menus/choice_popup.h"

#include <string>

#include "match/temp_data.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/data_folder.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/menu_actions.h"

namespace {

using Mode = GameManager::GameModeType;

/// The resume snapshot of the mode being played, or null for modes without one.
const char* snapshotOfMode() {
  switch (GameManager::Instance().gameMode) {
    case Mode::STAGE: return ConstantData::TEMP_STAGE_FILE;
    case Mode::OFFLINE: return ConstantData::TEMP_OFFLINE_FILE;
    // The other modes, MULTI and PIN_100 among them, get null, which makes deleteSnapshotOfMode()
    // do nothing for them.
    default: return nullptr;
  }
}

void deleteSnapshotOfMode() {
  if (const char* file = snapshotOfMode()) DataFolder::remove(file);
}

void sendMessage(MESSAGE message) { Adapter::Instance().send(message); }

}  // namespace

int ChoicePopup::textIdOf(CHOICE_POPUP_TYPE type) {
  switch (type) {
    // The menu and in-game variants ask the same question; they differ only in which shop popup
    // OnClick() opens.
    case CHOICE_POPUP_TYPE::PURCHASE_DIAMOND:
    case CHOICE_POPUP_TYPE::PURCHASE_DIAMOND_INGAME: return 25;
    case CHOICE_POPUP_TYPE::PURCHASE_GOLD:
    case CHOICE_POPUP_TYPE::PURCHASE_GOLD_INGAME: return 24;
    case CHOICE_POPUP_TYPE::QUIT_INGAME: return 21;
    case CHOICE_POPUP_TYPE::CONTINUE_STAGE:
    case CHOICE_POPUP_TYPE::CONTINUE_OFFLINE: return 28;
    case CHOICE_POPUP_TYPE::GOTO_MAIN: return 36;
    case CHOICE_POPUP_TYPE::RETRY: return 37;
    default: return 0;
  }
}

void ChoicePopup::awake() {
  _descriptionText = part<Text>("description");
  onButton("OnClick", [this] { OnClick(); });
  onButton("close", [this] { close(); });
}

void ChoicePopup::onEnable() { sendMessage(MESSAGE::SHOW_ADMOB_MIDDLE); }

void ChoicePopup::setExtraValue(int extraValue) {
  if (extraValue == 0) return;
  _popupType = static_cast<CHOICE_POPUP_TYPE>(extraValue);
  const int textId = textIdOf(_popupType);
  // A type without a text, for which textIdOf() returns 0, leaves the description as it was.
  if (textId != 0 && _descriptionText != nullptr) _descriptionText->localizationId = std::to_string(textId);
}

void ChoicePopup::hideMiddleAdAndClose() {
  sendMessage(MESSAGE::HIDE_ADMOB_MIDDLE);
  UIManager::Instance().closePopup();
}

void ChoicePopup::closeThen(const char* popup, int extraValue) {
  // This popup is closed before the next one is shown, because closePopup() is not told which
  // popup it should close.
  UIManager::Instance().closePopup();
  UIManager::Instance().showPopup(popup, extraValue, true);
}

void ChoicePopup::OnClick() {
  playButtonSound();
  switch (_popupType) {
    case CHOICE_POPUP_TYPE::NONE: hideMiddleAdAndClose(); break;
    case CHOICE_POPUP_TYPE::PURCHASE_DIAMOND: closeThen(ConstantData::POPUP_SHOP, 0); break;
    // The extra value 1 selects the shop's chip tab and 0, used for diamonds above, its diamond
    // tab. The in-game popups below sell a single currency and get 0.
    case CHOICE_POPUP_TYPE::PURCHASE_GOLD: closeThen(ConstantData::POPUP_SHOP, 1); break;
    case CHOICE_POPUP_TYPE::PURCHASE_DIAMOND_INGAME: closeThen(ConstantData::POPUP_SHOP_DIAMOND, 0); break;
    case CHOICE_POPUP_TYPE::PURCHASE_GOLD_INGAME: closeThen(ConstantData::POPUP_SHOP_GOLD, 0); break;
    case CHOICE_POPUP_TYPE::QUIT_INGAME:
      // The loss is recorded before the routine starts, so it does not depend on the wait or the
      // scene change that follow. The saturating add is there to keep the count from overflowing.
      PlayerInfo::Instance().setLose(PlayerInfo::plusSaturated(PlayerInfo::Instance().lose(), 1));
      startRoutine(gotoMainWithAdmob());
      break;
    case CHOICE_POPUP_TYPE::CONTINUE_STAGE: resumeStage(); break;
    case CHOICE_POPUP_TYPE::CONTINUE_OFFLINE:
      // Yes and no both lead to the game scene for an offline match. Here the snapshot file is
      // left in place, while close() removes it first, and that is the whole difference between
      // resuming and starting anew.
      sendMessage(MESSAGE::HIDE_ADMOB_MIDDLE);
      UIManager::Instance().changeScene(ConstantData::SCENE_GAME);
      break;
    case CHOICE_POPUP_TYPE::GOTO_MAIN:
      // Unlike QUIT_INGAME, this answer counts no loss but drops the saved match, if the mode has
      // one.
      deleteSnapshotOfMode();
      startRoutine(gotoMainWithAdmob());
      break;
    case CHOICE_POPUP_TYPE::RETRY: startRoutine(retryWithAdmob()); break;
  }
}

void ChoicePopup::close() {
  playButtonSound();
  switch (_popupType) {
    case CHOICE_POPUP_TYPE::CONTINUE_STAGE:
      // Declining deletes the saved stage before the stage select opens, so the match just refused
      // cannot be resumed from there.
      DataFolder::remove(ConstantData::TEMP_STAGE_FILE);
      sendMessage(MESSAGE::HIDE_ADMOB_MIDDLE);
      MenuActions::enterStageSelect();
      break;
    case CHOICE_POPUP_TYPE::CONTINUE_OFFLINE:
      DataFolder::remove(ConstantData::TEMP_OFFLINE_FILE);
      sendMessage(MESSAGE::HIDE_ADMOB_MIDDLE);
      UIManager::Instance().changeScene(ConstantData::SCENE_GAME);
      break;
    case CHOICE_POPUP_TYPE::GOTO_MAIN:
    case CHOICE_POPUP_TYPE::RETRY: UIManager::Instance().closePopup(); break;
    default: hideMiddleAdAndClose(); break;
  }
}

void ChoicePopup::resumeStage() {
  const auto snapshot = TempData::read(ConstantData::TEMP_STAGE_FILE);
  if (!snapshot) {
    // Reading it logged why; the file stays until a decline, a result or a retry removes it.
    MenuActions::enterStageSelect();
    return;
  }
  // Level and bonus flag are game-wide state that the match scene is built from, so both must be
  // set before changeScene(). The flag also picks which of the two match scenes to load.
  PlayerInfo::Instance().level = snapshot->level;
  GameManager::Instance().isBonusStage = snapshot->isBonusStage;
  sendMessage(MESSAGE::HIDE_ADMOB_MIDDLE);
  UIManager::Instance().changeScene(snapshot->isBonusStage ? ConstantData::SCENE_BONUS : ConstantData::SCENE_GAME);
}

Routine ChoicePopup::gotoMainWithAdmob() {
  // The mode is read once, before the wait, so the decision after it rests on the mode the player
  // was leaving.
  const Mode mode = GameManager::Instance().gameMode;
  if (mode == Mode::STAGE) {
    // Stage matches go straight back to the stage select, with no interstitial and no delay.
    MenuActions::leaveToStageSelect();
    co_return;
  }
  sendMessage(MESSAGE::SHOW_ADMOB_INTER);
  // The wait counts real seconds, so it also ends when game time is stopped.
  co_await WaitForSecondsRealtime{INTERSTIAL_DELAY};
  if (mode == Mode::MULTI) sendMessage(MESSAGE::LEFT_ROOM);
  UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
}

Routine ChoicePopup::retryWithAdmob() {
  // The interstitial is requested on some retries only, by a random draw, but the delay below
  // applies to every retry.
  if (Random::global().range(0, 2) == 0) sendMessage(MESSAGE::SHOW_ADMOB_INTER);
  co_await WaitForSecondsRealtime{INTERSTIAL_DELAY};
  // This mode is played in the bonus scene and has no snapshot, so it returns before the clean-up
  // below.
  if (GameManager::Instance().gameMode == Mode::PIN_100) {
    UIManager::Instance().changeScene(ConstantData::SCENE_BONUS);
    co_return;
  }
  // The saved match has to go before the scene loads, as a retry starts from the beginning and not
  // from the stored state.
  deleteSnapshotOfMode();
  UIManager::Instance().changeScene(ConstantData::SCENE_GAME);
}
