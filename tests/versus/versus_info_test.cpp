// The versus info panel: names, win rates, the opponent's link once a second.
#include <gtest/gtest.h>

#include "services/test_doubles.h"
#include "versus/versus_info.h"

using VersusInfoTest = GameStateTest;

// Fills the shared game state and the profile, then reads the texts and link marks of a
// VersusInfo. onShown comes first; update then adds up the time and looks at the opponent's delay
// once a second until onHidden stops it.
TEST_F(VersusInfoTest, HowItIsUsed) {
  GameManager& manager = GameManager::Instance();
  manager.setEnemyName("Ana");
  manager.enemyWin = 2;
  manager.enemyTotalPlay = 3;
  PlayerInfo::Instance().setWin(1);
  PlayerInfo::Instance().setLose(3);
  VersusInfo info;
  info.onShown();
  EXPECT_EQ(info.myName(), "ME");
  EXPECT_EQ(info.enemyName(), "Ana");
  // The profile gives wins and losses, so mine is 1 of 1 + 3; the opponent's is wins of games
  // played, 2 of 3, rounded up to 67.
  EXPECT_EQ(info.myWinrate(), "WIN%\n25%");
  EXPECT_EQ(info.enemyWinrate(), "WIN%\n67%");
  EXPECT_TRUE(info.myNetworkOk());
  EXPECT_TRUE(info.enemyNetworkOk());
}

TEST_F(VersusInfoTest, WinRates) {
  struct Case {
    int wins, played;
    const char* text;
  };
  // Zero or negative games give 0%, and the rate is held between 0 and 100: 9 of 3 shows 100%.
  for (const Case& c : std::vector<Case>{{0, 0, "WIN%\n0%"}, {1, 2, "WIN%\n50%"}, {1, 3, "WIN%\n33%"},
                                         {5, 5, "WIN%\n100%"}, {9, 3, "WIN%\n100%"}, {-4, 3, "WIN%\n0%"},
                                         {3, -1, "WIN%\n0%"}}) {
    EXPECT_EQ(VersusInfo::winRateText(c.wins, c.played), c.text) << c.wins << "/" << c.played;
  }
}

TEST_F(VersusInfoTest, TheOpponentsLinkIsCheckedOnceASecond) {
  GameManager& manager = GameManager::Instance();
  VersusInfo info;
  info.onShown();
  manager.pingDelayTime = 20;
  info.update(0.9f);
  EXPECT_TRUE(info.enemyNetworkOk());  // not looked at yet
  info.update(0.1f);
  EXPECT_FALSE(info.enemyNetworkOk());
  manager.pingDelayTime = 19;
  info.update(1.0f);
  EXPECT_TRUE(info.enemyNetworkOk());
  manager.pingDelayTime = 400;
  manager.isComputer = true;  // the computer took over: its link is always good
  info.update(1.0f);
  EXPECT_TRUE(info.enemyNetworkOk());
  // The delay is still 400, so a single look from here on would turn the mark bad.
  manager.isComputer = false;
  info.onHidden();
  info.update(5.0f);
  EXPECT_TRUE(info.enemyNetworkOk());  // a hidden panel does not look
}
