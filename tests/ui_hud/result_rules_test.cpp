// The grade of a stage at and around its targets, the chips and the continue's price.
#include <gtest/gtest.h>

#include "ui/hud/result_rules.h"

namespace {

// Checks the arithmetic of the result screen with plain numbers: stageGrade turns a score and
// three targets into a grade from 0 to 4, and stageReward turns a grade into an amount. The bonus,
// next stage, price, text and pin rules are called on their own, with no scene or profile set up.
struct GradeCase {
  int score;
  bool perfect;
  int grade;
};

// A target counts once it is reached: 149 is still grade 1, 150 is grade 2. With the perfect flag
// even 90, below the lowest target, gives 4.
TEST(StageGrade, AtAndAroundEachTarget) {
  // Targets 100, 150, 200.
  const GradeCase cases[] = {{0, false, 0},   {99, false, 0},  {100, false, 1}, {101, false, 1}, {149, false, 1},
                             {150, false, 2}, {199, false, 2}, {200, false, 3}, {260, false, 3}, {300, true, 4},
                             {90, true, 4}};
  for (const GradeCase& c : cases) {
    EXPECT_EQ(ResultRules::stageGrade(c.score, c.perfect, 100, 150, 200), c.grade) << c.score << " " << c.perfect;
  }
  // A perfect game is perfect whatever the targets.
  EXPECT_EQ(ResultRules::stageGrade(300, true, 320, 340, 360), 4);
}

TEST(StageReward, EachGradePaysItsReward) {
  EXPECT_EQ(ResultRules::stageReward(0, 10, 20, 30, 40), 0);
  EXPECT_EQ(ResultRules::stageReward(1, 10, 20, 30, 40), 10);
  EXPECT_EQ(ResultRules::stageReward(3, 10, 20, 30, 40), 30);
  EXPECT_EQ(ResultRules::stageReward(4, 10, 20, 30, 40), 40);
}

// The arguments are the stage, its grade and the highest stage cleared so far.
TEST(ClearBonus, OnlyTheFirstClearOfStagesFiveAndTen) {
  EXPECT_EQ(ResultRules::clearBonus(5, 1, 0), 10000);
  EXPECT_EQ(ResultRules::clearBonus(5, 1, 5), 0);  // cleared before
  EXPECT_EQ(ResultRules::clearBonus(5, 0, 0), 0);  // failed
  EXPECT_EQ(ResultRules::clearBonus(10, 3, 5), 20000);
  EXPECT_EQ(ResultRules::clearBonus(6, 3, 0), 0);
}

TEST(NextStage, AFailedStageClearedBeforeStillGoesOn) {
  EXPECT_TRUE(ResultRules::nextStageOpen(4, 1, 3));
  EXPECT_FALSE(ResultRules::nextStageOpen(4, 0, 3));
  EXPECT_TRUE(ResultRules::nextStageOpen(4, 0, 4));
  // Stage 999 is the last, so even a good grade opens nothing after it.
  EXPECT_FALSE(ResultRules::nextStageOpen(999, 3, 999));
}

// The price is five times the count plus one, held between 5 and 50: 8 gives 45, 10 would give 55
// and is capped, -3 is treated as 0.
TEST(ContinuePrice, FiveMoreEachTimeUpToFifty) {
  EXPECT_EQ(ResultRules::continuePrice(0), 5);
  EXPECT_EQ(ResultRules::continuePrice(1), 10);
  EXPECT_EQ(ResultRules::continuePrice(8), 45);
  EXPECT_EQ(ResultRules::continuePrice(10), 50);
  EXPECT_EQ(ResultRules::continuePrice(40), 50);
  EXPECT_EQ(ResultRules::continuePrice(-3), 5);
}

TEST(RewardText, ThousandsGetASmallUnitLetter) {
  EXPECT_EQ(ResultRules::rewardText(999), "+ 999");
  EXPECT_EQ(ResultRules::rewardText(1500), "+ 1.5<size=30>K</size>");
}

// Diamonds drop the remainder, so 9 pins pay none; a negative pin count pays no chips.
TEST(PinRewards, TenPinsADiamondTwoChipsAPin) {
  EXPECT_EQ(ResultRules::bonusStageDiamonds(9), 0);
  EXPECT_EQ(ResultRules::bonusStageDiamonds(100), 10);
  EXPECT_EQ(ResultRules::hundredPinChips(57), 114);
  EXPECT_EQ(ResultRules::hundredPinChips(-4), 0);
}

}  // namespace
