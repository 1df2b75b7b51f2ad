#include "ui/menus/offer_popup.h"

#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "services/inapp_manager.h"
#include "ui/framework/ui_manager.h"

int OfferPopup::offeredProduct() {
  return PlayerInfo::Instance().clearLevel() < PACKAGE3_LEVEL ? ConstantData::INAPP_PACK_10000 : ConstantData::INAPP_PACK_50000;
}

void OfferPopup::awake() {
  _package1 = element("package1");
  _package3 = element("package3");
  _txtPrice = part<Text>("OnClick/label");
  onButton("OnClick", [this] { OnClick(); });
  onButton("close", [this] { close(); });
}

void OfferPopup::onEnable() {
  const int product = offeredProduct();
  if (_package1 != nullptr) _package1->setActive(product == ConstantData::INAPP_PACK_10000);
  if (_package3 != nullptr) _package3->setActive(product != ConstantData::INAPP_PACK_10000);
  if (_txtPrice != nullptr) _txtPrice->setText(InappManager::Instance().GetPrice(ConstantData::INAPP_PIDS[static_cast<std::size_t>(product)]));
}

void OfferPopup::OnClick() {
  playButtonSound();
  const int product = offeredProduct();
  UIManager::Instance().closePopup();
  InappManager::Instance().Purchase(ConstantData::INAPP_PIDS[static_cast<std::size_t>(product)]);
}
