/*
 * Puts four fixed score targets into the shared GameManager whatever level is asked for, and
 * returns false for every load.
 */
#include "match/headless/fallback_stage_builder.h"

#include "profile/game_manager.h"

bool FallbackStageBuilder::loadStageData(int, bool) {
  GameManager& manager = GameManager::Instance();
  manager.stageScore1 = TARGET_ONE_STAR;
  manager.stageScore2 = TARGET_TWO_STARS;
  manager.stageScore3 = TARGET_THREE_STARS;
  manager.stageScorePerfect = 150;
  return false;
}
