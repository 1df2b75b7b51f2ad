// The shop: its tabs, buying and equipping balls, products paid in chips or diamonds, the
// shortage choices, and the desktop store with and without its test mode.
#include <algorithm>

#include "menu_test_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "services/inapp_manager.h"
#include "ui/menus/ball_portrait.h"
#include "ui/menus/choice_popup.h"
#include "ui/menus/currency_button.h"
#include "ui/menus/shop_catalogue.h"
#include "ui/menus/shop_popup.h"

namespace {

// Works the shop through its own buttons and compares the profile before and after. openShop shows
// the popup on a tab and runs a frame; named, shown and label then find elements by exact name,
// and choiceType tells which shortage choice is on top. Prices in chips or diamonds are settled at
// the tap, while store products pass through a StorePopup and are credited on confirmation. The
// store's mode is singleton state, so it is reset on both sides of a test.
class ShopTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    InappManager::Instance().reset();
    openMenu();
  }
  void TearDown() override {
    InappManager::Instance().reset();
    MenuTest::TearDown();
  }
  // The tab travels as the popup's extra value; `name` can pick another popup made of the same
  // class, such as the ball shop used in a match.
  ShopPopup& openShop(int tab, const char* name = ConstantData::POPUP_SHOP) {
    manager().showPopup(name, tab, true);
    engine.runFrame();
    auto* shop = dynamic_cast<ShopPopup*>(manager().find(name));
    EXPECT_NE(shop, nullptr);
    return *shop;
  }
  /// The element named exactly `name` ("equipBall/3" is one name), then `below` inside it.
  GameObject* named(const std::string& name, const std::string& below = "") {
    GameObject* found = nullptr;
    for (GameObject* candidate : UiBuilder::findAll(*engine.activeScene().find("Canvas"), name)) {
      // The first match is kept as a fallback and any shown one replaces it, so a hidden element
      // is returned only when no copy is shown.
      if (found == nullptr || candidate->activeInHierarchy()) found = candidate;
    }
    if (found == nullptr || below.empty()) return found;
    return UiBuilder::find(*found, below);
  }
  // False both for a hidden element and for one that does not exist, so a false result does not
  // prove the element was built.
  bool shown(const std::string& name, const std::string& below = "") {
    GameObject* found = named(name, below);
    return found != nullptr && found->activeInHierarchy();
  }
  std::string label(const std::string& name, const std::string& below = "") {
    GameObject* found = named(name, below);
    Text* text = found != nullptr ? found->getComponent<Text>() : nullptr;
    return text != nullptr ? text->shownText() : "<none>";
  }
  // -1 means that the top popup is not a choice at all.
  int choiceType() {
    auto* choice = dynamic_cast<ChoicePopup*>(manager().topPopup());
    return choice != nullptr ? static_cast<int>(choice->_popupType) : -1;
  }
};

TEST_F(ShopTest, TheExtraValueChoosesTheTabAndOnlyItsPanelShows) {
  const char* panels[] = {"diamondPanel", "goldPanel", "ballPanel", "itemPanel"};
  for (int tab = 0; tab < 4; ++tab) {
    // The panels are listed in tab order: 0 diamonds, 1 chips, 2 balls, 3 items.
    openShop(tab).setTapSprite(tab);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(panels[i]), i == tab) << tab << " " << panels[i];
  }
  // A value outside the tabs hides every panel.
  openShop(0).setTapSprite(7);
  for (const char* panel : panels) EXPECT_FALSE(shown(panel)) << panel;
}

TEST_F(ShopTest, BuyingABallWithExactlyItsPriceLeavesNoChipsAndEquippingMovesTheMark) {
  PlayerInfo& profile = PlayerInfo::Instance();
  const std::int64_t price = ShopCatalogue::ballPrice(3);
  // Exactly the price is the edge case: a balance equal to the price must be enough, and 0 must
  // remain.
  profile.setGold(price);
  openShop(2);
  tap("purchaseBall/3");
  EXPECT_EQ(profile.gold(), 0);
  EXPECT_TRUE(profile.isOwnedBall(3));
  EXPECT_TRUE(shown("equipBall/3"));
  EXPECT_FALSE(shown("purchaseBall/3"));
  EXPECT_EQ(label("equipBall/3", "label"), "Owned");
  // Buying does not equip: ball 0 keeps the mark until the tap on equipBall/3.
  EXPECT_EQ(label("equipBall/0", "label"), "Equipped");
  tap("equipBall/3");
  EXPECT_EQ(profile.equipBall(), 3);
  EXPECT_EQ(label("equipBall/3", "label"), "Equipped");
  EXPECT_EQ(label("equipBall/0", "label"), "Owned");
  EXPECT_TRUE(shown("ball/3", "equip"));
  EXPECT_FALSE(shown("ball/0", "equip"));
}

