// The stake choice: locked stakes, not enough chips, one quick match per choice.
#include <gtest/gtest.h>

#include "services/test_doubles.h"
#include "services/utils.h"
#include "versus/betting_choice.h"

namespace {

// Drives a BettingChoice over the stakes 100, 1000 and 10000 and reads the effects of a press from
// the shared game state, the recorded scene loads and the two hooks. Tests that press set the gold
// first, then build the choice, call onShown and press a stake by its index. The hooks write into
// the fixture through this, so the counts live on outside the choice.
class BettingChoiceTest : public GameStateTest {
 protected:
  BettingChoice makeChoice() {
    BettingChoice::Hooks hooks;
    hooks.playButtonSound = [this] { ++sounds; };
    hooks.openChoice = [this](int type) { choices.push_back(type); };
    return BettingChoice({100, 1000, 10000}, hooks);
  }
  int sounds = 0;
  std::vector<int> choices;
};

}  // namespace

TEST_F(BettingChoiceTest, HowItIsUsed) {
  PlayerInfo::Instance().setGold(5000);
  BettingChoice choice = makeChoice();
  choice.onShown();
  EXPECT_FALSE(choice.isLocked(1));
  EXPECT_TRUE(choice.isLocked(2));
  EXPECT_EQ(choice.stakeText(1), Utils::getNumberUnit(1000));
  EXPECT_TRUE(choice.press(1));
  EXPECT_EQ(GameManager::Instance().bettingPrice, 1000);
  // The quick match is played against the computer: served by the bridge, not the host.
  EXPECT_TRUE(GameManager::Instance().isComputer);
  EXPECT_EQ(scenes, std::vector<std::string>{"GameScene"});
  EXPECT_TRUE(host.sent.empty());
  EXPECT_EQ(sounds, 1);
}

TEST_F(BettingChoiceTest, TooFewChipsOpenTheChipsChoiceButKeepTheStake) {
  PlayerInfo::Instance().setGold(500);
  BettingChoice choice = makeChoice();
  choice.onShown();
  // A press the gold cannot cover still returns true and stores the stake: 1000 against 500 gold
  // asks for the purchase choice and loads no scene.
  EXPECT_TRUE(choice.press(1));
  EXPECT_EQ(choices, std::vector<int>{BettingChoice::PURCHASE_GOLD});
  EXPECT_EQ(GameManager::Instance().bettingPrice, 1000);
  EXPECT_TRUE(scenes.empty());
  // No match was requested, so the stakes are not held back.
  EXPECT_TRUE(choice.isEnabled(0));
}

TEST_F(BettingChoiceTest, OneRequestPerChoiceUntilTheHostRestoresTouch) {
  PlayerInfo::Instance().setGold(5000);
  BettingChoice choice = makeChoice();
  choice.onShown();
  EXPECT_TRUE(choice.press(0));
  EXPECT_FALSE(choice.press(0));
  EXPECT_FALSE(choice.press(1));
  EXPECT_FALSE(choice.press(7));
  Adapter::Instance().receive("15");  // TOUCH_RESTORE
  // The release is checked after an update(): isNeedTouchRestore is clear by then and the next
  // press goes through.
  choice.update();
  EXPECT_FALSE(GameManager::Instance().isNeedTouchRestore);
  EXPECT_TRUE(choice.press(1));
  EXPECT_EQ(scenes.size(), 2u);
}

TEST_F(BettingChoiceTest, TheRegionalTitle) {
  BettingChoice choice = makeChoice();
  choice.onShown();  // a fresh profile's nation is "none": the regional title
  ASSERT_TRUE(choice.title());
  EXPECT_EQ(*choice.title(), "1 VS 1");
}
