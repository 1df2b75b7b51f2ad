// The special packs of the main menu: the offer popup at the run's first menu for a
// returning player, and the three pack buttons with the store's prices, buying through
// the desktop store (test store: after a confirmation; plain desktop: a notice only).
#include "menu_test_fixture.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "services/inapp_manager.h"
#include "ui/menus/offer_popup.h"

namespace {

// Covers when the main menu offers a pack unasked, and what its three pack buttons show and grant.
// Whether the store sells is state of the InappManager singleton, so tests set it before the step
// that reads it, and TearDown resets it before the base teardown. Purchases run from a tap through
// the StorePopup to the profile, whose balances are compared before and after.
class SpecialOfferTest : public MenuTest {
 protected:
  void TearDown() override {
    InappManager::Instance().reset();
    MenuTest::TearDown();
  }
  /// A player who has been here before, on a store that sells or not.
  void returningPlayer(bool store) {
    // Both settings are read when the menu first shows, so this has to run before the main scene
    // loads.
    PlayerInfo::Instance().setFirstTime(false);
    InappManager::Instance().setTestStore(store);
  }
  // Goes by way of the profile screen, so that the main menu is really shown anew.
  void showMenuAgain() {
    manager().showScreen(ConstantData::UI_PROFILE);
    manager().showScreen(ConstantData::UI_MAINMENU);
  }
  std::string shownText(const std::string& name) { return element(name)->getComponent<Text>()->shownText(); }
};

TEST_F(SpecialOfferTest, TheRunsFirstMenuOffersThePackToAReturningPlayerWhileTheStoreSells) {
  struct Case {
    bool firstVisit;
    bool store;
    bool offered;
  };
  // The first visit comes first: a profile's first time only ever ends.
  for (const Case& c : {Case{true, true, false}, Case{false, true, true}, Case{false, false, false}}) {
    // Only the run is reset, not the profile: the first pass uses up the first visit, and the two
    // passes after it meet a returning player.
    GameManager::Instance().resetForNewRun();
    InappManager::Instance().setTestStore(c.store);
    ASSERT_EQ(PlayerInfo::Instance().isFirstTime(), c.firstVisit);
    openMenu();
    EXPECT_EQ(topPopup(), c.offered ? ConstantData::POPUP_SPECIAL : "none") << c.firstVisit << c.store;
    // The run's one check is spent even when nothing was offered, as on the first visit with a
    // selling store.
    EXPECT_TRUE(GameManager::Instance().isCheckSpecialPackage);
    if (c.offered) tap("close");
    // Later showings of the run, and later visits to the main scene, leave it be.
    showMenuAgain();
    EXPECT_EQ(topPopup(), "none");
    engine.scenes().loadSceneNow(ConstantData::SCENE_MAIN);
    engine.runFrame();
    EXPECT_EQ(topPopup(), "none");
  }
}

TEST_F(SpecialOfferTest, TheDailyRewardComesFirstAndTheOfferAfterIt) {
  returningPlayer(true);
  // Day 1 is not today's number, so the reward is due. openMenu would mark today's reward as
  // taken, hence the scene is loaded by hand.
  PlayerInfo::Instance().setAttendanceDay(1);
  AgreeManager::setAgreed();
  engine.scenes().loadSceneNow(ConstantData::SCENE_MAIN);
  engine.runFrame();
  EXPECT_EQ(topPopup(), "AttendancePopup");
  tap("close");
  // No frame runs after the close: closing the reward is itself what brings up the offer.
  EXPECT_EQ(topPopup(), ConstantData::POPUP_SPECIAL);
}

TEST_F(SpecialOfferTest, ThePackButtonsShowTheStoresPrices) {
  openMenu();
  for (const char* name : {"purchaseSpecial1", "purchaseSpecial2", "purchaseSpecial3"}) {
    EXPECT_EQ(shownText(std::string(name) + "/price"), InappManager::NO_PRICE) << name;
  }
  InappManager::Instance().setTestStore(true);
  // The prices are expected to change only once the menu is shown again after the store was
  // switched.
  showMenuAgain();
  // The order matches the buttons: index 0 is the product behind purchaseSpecial1. The values
  // serve as indexes into INAPP_PIDS.
  const int products[] = {ConstantData::INAPP_PACK_10000, ConstantData::INAPP_PACK_30000, ConstantData::INAPP_PACK_50000};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "purchaseSpecial" + std::to_string(i + 1);
    const std::string price = InappManager::Instance().GetPrice(ConstantData::INAPP_PIDS[static_cast<std::size_t>(products[i])]);
    EXPECT_FALSE(price.empty());
    EXPECT_EQ(shownText(name + "/price"), price) << name;
  }
}

TEST_F(SpecialOfferTest, EachPackButtonBuysItsPackOnceAfterTheConfirmation) {
  struct Case {
    const char* button;
    int diamonds;
    long long chips;
    int sizeUp;
    int ghost;
  };
  InappManager::Instance().setTestStore(true);
  openMenu();
  PlayerInfo& profile = PlayerInfo::Instance();
  for (const Case& c : {Case{"purchaseSpecial1", 20, 40000, 2, 0}, Case{"purchaseSpecial2", 100, 200000, 0, 0},
                        Case{"purchaseSpecial3", 0, 0, 10, 15}}) {
    // Read anew in each pass because earlier packs stay credited: the second pass already starts
    // with the first one's 20 diamonds and 40000 chips on top.
    const int diamonds = profile.diamond();
    const long long chips = profile.gold();
    const int sizeUp = profile.itemSizeUp();
    const int ghost = profile.itemGhostBall();
    tap(c.button);
    ASSERT_EQ(topPopup(), "StorePopup") << c.button;
    tap("confirmPurchase");
    EXPECT_EQ(topPopup(), "none") << c.button;
    EXPECT_EQ(profile.diamond() - diamonds, c.diamonds) << c.button;
    EXPECT_EQ(profile.gold() - chips, c.chips) << c.button;
    EXPECT_EQ(profile.itemSizeUp() - sizeUp, c.sizeUp) << c.button;
    EXPECT_EQ(profile.itemGhostBall() - ghost, c.ghost) << c.button;
  }
  EXPECT_EQ(InappManager::Instance().completedCount(), 3);
}

TEST_F(SpecialOfferTest, WithoutAStoreAPackButtonOnlySaysSo) {
  openMenu();
  PlayerInfo& profile = PlayerInfo::Instance();
  const int diamonds = profile.diamond();
  const long long chips = profile.gold();
  tap("purchaseSpecial2");
  ASSERT_EQ(topPopup(), "StorePopup");
  // The button exists in the popup but is hidden, so without a store there is nothing to confirm
  // with.
  EXPECT_FALSE(element("confirmPurchase")->activeInHierarchy());
  tap("ok");
  EXPECT_EQ(topPopup(), "none");
  EXPECT_EQ(profile.diamond(), diamonds);
  EXPECT_EQ(profile.gold(), chips);
  EXPECT_EQ(InappManager::Instance().completedCount(), 0);
}

}  // namespace