TEST_F(ShopTest, TwoQuickTapsOnABallPayOnce) {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(100000);
  openShop(2);
  // The button is looked up once and clicked twice. After the first click it is hidden, so a
  // second tap() would not find it, yet a quick second press can still reach it.
  GameObject* buy = named("purchaseBall/3");
  ASSERT_NE(buy, nullptr);
  buy->getComponent<Button>()->click();
  buy->getComponent<Button>()->click();
  EXPECT_EQ(profile.gold(), 100000 - ShopCatalogue::ballPrice(3));
  // The second click must not raise a shortage choice or any other popup either.
  EXPECT_EQ(topPopup(), "ShopPopup");
}

TEST_F(ShopTest, TooFewChipsOffersTheChipShopAndTakesNothing) {
  PlayerInfo& profile = PlayerInfo::Instance();
  // One chip short, the smallest shortage there is.
  profile.setGold(ShopCatalogue::ballPrice(5) - 1);
  openShop(2);
  tap("purchaseBall/5");
  EXPECT_EQ(topPopup(), "ChoicePopup");
  // The kinds seen in these tests are 1 for too few diamonds, 2 for too few chips in the menu and
  // 4 for too few chips in a match.
  EXPECT_EQ(choiceType(), 2);
  EXPECT_EQ(profile.gold(), ShopCatalogue::ballPrice(5) - 1);
  EXPECT_FALSE(profile.isOwnedBall(5));
  // Yes leads to the shop's chip tab.
  tap("OnClick");
  auto* shop = dynamic_cast<ShopPopup*>(manager().topPopup());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->selectedTab(), 1);
  EXPECT_TRUE(shown("goldPanel"));
}

TEST_F(ShopTest, InAMatchTheShortageLeadsToTheChipPopup) {
  PlayerInfo::Instance().setGold(0);
  // The tab given is 0, yet the ball panel shows: for this popup the name decides, not the extra
  // value.
  openShop(0, ConstantData::POPUP_SHOP_BALL);
  EXPECT_TRUE(shown("ballPanel"));
  tap("purchaseBall/4");
  EXPECT_EQ(choiceType(), 4);
}

TEST_F(ShopTest, ProductsPaidInChipsOrDiamondsGrantTheirAmount) {
  PlayerInfo& profile = PlayerInfo::Instance();
  struct Case {
    const char* key;
    // A function and not a value, so the same counter can be read before and after the purchase.
    std::function<std::int64_t()> granted;
  };
  const Case cases[] = {
      {"gold1", [&] { return profile.gold(); }},
      {"sizeUp", [&] { return std::int64_t{profile.itemSizeUp()}; }},
      {"noGutter", [&] { return std::int64_t{profile.itemNoGutter()}; }},
      {"bonusPin", [&] { return std::int64_t{profile.itemBonusPin()}; }},
      {"twinBall", [&] { return std::int64_t{profile.itemTwinBall()}; }},
      {"ghostBall", [&] { return std::int64_t{profile.itemGhostBall()}; }},
  };
  for (const Case& c : cases) {
    const ShopProduct* product = ShopCatalogue::find(c.key);
    ASSERT_NE(product, nullptr) << c.key;
    // Refilled in each pass, so that no product fails for what the earlier ones cost. `before` is
    // read after this, since for gold1 the counter is the chip balance itself.
    profile.setGold(1000000);
    profile.setDiamond(1000);
    const std::int64_t before = c.granted();
    const std::int64_t gold = profile.gold();
    const int diamonds = profile.diamond();
    openShop(product->buttonType == ShopProduct::ButtonType::GOLD ? 1 : 3);
    tap(std::string("OnClick/") + c.key);
    const bool paysGold = product->payType == ConstantData::PAY_TYPE::GOLD;
    EXPECT_EQ(profile.diamond(), paysGold ? diamonds : diamonds - product->price) << c.key;
    // For a chip product the chips are the goods, so their change is checked by the reward below
    // and not by the price.
    if (product->buttonType != ShopProduct::ButtonType::GOLD) {
      EXPECT_EQ(profile.gold(), paysGold ? gold - product->price : gold) << c.key;
    }
    EXPECT_EQ(c.granted(), before + product->reward) << c.key;
  }
}

