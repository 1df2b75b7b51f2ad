// The sums of a match's end: the stage grade against its three targets, the chips a grade
// pays, the one-time clear bonus of stages 5 and 10, the price of a continue and how a
// reward is written.
#pragma once

#include <cstdint>
#include <string>

namespace ResultRules {

/// 0 failed, 1..3 stars, 4 a perfect game (whatever the targets).
int stageGrade(int score, bool perfectGame, int target1, int target2, int target3);
/// The chips a grade pays (0 for a failure).
int stageReward(int grade, int reward1, int reward2, int reward3, int rewardPerfect);
/// The one-time chip bonus for clearing `stage`, or 0 (only stages 5 and 10, only while
/// `bonusRewardLevel` is below the stage, only on a clear).
int clearBonus(int stage, int grade, int bonusRewardLevel);
/// Whether the next-stage button may be used.
bool nextStageOpen(int stage, int grade, int clearLevelBefore);
/// Diamonds for the next continue: 5, 10, 15 ... at most 50.
int continuePrice(int continueCount);
/// "+ 999", "+ 1.5<size=30>K</size>".
std::string rewardText(std::int64_t reward);

/// Diamonds a bonus stage pays for its pins; chips the hundred-pin mode pays.
constexpr int bonusStageDiamonds(int pins) { return pins > 0 ? pins / 10 : 0; }
constexpr int hundredPinChips(int pins) { return pins > 0 ? pins * 2 : 0; }

}  // namespace ResultRules
