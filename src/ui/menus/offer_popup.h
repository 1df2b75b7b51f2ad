// The special offer: the starter pack for players below stage 50, the item pack after,
// with the store's price; its button closes the popup and buys the offer. The main menu
// offers it once a run to a returning player, while the store can sell.
#pragma once

#include "ui/framework/ui_screen.h"

class Text;

class SpecialShopPopup : public UIScreen {
 public:
  /// Below this cleared stage the starter pack is offered, from it on the item pack.
  static constexpr int PACKAGE3_LEVEL = 50;

  void awake() override;
  void onEnable() override;
  void OnClick();
  /// The product index on offer for the profile now.
  static int offeredProduct();
  /// Whether the main menu's showing should offer it: the run's first showing (before
  /// `isCheckSpecialPackage` is set), not the player's very first visit, a store that sells.
  static bool isOfferDue();

  GameObject* _package1 = nullptr;
  GameObject* _package3 = nullptr;
  Text* _txtPrice = nullptr;
};
