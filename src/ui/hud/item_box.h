// The item box of the in-game screen: one box per item with its stock, or its price in
// diamonds when the stock is empty; a box uses its item for this ball (once per ball); an
// empty box opens the purchase panel, which buys the item with diamonds and uses it at once;
// the info button of a box explains its item for 2.5 s.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "profile/constant_data.h"

class Button;
class GameObject;
class Image;
class Text;
class UIScreen;

class ItemBoxPanel {
 public:
  static constexpr float DESCRIPTION_SECONDS = 2.5f;

  /// Finds the boxes ("useItem/N", with "count" and "diamond") below `root`; prices come
  /// from the screen's template ("itemPrices", five numbers).
  ItemBoxPanel(GameObject* root, const std::string& prices);

  /// Raised in a versus match when an item was used from stock (the exchange tells the
  /// opponent).
  std::function<void(int itemType)> itemUsedInVersus;

  bool shown() const;
  /// Shown: the description and the purchase panel close, every box shows its stock.
  void show();
  void hide();
  /// The box's button: use from stock, or open the purchase panel when the stock is out.
  /// An unknown item type is refused with a log line.
  void useItem(int itemType);
  /// The purchase panel's buy button.
  void buyItem();
  void closePurchase();
  /// The box's info button; the text closes by itself after 2.5 s.
  void showDiscription(int itemType);
  void closeDescription();
  /// Every box usable again (after each ball).
  void reset();
  void disableItemButton(int itemType);
  /// Counts the description's time down.
  void update(float deltaTime);

  int price(int itemType) const;
  bool boxInteractable(int itemType) const;
  std::string boxText(int itemType) const;
  bool purchaseShown() const;
  int purchaseType() const { return _purchaseType; }
  bool descriptionShown() const;
  int descriptionType() const { return _descriptionType; }

 private:
  struct Box {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Text* count = nullptr;
    GameObject* diamond = nullptr;
    Image* hint = nullptr;
    int price = 0;
    bool usedThisBall = false;
  };

  void refresh(int itemType);
  void setPurchaseType(int itemType);
  bool validType(int itemType) const;
  /// Switches the item on for this ball (the stock is not touched).
  static void applyEffect(ConstantData::ITEM_TYPE type);

  GameObject* _root;
  GameObject* _purchase = nullptr;
  Image* _purchaseIcon = nullptr;
  Text* _purchasePrice = nullptr;
  GameObject* _description = nullptr;
  Text* _descriptionText = nullptr;
  std::array<Box, ConstantData::ITEM_TYPE_COUNT> _boxes{};
  int _purchaseType = -1;
  int _descriptionType = -1;
  float _descriptionTime = 0;
};
