#include "ui/menus/shop_catalogue.h"

namespace ShopCatalogue {

namespace {

using BT = ShopProduct::ButtonType;
using PT = ConstantData::PAY_TYPE;

// Diamonds and the three bundles are sold by the store; `price` is the product index and
// `amount` what the purchase credits (the diamonds of a pack, the chips of a bundle).
const std::vector<ShopProduct> DIAMONDS = {
    {"dia0", BT::DIAMOND, PT::INAPP, 0, 0, 101, "icon/diamond", 15},
    {"dia1", BT::DIAMOND, PT::INAPP, 0, 1, 102, "icon/diamond", 26},
    {"dia2", BT::DIAMOND, PT::INAPP, 0, 2, 103, "icon/diamond", 55},
    {"dia3", BT::DIAMOND, PT::INAPP, 0, 3, 104, "icon/diamond", 173},
    {"dia4", BT::DIAMOND, PT::INAPP, 0, 4, 105, "icon/diamond", 300},
    {"dia5", BT::DIAMOND, PT::INAPP, 0, 5, 106, "icon/diamond", 625},
    {"pack6", BT::DIAMOND, PT::INAPP, 0, 6, 107, "icon/gift", 20},
    {"pack7", BT::DIAMOND, PT::INAPP, 0, 7, 108, "icon/gift", 100},
    {"pack8", BT::DIAMOND, PT::INAPP, 0, 8, 109, "icon/gift", 0},
};

// Chips for diamonds: bigger packs give more chips per diamond.
const std::vector<ShopProduct> GOLD = {
    {"gold0", BT::GOLD, PT::DIAMOND, 20000, 10, 111, "icon/coin", 20000},
    {"gold1", BT::GOLD, PT::DIAMOND, 110000, 50, 112, "icon/coin", 110000},
    {"gold2", BT::GOLD, PT::DIAMOND, 240000, 100, 113, "icon/coin", 240000},
    {"gold3", BT::GOLD, PT::DIAMOND, 800000, 300, 114, "icon/coin", 800000},
};

// Three of an item at a time; the two strongest items cost diamonds.
const std::vector<ShopProduct> ITEMS = {
    {"sizeUp", BT::SIZE_UP, PT::GOLD, 3, 3000, 121, "icon/item_size_up", 3},
    {"noGutter", BT::GUTTER, PT::GOLD, 3, 3000, 122, "icon/item_no_gutter", 3},
    {"bonusPin", BT::BONUS_POINT_PIN, PT::GOLD, 3, 4500, 123, "icon/item_bonus_pin", 3},
    {"twinBall", BT::TWIN_BALL, PT::DIAMOND, 3, 6, 124, "icon/item_twin_ball", 3},
    {"ghostBall", BT::GHOST_BALL, PT::DIAMOND, 3, 6, 125, "icon/item_ghost_ball", 3},
};

const std::vector<ShopProduct> NONE;

constexpr std::array<std::int64_t, ConstantData::BALL_PRODUCT_COUNT> BALL_PRICES = {
    0, 2000, 5000, 10000, 20000, 40000, 80000, 150000, 300000, 500000};

}  // namespace

const std::vector<ShopProduct>& products(Panel panel) {
  switch (panel) {
    case Panel::DIAMOND: return DIAMONDS;
    case Panel::GOLD: return GOLD;
    case Panel::ITEM: return ITEMS;
    case Panel::BALL: return NONE;
  }
  return NONE;
}

const ShopProduct* find(const std::string& key) {
  for (Panel panel : {Panel::DIAMOND, Panel::GOLD, Panel::ITEM}) {
    for (const ShopProduct& product : products(panel)) {
      if (product.key == key) return &product;
    }
  }
  return nullptr;
}

std::int64_t ballPrice(int index) {
  if (index < 0 || index >= ConstantData::BALL_PRODUCT_COUNT) return 0;
  return BALL_PRICES[static_cast<std::size_t>(index)];
}

}  // namespace ShopCatalogue
