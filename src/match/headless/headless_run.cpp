/*
 * Seeds the global random generator and resets the shared game manager and profile. The resets
 * come before the assignments, so the setup's values are the ones left standing.
 */
#include "match/headless/headless_run.h"

#include "platform/core/random.h"
#include "profile/player_info.h"

void prepareHeadlessRun(const HeadlessRunSetup& setup) {
  Random::global().seed(setup.seed);
  GameManager& manager = GameManager::Instance();
  manager.resetForNewRun();
  manager.gameMode = setup.mode;
  manager.isBonusStage = setup.bonusStage;
  manager.startPlayer = setup.startPlayer;
  manager.isComputer = true;
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.resetToFresh();
  profile.level = setup.level;
  profile.setControlTouchTutorial(true);
}
