/*
 * Checks the popup that ends a versus match: it records the outcome, pays the pot and counts the
 * amounts over to the players, and leaving it tells the host that the room is left. The four
 * outcomes share one test body, fed from a table. Payment and record are booked by the first
 * frame, while the labels follow later, so the tests check the two at different moments. The last
 * two tests cover the two ways out, by the button and by a scene change.
 */
#include "ui/versus/result_multi_manager.h"

#include "versus_screens_test_fixture.h"

namespace {

// One outcome and what it should lead to. The stakes count as already paid, so a win adds twice
// the stake to the 4000 chips, a draw gives the own stake back and a loss adds nothing.
struct ResultCase {
  const char* name;
  // 1 for a win, 0 for a draw, -1 for a loss.
  int isWin;
  std::int64_t stake;
  std::int64_t chipsAfter;  ///< from 4000 chips
  // The id of the title's text, not the words themselves, so the check does not depend on the
  // language.
  const char* title;
  const char* myReward;
  const char* enemyReward;
  bool myArrow;
  bool enemyArrow;
};

class ResultMultiTest : public VersusScreensTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultMultiTest, BooksTheOutcomePaysThePotOnceAndCountsItOver) {
  const ResultCase& c = GetParam();
  openMenu();
  GameManager& game = GameManager::Instance();
  game.gameMode = GameManager::GameModeType::MULTI;
  game.isWin = c.isWin;
  game.bettingPrice = c.stake;
  game.setEnemyName("Mina");
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(4000);
  // The profile may already hold results, so the sum is compared with its earlier value. It must
  // grow by exactly one, whichever of the three counters moved.
  const int played = profile.win() + profile.lose() + profile.draw();
  manager().showPopup(ResultMultiManager::NAME);
  engine.runFrame();
  // Paid at once, while the label below still reads 0: closing the popup during the counting does
  // not cost the player the pot.
  EXPECT_EQ(profile.gold(), c.chipsAfter);
  EXPECT_EQ(profile.win() + profile.lose() + profile.draw(), played + 1);
  EXPECT_EQ(textIdAt("panel/title"), c.title);
  EXPECT_EQ(textAt("panel/enemy/name"), "Mina");
  EXPECT_EQ(textAt("panel/my/reward/amount"), "0");
  EXPECT_EQ(shown("panel/pot/myArrow"), c.myArrow);
  EXPECT_EQ(shown("panel/pot/enemyArrow"), c.enemyArrow);
  play(1.2);  // 0.5 s before the pot moves, 0.5 s of counting
  EXPECT_EQ(textAt("panel/my/reward/amount"), c.myReward);
  EXPECT_EQ(textAt("panel/enemy/reward/amount"), c.enemyReward);
  EXPECT_EQ(textAt("panel/pot/amount"), "0");
  // Shown again, it pays nothing more.
  manager().closePopup();
  manager().showPopup(ResultMultiManager::NAME);
  play(0.2);
  EXPECT_EQ(profile.gold(), c.chipsAfter);
  EXPECT_EQ(profile.win() + profile.lose() + profile.draw(), played + 1);
}

// With a stake of 1000 the pot is 2000: a win ends at 4000 + 2000 = 6000 and a draw at 4000 + 1000
// = 5000. A draw points an arrow at both sides. Without a stake, the winner still gets title and
// arrow, though no chips move.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultMultiTest,
                         ::testing::Values(ResultCase{"Win", 1, 1000, 6000, "507", "2K", "0", true, false},
                                           ResultCase{"Draw", 0, 1000, 5000, "509", "1K", "1K", true, true},
                                           ResultCase{"Loss", -1, 1000, 4000, "508", "0", "2K", false, true},
                                           ResultCase{"WinForNoStake", 1, 0, 4000, "507", "0", "0", true, false}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(VersusScreensTest, TheResultsMainMenuButtonLeavesTheRoomForTheMenu) {
  openMenu();
  manager().showPopup(ResultMultiManager::NAME);
  engine.runFrame();
  tap("goHome");
  EXPECT_TRUE(sent(48));  // LEFT_ROOM
  EXPECT_EQ(engine.scenes().pendingScene(), "MainScene");
  // Emptied so that the last check sees just what the end of the scene sends.
  host.sent.clear();
  engine.runFrame();  // the panel goes with its scene, and leaves no second time
  EXPECT_FALSE(sent(48));
}

TEST_F(VersusScreensTest, AResultPanelGoneWithItsSceneLeavesTheRoom) {
  openMenu();
  manager().showPopup(ResultMultiManager::NAME);
  engine.runFrame();
  // Showing the result does not leave the room; going away from it does.
  EXPECT_FALSE(sent(48));
  // The scene changes without the button, and the panel still has to report the leaving as it
  // goes.
  manager().changeScene("MainScene");
  engine.runFrame();
  EXPECT_TRUE(sent(48));
}

}  // namespace