TEST_F(ShopTest, TooFewDiamondsOffersTheDiamondShop) {
  PlayerInfo::Instance().setDiamond(0);
  openShop(1);
  tap("OnClick/gold0");
  EXPECT_EQ(choiceType(), 1);
  // 5000 is what a fresh profile holds, so the refused purchase granted no chips.
  EXPECT_EQ(PlayerInfo::Instance().gold(), 5000);
}

TEST_F(ShopTest, WithoutAStoreThePricesReadADashAndAPurchaseOnlyTellsSo) {
  PlayerInfo& profile = PlayerInfo::Instance();
  openShop(0);
  EXPECT_EQ(label("OnClick/dia0", "price/label"), "\u2014");
  // Read before the tap, so that closing the notice can be shown to have credited nothing.
  const int diamonds = profile.diamond();
  tap("OnClick/dia0");
  EXPECT_EQ(topPopup(), "StorePopup");
  EXPECT_TRUE(shown("ok"));
  EXPECT_FALSE(shown("confirmPurchase"));
  EXPECT_EQ(label("description", ""), "The store is not available on this computer. Nothing was charged.");
  tap("ok");
  EXPECT_EQ(profile.diamond(), diamonds);
  EXPECT_EQ(InappManager::Instance().completedCount(), 0);
}

TEST_F(ShopTest, TheTestStoreCreditsEveryProductAfterItsConfirmationOnly) {
  InappManager::Instance().setTestStore(true);
  PlayerInfo& profile = PlayerInfo::Instance();
  struct Credit {
    int diamonds;
    std::int64_t chips;
    int sizeUp, noGutter, bonusPin, twin, ghost;
  };
  // Row i belongs to keys[i]. Row 6, for pack6, reads 20 diamonds, 40000 chips and 2 each of
  // sizeUp, noGutter and bonusPin, with no twin or ghost balls.
  const Credit credits[] = {{15, 0, 0, 0, 0, 0, 0},    {26, 0, 0, 0, 0, 0, 0},        {55, 0, 0, 0, 0, 0, 0},
                            {173, 0, 0, 0, 0, 0, 0},   {300, 0, 0, 0, 0, 0, 0},       {625, 0, 0, 0, 0, 0, 0},
                            {20, 40000, 2, 2, 2, 0, 0}, {100, 200000, 0, 0, 0, 0, 0}, {0, 0, 10, 10, 10, 15, 15}};
  const char* keys[] = {"dia0", "dia1", "dia2", "dia3", "dia4", "dia5", "pack6", "pack7", "pack8"};
  for (int i = 0; i < 9; ++i) {
    openShop(0);
    // The price is marked as a test price, so it cannot pass for a real one.
    EXPECT_NE(label(std::string("OnClick/") + keys[i], "price/label").find("(test)"), std::string::npos);
    const int diamonds = profile.diamond();
    const std::int64_t chips = profile.gold();
    // Same order as the item fields of Credit, so items[0] pairs with sizeUp and items[4] with
    // ghost.
    const int items[] = {profile.itemSizeUp(), profile.itemNoGutter(), profile.itemBonusPin(), profile.itemTwinBall(),
                         profile.itemGhostBall()};
    // Cancelled first: nothing.
    tap(std::string("OnClick/") + keys[i]);
    ASSERT_EQ(topPopup(), "StorePopup");
    tap("close");
    EXPECT_EQ(profile.diamond(), diamonds);
    // Confirmed: the table's credit, once.
    tap(std::string("OnClick/") + keys[i]);
    // The pointer is kept for two clicks: the first confirms and closes, and the second must
    // credit nothing more.
    GameObject* confirm = element("confirmPurchase");
    ASSERT_NE(confirm, nullptr);
    confirm->getComponent<Button>()->click();
    confirm->getComponent<Button>()->click();
    const Credit& c = credits[i];
    EXPECT_EQ(profile.diamond(), diamonds + c.diamonds) << keys[i];
    EXPECT_EQ(profile.gold(), chips + c.chips) << keys[i];
    EXPECT_EQ(profile.itemSizeUp(), items[0] + c.sizeUp) << keys[i];
    EXPECT_EQ(profile.itemNoGutter(), items[1] + c.noGutter) << keys[i];
    EXPECT_EQ(profile.itemBonusPin(), items[2] + c.bonusPin) << keys[i];
    EXPECT_EQ(profile.itemTwinBall(), items[3] + c.twin) << keys[i];
    EXPECT_EQ(profile.itemGhostBall(), items[4] + c.ghost) << keys[i];
  }
  // One for each product: neither the cancelled rounds nor the doubled clicks are counted.
  EXPECT_EQ(InappManager::Instance().completedCount(), 9);
}

