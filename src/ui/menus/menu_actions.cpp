/*
 * Button actions shared by several screens, which read the profile and the game manager and then
 * message the host or change the scene. A match gets its stage and mode through fields of those
 * two singletons, so they are set before changeScene(). Stage mode's ways in and out depend on
 * whether "UIStageSelect" is registered, so the screens must be registered before these run.
 */
#include "ui/menus/menu_actions.h"

#include <algorithm>

#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/more_manager.h"
#include "ui/framework/ui_manager.h"

namespace MenuActions {

void buttonEvent(const std::string& category, const std::string& label) {
  Adapter::Instance().send(MESSAGE::ANALYTICS_BTN_EVENT, category, ConstantData::ACTION_SELECT, label);
}

namespace {
void showSignedIn(MESSAGE screen) {
  // The wanted screen travels as the sign-in's number; the settings' plain sign-in sends 0 there.
  if (GameManager::Instance().isSignin()) Adapter::Instance().send(screen);
  else Adapter::Instance().send(MESSAGE::SIGNIN, static_cast<int>(screen));
}
}  // namespace

void showAchievements() { showSignedIn(MESSAGE::SHOW_ACHIEVEMENTS); }
void showLeaderboards() { showSignedIn(MESSAGE::SHOW_LEADERBOARDS); }

void showMoreGames() {
  if (!MoreManager::IsMoreViewOk()) {
    Adapter::Instance().send(MESSAGE::MOREGAMES_DEV);
    return;
  }
  UIManager::Instance().clear();
  MoreManager::LoadMoreGameScene([] { UIManager::Instance().changeScene(ConstantData::SCENE_MAIN); });
}

// With 12 stages cleared this gives 13; with MAX_STAGE cleared it stays at MAX_STAGE, so a
// finished profile plays the last stage again.
int nextStage() { return std::clamp(PlayerInfo::Instance().clearLevel() + 1, 1, ConstantData::MAX_STAGE); }

void enterStageSelect() {
  if (UIManager::hasClass("UIStageSelect")) {
    UIManager::Instance().changeScene(ConstantData::SCENE_STAGE);
    return;
  }
  PlayerInfo::Instance().level = nextStage();
  // The game manager outlives the scene, so a flag left by an earlier bonus stage would carry
  // over.
  GameManager::Instance().isBonusStage = false;
  UIManager::Instance().changeScene(ConstantData::SCENE_GAME);
}

void leaveToStageSelect() {
  const bool hasStageSelect = UIManager::hasClass("UIStageSelect");
  UIManager::Instance().changeScene(hasStageSelect ? ConstantData::SCENE_STAGE : ConstantData::SCENE_MAIN);
}

void startComputerQuickMatch() {
  GameManager& game = GameManager::Instance();
  game.gameMode = GameManager::GameModeType::MULTI;
  game.isBonusStage = false;
  game.isComputer = true;
  game.bettingPrice = 0;
  UIManager::Instance().changeScene(ConstantData::SCENE_GAME);
}

bool isMultiOpen() { return PlayerInfo::Instance().clearLevel() >= ConstantData::MULTI_UNLOCK_STAGE; }

}  // namespace MenuActions
