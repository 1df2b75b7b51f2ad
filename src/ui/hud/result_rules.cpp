/*
 * Pure arithmetic with no state: a grade worked out by stageGrade is the input that stageReward,
 * clearBonus and nextStageOpen take, and 0 means a failure in all of them.
 */
#include "ui/hud/result_rules.h"

#include <algorithm>

#include "services/utils.h"

namespace ResultRules {

int stageGrade(int score, bool perfectGame, int target1, int target2, int target3) {
  if (perfectGame) return 4;
  // Targets are tried from the highest down, so the best one reached decides: with 50, 80 and 100,
  // a score of 85 gives 2.
  if (score >= target3) return 3;
  if (score >= target2) return 2;
  if (score < target1) return 0;
  return 1;
}

int stageReward(int grade, int reward1, int reward2, int reward3, int rewardPerfect) {
  switch (grade) {
    case 1: return reward1;
    case 2: return reward2;
    case 3: return reward3;
    case 4: return rewardPerfect;
    default: return 0;
  }
}

int clearBonus(int stage, int grade, int bonusRewardLevel) {
  if (grade <= 0 || bonusRewardLevel >= stage) return 0;
  if (stage == 5) return 10000;
  if (stage == 10) return 20000;
  return 0;
}

bool nextStageOpen(int stage, int grade, int clearLevelBefore) {
  return stage < 999 && (grade > 0 || clearLevelBefore >= stage);
}

// Negative counts price like 0, which costs 5; count 9 reaches the cap with 5 * 9 + 5 = 50.
int continuePrice(int continueCount) { return std::min(5 * std::max(continueCount, 0) + 5, 50); }

std::string rewardText(std::int64_t reward) {
  const std::string unit = Utils::getNumberUnit(reward);
  // An empty text has to leave here, because size() - 1 below would wrap around.
  if (reward < 1000 || unit.empty()) return "+ " + unit;
  return "+ " + unit.substr(0, unit.size() - 1) + "<size=30>" + unit.substr(unit.size() - 1) + "</size>";
}

}  // namespace ResultRules
