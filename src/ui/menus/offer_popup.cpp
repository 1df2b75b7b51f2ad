/*
 * Picks one of two packs from the cleared stage, shows its picture and price, and buys it on a
 * press. The choice is not stored: offeredProduct() is asked on opening and again on the press,
 * and both agree as long as the cleared stage stays the same.
 */
#include "ui/menus/offer_popup.h"

#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/inapp_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/store_price.h"

int SpecialShopPopup::offeredProduct() {
  // A cleared stage of 49 gives INAPP_PACK_10000, and 50 gives INAPP_PACK_50000.
  return PlayerInfo::Instance().clearLevel() < PACKAGE3_LEVEL ? ConstantData::INAPP_PACK_10000 : ConstantData::INAPP_PACK_50000;
}

bool SpecialShopPopup::isOfferDue() {
  // A newcomer meets the game before any sale, and a store that cannot sell offers nothing.
  return !GameManager::Instance().isCheckSpecialPackage && !PlayerInfo::Instance().isFirstTime() &&
         InappManager::Instance().isAvailable();
}

void SpecialShopPopup::awake() {
  _package1 = element("package1");
  _package3 = element("package3");
  _txtPrice = part<Text>("OnClick/label");
  onButton("OnClick", [this] { OnClick(); });
  onButton("close", [this] { close(); });
}

void SpecialShopPopup::onEnable() {
  const int product = offeredProduct();
  if (_package1 != nullptr) _package1->setActive(product == ConstantData::INAPP_PACK_10000);
  if (_package3 != nullptr) _package3->setActive(product != ConstantData::INAPP_PACK_10000);
  if (_txtPrice != nullptr) StorePrice::show(*_txtPrice, product);
}

void SpecialShopPopup::OnClick() {
  playButtonSound();
  const int product = offeredProduct();
  // closePopup() names no popup, so it runs before Purchase(); a popup opened by the purchase
  // could otherwise be the one closed.
  UIManager::Instance().closePopup();
  InappManager::Instance().Purchase(ConstantData::INAPP_PIDS[static_cast<std::size_t>(product)]);
}
