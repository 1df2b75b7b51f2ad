// One product of a shop panel: shows its name, what it gives and its price, and on a
// press takes the price and grants the product, or starts the store's purchase, or offers
// the way to more chips or diamonds when the player has too few.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "ui/menus/shop_catalogue.h"

class Image;
class Text;

class ShopButton : public Component {
 public:
  using ButtonType = ShopProduct::ButtonType;

  /// Takes the product and finds its parts below this object.
  void setup(const ShopProduct& product, bool isIngameButton, std::shared_ptr<const AudioClip> sound);
  void onEnable() override;
  void update() override;

  /// The label: name, amount, the price with its icon (or the store's price text).
  void setPrice();
  void OnClick();

  bool _isIngameButton = false;
  Text* _txtName = nullptr;
  Text* _txtAmount = nullptr;
  Text* _txtPrice = nullptr;
  Image* _payIcon = nullptr;
  ShopProduct _product;
  std::shared_ptr<const AudioClip> _soundButton;

 private:
  int _seenLanguage = -1;
};
