// The versus result: booked and paid once, the pot counted over to the taker.
#include <gtest/gtest.h>

#include "services/test_doubles.h"
#include "versus/versus_result.h"

using VersusResultTest = GameStateTest;

// Settles a match into the player's profile and then counts the shown pot over to whoever takes
// it. settle gets the outcome (1 win, 0 draw, -1 loss), the stake, the score and whether the game
// was perfect; it pays the gold and books the result at once. update then moves the shown amounts
// frame by frame, with or without a sound callback.
TEST_F(VersusResultTest, HowItIsUsed) {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(0);
  VersusResult result;
  EXPECT_TRUE(result.settle({1, 1000, 187, false}));
  EXPECT_EQ(profile.gold(), 2000);
  EXPECT_EQ(profile.win(), 1);
  EXPECT_EQ(result.potShown(), 2000);
  int sounds = 0;
  // Ninety frames are 1.5 s, enough for the count to finish; the callback runs once in that time,
  // not once a frame.
  for (int i = 0; i < 90; ++i) result.update(1.0f / 60.0f, [&] { ++sounds; });
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(result.potShown(), 0);
  EXPECT_EQ(result.myRewardShown(), 2000);
  EXPECT_EQ(result.enemyRewardShown(), 0);
}

TEST_F(VersusResultTest, PayoutAndPanelsByOutcome) {
  struct Case {
    int isWin;
    std::int64_t payout, myReward, enemyReward;
    bool myWinPanel, enemyWinPanel;
  };
  // The pot is twice the stake, 2000 here: a draw returns 1000 to each side and gives both the
  // winning panel.
  for (const Case& c : std::vector<Case>{{1, 2000, 2000, 0, true, false},
                                         {0, 1000, 1000, 1000, true, true},
                                         {-1, 0, 0, 2000, false, true}}) {
    PlayerInfo::Instance().setGold(0);
    VersusResult result;
    result.settle({c.isWin, 1000, 100, false});
    for (int i = 0; i < 90; ++i) result.update(1.0f / 60.0f);
    EXPECT_EQ(PlayerInfo::Instance().gold(), c.payout) << c.isWin;
    EXPECT_EQ(result.myRewardShown(), c.myReward) << c.isWin;
    EXPECT_EQ(result.enemyRewardShown(), c.enemyReward) << c.isWin;
    EXPECT_EQ(result.myPanelIsWin(), c.myWinPanel) << c.isWin;
    EXPECT_EQ(result.enemyPanelIsWin(), c.enemyWinPanel) << c.isWin;
  }
  // Gold is reset for each case but the outcome counts are not, so the three matches add up.
  EXPECT_EQ(PlayerInfo::Instance().win() + PlayerInfo::Instance().draw() + PlayerInfo::Instance().lose(), 3);
}

TEST_F(VersusResultTest, SettledOnceEvenWhenThePanelOpensAgain) {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(0);
  VersusResult result;
  EXPECT_TRUE(result.settle({1, 500, 300, true}));
  // The repeated call changes nothing: gold stays at 2 * 500, not 2000.
  EXPECT_FALSE(result.settle({1, 500, 300, true}));
  EXPECT_EQ(profile.gold(), 1000);
  EXPECT_EQ(profile.win(), 1);
  EXPECT_EQ(profile.multiPerfectCount(), 1);
  EXPECT_EQ(profile.multiTotalScore(), 300);
}

TEST_F(VersusResultTest, StakeZeroStillBooksTheOutcome) {
  VersusResult result;
  // A pot of 2 * 0 leaves nothing to count over, yet the loss is still booked.
  result.settle({-1, 0, 90, true});
  for (int i = 0; i < 90; ++i) result.update(1.0f / 60.0f);
  EXPECT_EQ(result.potShown(), 0);
  EXPECT_EQ(result.enemyRewardShown(), 0);
  EXPECT_EQ(PlayerInfo::Instance().lose(), 1);
  EXPECT_EQ(PlayerInfo::Instance().multiPerfectCount(), 1);  // whatever the outcome
}