TEST_F(ShopTest, AProductTheStoreDoesNotSellHasNoPriceAndCreditsTheFallback) {
  InappManager::Instance().setTestStore(true);
  EXPECT_EQ(InappManager::Instance().GetPrice("bowling_dia_999"), "");
  const int diamonds = PlayerInfo::Instance().diamond();
  // Purchase is called directly because the shop has no button for this product. The 15 diamonds
  // credited are the same amount as for dia0.
  InappManager::Instance().Purchase("Bowling_Dia_3000");
  tap("confirmPurchase");
  EXPECT_EQ(PlayerInfo::Instance().diamond(), diamonds + 15);
}

TEST_F(ShopTest, AProfileWithAShortOrLongBallListShowsTheBallsItNames) {
  PlayerInfo& profile = PlayerInfo::Instance();
  // Three flags only: balls 0 and 2 are owned, ball 1 is not, and ball 9 lies past the end of the
  // list and counts as not owned.
  ASSERT_TRUE(profile.jsonParse(R"({"save_version":5,"owned_ball":"1|0|1"})"));
  openShop(2);
  EXPECT_TRUE(shown("equipBall/0"));
  EXPECT_TRUE(shown("equipBall/2"));
  EXPECT_TRUE(shown("purchaseBall/9"));
  // Thirteen flags: ball 0 and those from index 9 on are owned, so ball 2, owned a moment ago, is
  // for sale again.
  ASSERT_TRUE(profile.jsonParse(R"({"save_version":6,"owned_ball":"1|0|0|0|0|0|0|0|0|1|1|1|1"})"));
  // Closed first, so that the shop is shown afresh with the new list.
  manager().closePopup();
  openShop(2);
  EXPECT_TRUE(shown("equipBall/9"));
  EXPECT_TRUE(shown("purchaseBall/2"));
}

TEST_F(ShopTest, TheMenuCountersFollowTheBalanceAndOpenTheirTabs) {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(123456789012);
  // Cut to whole millions, not rounded: 123456.789 million reads 123,456M. No frame runs in
  // between, so the counter follows the balance at once.
  EXPECT_EQ(label("goldText"), "123,456M");
  tap("showChipShop");
  auto* shop = dynamic_cast<ShopPopup*>(manager().topPopup());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->selectedTab(), 1);
  manager().closePopup();
  profile.setDiamond(1234);
  EXPECT_EQ(label("diamondText"), "1,234");
  tap("showDiamondShop");
  EXPECT_EQ(dynamic_cast<ShopPopup*>(manager().topPopup())->selectedTab(), 0);
}

TEST_F(ShopTest, InAMatchTheCountersOpenTheSinglePurposePopups) {
  // A bare element carries both counters in turn. The last argument, true, selects the match
  // behaviour, where each opens a popup for one currency instead of a tab of the full shop.
  GameObject& counter = UiBuilder::element(engine.activeScene(), &engine.activeScene().find("Canvas")->transform(), "counter");
  ChipButton::attach(counter, nullptr, true).showChipShop();
  EXPECT_EQ(topPopup(), "GoldPopup");
  EXPECT_TRUE(shown("goldPanel"));
  manager().closePopup();
  DiamondButton::attach(counter, nullptr, true).showDiamondShop();
  EXPECT_EQ(topPopup(), "DiamondPopup");
  EXPECT_TRUE(shown("diamondPanel"));
}

TEST_F(ShopTest, EveryBallTurnsInItsOwnFinish) {
  openShop(2);
  GameObject* portrait = named("ball/4", "portrait");
  ASSERT_NE(portrait, nullptr);
  auto* ball = portrait->getComponent<BallPortrait>();
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->ballType(), 4);
  // A copy and not a reference, since the pixels are redrawn in place or replaced while the ball
  // turns.
  const std::vector<std::uint8_t> before = ball->texture()->pixels;
  for (int i = 0; i < 30; ++i) engine.runFrame();
  EXPECT_GT(ball->angle(), 0.0f);
  EXPECT_NE(ball->texture()->pixels, before);
  // The corners stay clear: a round ball, not a square.
  EXPECT_EQ(ball->texture()->pixels[3], 0);
}

}  // namespace
