/*
 * Checks how a stake is chosen from the main menu and what the choice sets in motion. A tap on the
 * versus button opens the popup, and a stake writes the price into the game manager, then either
 * asks for the match scene or offers to buy chips. The outcome is read from the shared game
 * manager, the player's chips and the scene still pending, since no frame runs between the tap on
 * a stake and the checks.
 */
#include "ui/versus/betting_popup.h"

#include "services/adapter.h"
#include "versus_screens_test_fixture.h"

namespace {

TEST_F(VersusScreensTest, TheVersusButtonOffersStakesAndACoveredOneStartsAQuickMatch) {
  PlayerInfo::Instance().setGold(600);
  openMenu();
  tap("setMulti");
  ASSERT_EQ(topPopup(), "BettingPopup");
  const char* texts[] = {"100", "500", "1K", "5K"};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "setBettingPrice/" + std::to_string(i);
    // Stakes from 1000 up are shortened: 1000 reads "1K" and 5000 reads "5K".
    EXPECT_EQ(UiBuilder::findComponent<Text>(*row(name), "label")->shownText(), texts[i]);
    GameObject* lock = UiBuilder::find(*row(name), "lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->activeSelf(), i >= 2) << name;  // 1000 and 5000 are more than 600 chips
  }
  tap("setBettingPrice/1");
  EXPECT_EQ(GameManager::Instance().bettingPrice, 500);
  EXPECT_TRUE(GameManager::Instance().isComputer);
  EXPECT_EQ(engine.scenes().pendingScene(), "GameScene");
  // The chips leave only when the match starts.
  EXPECT_EQ(PlayerInfo::Instance().gold(), 600);
}

TEST_F(VersusScreensTest, AStakeAboveTheChipsAsksToBuyChipsAndStartsNothing) {
  PlayerInfo::Instance().setGold(600);
  openMenu();
  tap("setMulti");
  tap("setBettingPrice/3");
  // The price is stored even when the chips do not cover it, so the price alone does not tell that
  // a match is starting; the empty pending scene does.
  EXPECT_EQ(GameManager::Instance().bettingPrice, 5000);
  EXPECT_EQ(topPopup(), "ChoicePopup");
  EXPECT_EQ(engine.scenes().pendingScene(), "");
}

TEST_F(VersusScreensTest, AStakePressedOnceAsksOnceUntilTheHostGivesTheButtonsBack) {
  openMenu();
  // The quick match is asked for but not begun, as while a host thinks it over.
  Adapter::Instance().setSceneChanger([](const std::string&) {});
  tap("setMulti");
  auto& popup = *manager().topPopup()->gameObject().getComponent<BettingPopup>();
  popup.setBettingPrice(0);
  // Pressing one stake disables the others as well: button 3 rests although button 0 was chosen.
  EXPECT_FALSE(interactable("setBettingPrice/0"));
  EXPECT_FALSE(interactable("setBettingPrice/3"));
  // The flag works once: the popup sees it on its next frame, enables the buttons and clears it.
  GameManager::Instance().isNeedTouchRestore = true;
  engine.runFrame();
  EXPECT_TRUE(interactable("setBettingPrice/0"));
  EXPECT_FALSE(GameManager::Instance().isNeedTouchRestore);
  // The adapter is shared by the whole program, so the empty changer would otherwise stay in place
  // for later tests.
  GameScenes::registerAll(engine.scenes(), nullptr);  // the menus' scene changer again
}

}  // namespace
