/*
 * Follows the popup that stands between choosing a versus match and playing it. It shows both
 * stakes, moves them into the pot, and then starts the match by itself against the computer, or
 * once the other side is ready against a friend. The tests move time forward in steps and compare
 * the labels with the player's chips, because the stake is shown leaving earlier than it is really
 * taken.
 */
#include "ui/versus/multi_start_popup.h"

#include "versus_screens_test_fixture.h"

namespace {

class MultiStartTest : public VersusScreensTest {
 protected:
  // The game manager and the chips are set before the popup is shown, so that its first frame
  // already has the names and the stake. The menu comes first because the popup opens over it.
  void open(std::int64_t stake, bool computer) {
    openMenu();
    GameManager& game = GameManager::Instance();
    game.gameMode = GameManager::GameModeType::MULTI;
    game.bettingPrice = stake;
    game.isComputer = computer;
    game.setEnemyName("Mina");
    PlayerInfo::Instance().setGold(5000);
    manager().showPopup("MultiStartPopup");
    engine.runFrame();
  }
  // Accepts readiness in either form: a payload of the single byte 2, or what the fixture
  // recognises as message 2.
  bool readySent() {
    for (const auto& payload : payloads()) {
      if (payload == std::vector<std::uint8_t>{2}) return true;
    }
    return sent(2);
  }
};

TEST_F(MultiStartTest, TheStakesMoveIntoThePotThenTheComputerMatchStartsAndTakesTheStakeOnce) {
  open(1000, true);
  ASSERT_EQ(topPopup(), "MultiStartPopup");
  EXPECT_EQ(textAt("panel/my/name"), "Me");
  EXPECT_EQ(textAt("panel/enemy/name"), "Mina");
  EXPECT_EQ(textAt("panel/my/bet/amount"), "1K");
  EXPECT_EQ(textAt("panel/enemy/bet/amount"), "1K");
  EXPECT_EQ(textAt("panel/pot/amount"), "0");
  EXPECT_EQ(textAt("panel/warning"), "Leaving the match forfeits your stake.");
  // The back key is swallowed: the match is about to begin.
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), "MultiStartPopup");
  play(1.6);  // the 1.0 s wait and the 0.5 s the stakes take
  EXPECT_EQ(textAt("panel/my/bet/amount"), "0");
  EXPECT_EQ(textAt("panel/enemy/bet/amount"), "0");
  // Both stakes of 1000 are now in the pot.
  EXPECT_EQ(textAt("panel/pot/amount"), "2K");
  // So far this is a picture: the chips are untouched until the match starts.
  EXPECT_EQ(PlayerInfo::Instance().gold(), 5000);
  play(1.0);  // 2.5 s after opening, plus a frame
  EXPECT_NE(topPopup(), "MultiStartPopup");
  EXPECT_EQ(PlayerInfo::Instance().gold(), 4000);
  play(2.0);
  // Two more seconds show that the stake is not taken a second time.
  EXPECT_EQ(PlayerInfo::Instance().gold(), 4000);
}

TEST_F(MultiStartTest, TheComputerIsNamedInThePlayersLanguage) {
  openMenu();
  GameManager::Instance().isComputer = true;
  // This default name counts as no name, so the popup shows a text from the language table
  // instead.
  GameManager::Instance().setEnemyName("Opponent");  // nobody named it
  manager().showPopup("MultiStartPopup");
  engine.runFrame();
  EXPECT_EQ(textIdAt("panel/enemy/name"), "807");
  EXPECT_FALSE(shown("panel/waiting"));  // the computer is always ready
  play(2.0);
  EXPECT_FALSE(shown("panel/waiting"));
}

TEST_F(MultiStartTest, AFriendMatchWaitsForTheOtherSideThenStarts) {
  open(0, false);
  // Three seconds are longer than the 2.5 a computer match needs, so the missing answer is all
  // that still holds this one back.
  play(3.0);
  EXPECT_EQ(topPopup(), "MultiStartPopup");
  EXPECT_TRUE(shown("panel/waiting"));
  EXPECT_EQ(textAt("panel/pot/amount"), "0");
  EXPECT_TRUE(readySent());
  GameManager::Instance().isReadyForStart = true;
  play(0.1);
  EXPECT_NE(topPopup(), "MultiStartPopup");
  // The popup uses the flag up as it starts; left set, it would let the next friend match begin
  // without waiting.
  EXPECT_FALSE(GameManager::Instance().isReadyForStart);
  EXPECT_EQ(PlayerInfo::Instance().gold(), 5000);
}

}  // namespace
