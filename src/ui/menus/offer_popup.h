// The special offer: the starter pack for players below stage 50, the item pack after,
// with the store's price; its button closes the popup and buys the offer.
#pragma once

#include "ui/framework/ui_screen.h"

class Text;

class OfferPopup : public UIScreen {
 public:
  /// Below this cleared stage the starter pack is offered, from it on the item pack.
  static constexpr int PACKAGE3_LEVEL = 50;

  void awake() override;
  void onEnable() override;
  void OnClick();
  /// The product index on offer for the profile now.
  static int offeredProduct();

  GameObject* _package1 = nullptr;
  GameObject* _package3 = nullptr;
  Text* _txtPrice = nullptr;
};
