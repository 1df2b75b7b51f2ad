/*
 * Fills in one product cell and carries out its purchase. Setup stores the product and looks up
 * the cell's parts, then setPrice writes the labels, and does so again on enabling and whenever
 * the language revision moves. A press on a store product is handed to InappManager and grants
 * nothing here. A product paid in chips or diamonds is checked against the PlayerInfo balance,
 * charged and granted within the same call.
 */
#include "ui/menus/shop_button.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/player_info.h"
#include "services/inapp_manager.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/choice_popup.h"
#include "ui/menus/menu_text.h"
#include "ui/menus/store_price.h"

namespace {
using PT = ConstantData::PAY_TYPE;
int choice(ChoicePopup::CHOICE_POPUP_TYPE type) { return static_cast<int>(type); }
}  // namespace

void ShopButton::setup(const ShopProduct& product, bool isIngameButton, std::shared_ptr<const AudioClip> sound) {
  _product = product;
  _isIngameButton = isIngameButton;
  _soundButton = std::move(sound);
  GameObject& self = gameObject();
  _txtName = UiBuilder::findComponent<Text>(self, "name");
  _txtAmount = UiBuilder::findComponent<Text>(self, "amount");
  _txtPrice = UiBuilder::findComponent<Text>(self, "price/label");
  _payIcon = UiBuilder::findComponent<Image>(self, "price/payIcon");
  if (Image* icon = UiBuilder::findComponent<Image>(self, "icon")) icon->setSprite(product.icon);
  setPrice();
}

void ShopButton::onEnable() { setPrice(); }

void ShopButton::update() {
  // The store's price text and the amount's words follow a language change.
  if (_seenLanguage != MenuText::languageRevision()) setPrice();
}

void ShopButton::setPrice() {
  // Noted before the early returns below, so a cell without a price label, or with a store price,
  // still counts as refreshed; otherwise update would redo the label every frame.
  _seenLanguage = MenuText::languageRevision();
  if (_txtName != nullptr && _product.nameId != 0) _txtName->localizationId = std::to_string(_product.nameId);
  if (_txtAmount != nullptr) {
    const bool items = _product.buttonType != ButtonType::DIAMOND && _product.buttonType != ButtonType::GOLD;
    // Items get an "x" in front (three of them read "x3") while chips and diamonds show the number
    // alone. An amount of 0, as pack8 has, leaves the text empty.
    _txtAmount->setText(_product.amount > 0 ? (items ? "x" : "") + Utils::getCommaNum(_product.amount) : "");
  }
  if (_txtPrice == nullptr) return;
  if (_product.payType == PT::INAPP) {
    if (_payIcon != nullptr) _payIcon->gameObject().setActive(false);
    // For a store product `price` is an index, 0 to 8 in the catalogue, so it must not be printed
    // as a number like the other prices.
    StorePrice::show(*_txtPrice, _product.price);
    return;
  }
  if (_payIcon != nullptr) {
    _payIcon->gameObject().setActive(true);
    _payIcon->setSprite(_product.payType == PT::GOLD ? "icon/coin" : "icon/diamond");
  }
  _txtPrice->setText(Utils::getCommaNum(_product.price));
}

void ShopButton::OnClick() {
  SoundManager::PlaySound(_soundButton, 1.0f);
  PlayerInfo& profile = PlayerInfo::Instance();
  if (_product.payType == PT::INAPP) {
    // dia3 carries price 3 and so buys the fourth id of INAPP_PIDS.
    InappManager::Instance().Purchase(ConstantData::INAPP_PIDS[static_cast<std::size_t>(_product.price)]);
    return;
  }
  if (_product.payType == PT::GOLD) {
    // A balance equal to the price is enough: 3000 chips buy sizeUp and leave 0. With 2999 the
    // popup opens instead, and the return keeps the balance and the items as they were.
    if (profile.gold() < _product.price) {
      const int type = _isIngameButton ? choice(ChoicePopup::CHOICE_POPUP_TYPE::PURCHASE_GOLD_INGAME) : choice(ChoicePopup::CHOICE_POPUP_TYPE::PURCHASE_GOLD);
      UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, type, false);
      return;
    }
    profile.setGold(profile.gold() - _product.price);
  } else {
    if (profile.diamond() < _product.price) {
      const int type = _isIngameButton ? choice(ChoicePopup::CHOICE_POPUP_TYPE::PURCHASE_DIAMOND_INGAME) : choice(ChoicePopup::CHOICE_POPUP_TYPE::PURCHASE_DIAMOND);
      UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, type, false);
      return;
    }
    profile.setDiamond(profile.diamond() - _product.price);
  }
  // Reached only after the charge. It adds `reward`, not the displayed `amount`: gold1 takes 50
  // diamonds above and adds 110000 chips here.
  switch (_product.buttonType) {
    case ButtonType::GOLD: profile.setGold(profile.gold() + _product.reward); break;
    case ButtonType::SIZE_UP: profile.setItemSizeUp(profile.itemSizeUp() + _product.reward); break;
    case ButtonType::GUTTER: profile.setItemNoGutter(profile.itemNoGutter() + _product.reward); break;
    case ButtonType::BONUS_POINT_PIN: profile.setItemBonusPin(profile.itemBonusPin() + _product.reward); break;
    case ButtonType::TWIN_BALL: profile.setItemTwinBall(profile.itemTwinBall() + _product.reward); break;
    case ButtonType::GHOST_BALL: profile.setItemGhostBall(profile.itemGhostBall() + _product.reward); break;
    case ButtonType::DIAMOND: break;  // diamonds come from the store only
  }
}
