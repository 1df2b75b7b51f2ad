// What the shop sells: every shop button's product (what it grants, how it is paid, its
// price and amount, the text of its name, its picture) per panel, and the ball prices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/constant_data.h"

struct ShopProduct {
  /// ShopButton.ButtonType: what a press grants.
  enum class ButtonType { DIAMOND = 0, GOLD = 1, SIZE_UP = 2, GUTTER = 3, BONUS_POINT_PIN = 4, TWIN_BALL = 5, GHOST_BALL = 6 };

  std::string key;  ///< the button is named "OnClick/KEY"
  ButtonType buttonType = ButtonType::DIAMOND;
  ConstantData::PAY_TYPE payType = ConstantData::PAY_TYPE::GOLD;
  int reward = 0;  ///< chips for GOLD, items for the item kinds
  int price = 0;   ///< diamonds or chips; the index into INAPP_PIDS for INAPP
  int nameId = 0;  ///< text of its name
  std::string icon;
  int amount = 0;  ///< the figure shown under the name (diamonds, chips or items the press gives)
};

namespace ShopCatalogue {

enum class Panel { DIAMOND = 0, GOLD = 1, BALL = 2, ITEM = 3 };

/// The buttons of a panel, in the order they are laid out.
const std::vector<ShopProduct>& products(Panel panel);
/// A product by key, or null.
const ShopProduct* find(const std::string& key);
/// Price of ball `index` in chips (0 for the house ball).
std::int64_t ballPrice(int index);
/// The strongest push of the ball table: a full power bar.
constexpr int POWER_MAX = 800;

}  // namespace ShopCatalogue
