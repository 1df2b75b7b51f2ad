/*
 * Runs the item box: using an item from stock, buying one with diamonds, and explaining it for a
 * short time. A tap goes to useItem, which applies the item or, without stock, opens the purchase
 * panel that buyItem completes. Both mark the box as used, and refresh turns that mark, the stock
 * and the diamonds into what the box shows. reset clears the marks for the next ball. Parts absent
 * from the layout are skipped.
 */
#include "ui/hud/item_box.h"

#include <sstream>

#include "content/sound/game_sounds.h"
#include "content/ui/ui_theme.h"
#include "match/game.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud_parts.h"

namespace {
constexpr int DESCRIPTION_BASE_ID = 1001;  // 1001..1005 explain the items in type order
constexpr int DEFAULT_PRICE = 3;
// In the order of the item types, since setPurchaseType indexes it by type.
constexpr const char* ICONS[ConstantData::ITEM_TYPE_COUNT] = {"icon/item_size_up", "icon/item_no_gutter",
                                                             "icon/item_bonus_pin", "icon/item_twin_ball",
                                                             "icon/item_ghost_ball"};
const glm::vec4 HINT_ON = UiTheme::ACCENT;
const glm::vec4 HINT_OFF = UiTheme::rgb(255, 255, 255);

bool isBonusMatch() {
  const GameManager& manager = GameManager::Instance();
  return manager.isBonusStage || manager.gameMode == GameManager::GameModeType::PIN_100;
}
}  // namespace

// Reads the prices and collects the parts of each box. Prices are read even without a root, so
// price() still answers.
ItemBoxPanel::ItemBoxPanel(GameObject* root, const std::string& prices) : _root(root) {
  std::istringstream list(prices);
  for (int i = 0; i < ConstantData::ITEM_TYPE_COUNT; ++i) {
    Box& box = _boxes[static_cast<std::size_t>(i)];
    std::string value;
    // A missing entry costs 3, and one that is empty or below 1 costs 1: "2,,5" gives 2, 1, 5, 3,
    // 3.
    box.price = std::getline(list, value, ',') ? std::max(std::atoi(value.c_str()), 1) : DEFAULT_PRICE;
    if (_root == nullptr) continue;
    box.object = HudParts::named(*_root, "useItem/" + std::to_string(i));
    if (box.object == nullptr) continue;
    box.button = box.object->getComponent<Button>();
    box.count = UiBuilder::findComponent<Text>(*box.object, "count");
    box.diamond = UiBuilder::find(*box.object, "diamond");
    if (GameObject* hint = HudParts::named(*_root, "showDiscription/" + std::to_string(i))) {
      box.hint = hint->getComponent<Image>();
    }
  }
  if (_root == nullptr) return;
  _purchase = UiBuilder::find(*_root, "purchase");
  _purchaseIcon = _purchase != nullptr ? UiBuilder::findComponent<Image>(*_purchase, "icon") : nullptr;
  _purchasePrice = _purchase != nullptr ? UiBuilder::findComponent<Text>(*_purchase, "buyItem/price") : nullptr;
  _description = UiBuilder::find(*_root, "description");
  _descriptionText = _description != nullptr ? UiBuilder::findComponent<Text>(*_description, "label") : nullptr;
}

bool ItemBoxPanel::validType(int itemType) const { return itemType >= 0 && itemType < ConstantData::ITEM_TYPE_COUNT; }

bool ItemBoxPanel::shown() const { return _root != nullptr && _root->activeSelf(); }

// Opens the box with no purchase or description left over from before. The used marks stay, so
// closing and opening the box doesn't free an item for the same ball.
void ItemBoxPanel::show() {
  if (_root == nullptr) return;
  _root->setActive(true);
  closeDescription();
  HudParts::show(_purchase, false);
  _purchaseType = -1;
  for (int i = 0; i < ConstantData::ITEM_TYPE_COUNT; ++i) refresh(i);
}

void ItemBoxPanel::hide() { HudParts::show(_root, false); }

int ItemBoxPanel::price(int itemType) const {
  return validType(itemType) ? _boxes[static_cast<std::size_t>(itemType)].price : 0;
}

// Redraws one box from the profile and its used mark. Call it after either changes; itemType must
// be valid, as it isn't checked here.
void ItemBoxPanel::refresh(int itemType) {
  Box& box = _boxes[static_cast<std::size_t>(itemType)];
  if (box.object == nullptr) return;
  // The bonus pin means nothing where every pin already counts.
  const bool hidden = itemType == static_cast<int>(ConstantData::ITEM_TYPE::BONUS_PIN) && isBonusMatch();
  box.object->setActive(!hidden);
  const int stock = PlayerInfo::Instance().itemCount(static_cast<ConstantData::ITEM_TYPE>(itemType));
  // One label serves both numbers: with 2 in stock it shows "2", with none it shows the price and
  // the diamond beside it.
  if (box.count != nullptr) box.count->setText(std::to_string(stock > 0 ? stock : box.price));
  HudParts::show(box.diamond, stock <= 0);
  bool usable = !box.usedThisBall;
  // With no stock, a price of 3 and 2 diamonds, the box is off in versus. In other modes it stays
  // on, so a tap can lead to the purchase panel.
  if (GameManager::Instance().gameMode == GameManager::GameModeType::MULTI && stock <= 0 &&
      PlayerInfo::Instance().diamond() < box.price) {
    usable = false;  // a versus turn has no time for the shop
  }
  if (box.button != nullptr) box.button->interactable = usable;
}

// Switches the item on in the running match. Stock, payment and the used mark are the caller's
// job.
void ItemBoxPanel::applyEffect(ConstantData::ITEM_TYPE type) {
  Game* game = Game::Instance();
  if (game == nullptr) return;
  SoundManager::PlaySound(AudioClips::get(SoundNames::ITEM_USE), 1.0f);
  switch (type) {
    case ConstantData::ITEM_TYPE::SIZE_UP: game->item_SizeUp(true); break;
    case ConstantData::ITEM_TYPE::NO_GUTTER: game->item_gutterBlocker(true); break;
    case ConstantData::ITEM_TYPE::BONUS_PIN: game->item_randomBonusPin(true); break;
    case ConstantData::ITEM_TYPE::TWIN_BALL: game->item_twinBall(true); break;
    case ConstantData::ITEM_TYPE::GHOST_BALL: game->item_ghostBall(true); break;
  }
}

void ItemBoxPanel::useItem(int itemType) {
  if (!validType(itemType)) {
    Log::warning("item box: no item of type " + std::to_string(itemType));
    return;
  }
  Box& box = _boxes[static_cast<std::size_t>(itemType)];
  if (box.usedThisBall) return;  // each item once per ball
  const auto type = static_cast<ConstantData::ITEM_TYPE>(itemType);
  PlayerInfo& profile = PlayerInfo::Instance();
  const int stock = profile.itemCount(type);
  // Nothing is used yet: the tap just opens the offer, and the box stays free for this ball.
  if (stock <= 0) {
    setPurchaseType(itemType);
    return;
  }
  Game* game = Game::Instance();
  // With no pin able to take the bonus, the item would be wasted, so the stock and the used mark
  // stay as they are.
  if (type == ConstantData::ITEM_TYPE::BONUS_PIN && (game == nullptr || game->getBonusAblePinBitmask() == 0)) {
    refresh(itemType);
    return;
  }
  applyEffect(type);
  profile.setItemCount(type, stock - 1);
  // Set before refresh, which reads the mark to turn the button off.
  box.usedThisBall = true;
  refresh(itemType);
  if (GameManager::Instance().gameMode == GameManager::GameModeType::MULTI && itemUsedInVersus) itemUsedInVersus(itemType);
}

// Fills the purchase panel and remembers the type for buyItem. The type must be valid, because it
// indexes ICONS directly.
void ItemBoxPanel::setPurchaseType(int itemType) {
  if (_purchase == nullptr) return;
  _purchaseType = itemType;
  if (_purchaseIcon != nullptr) _purchaseIcon->setSprite(ICONS[itemType]);
  if (_purchasePrice != nullptr) _purchasePrice->setText(std::to_string(price(itemType)));
  _purchase->setActive(true);
}

// Pays for the offered item and applies it at once; it never enters the stock.
void ItemBoxPanel::buyItem() {
  if (!validType(_purchaseType) || !purchaseShown()) return;  // a second tap after the panel closed
  const int itemType = _purchaseType;
  PlayerInfo& profile = PlayerInfo::Instance();
  const int cost = price(itemType);
  if (profile.diamond() < cost) {
    // Nothing is paid and the purchase panel stays open, so the player can try again after getting
    // diamonds.
    UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, 3, false);
    return;
  }
  profile.setDiamond(profile.diamond() - cost);
  applyEffect(static_cast<ConstantData::ITEM_TYPE>(itemType));
  Box& box = _boxes[static_cast<std::size_t>(itemType)];
  box.usedThisBall = true;
  refresh(itemType);
  // Also sets the type to -1, which makes a second tap fail the check at the top.
  closePurchase();
}

void ItemBoxPanel::closePurchase() {
  HudParts::show(_purchase, false);
  _purchaseType = -1;
}

bool ItemBoxPanel::purchaseShown() const { return _purchase != nullptr && _purchase->activeSelf(); }

// Explains one item at a time: the hint lit before goes off, the new one goes on and the clock
// starts again. Asking for the same item twice just gives it the full time again.
void ItemBoxPanel::showDiscription(int itemType) {
  if (!validType(itemType) || _description == nullptr) return;
  if (validType(_descriptionType) && _boxes[static_cast<std::size_t>(_descriptionType)].hint != nullptr) {
    _boxes[static_cast<std::size_t>(_descriptionType)].hint->color = HINT_OFF;
  }
  _descriptionType = itemType;
  if (Image* hint = _boxes[static_cast<std::size_t>(itemType)].hint) hint->color = HINT_ON;
  // Type 2 shows text 1003.
  if (_descriptionText != nullptr) _descriptionText->localizationId = std::to_string(DESCRIPTION_BASE_ID + itemType);
  _descriptionTime = DESCRIPTION_SECONDS;
  _description->setActive(true);
}

// Can be called with nothing open, as show() does: type -1 touches no hint.
void ItemBoxPanel::closeDescription() {
  if (validType(_descriptionType) && _boxes[static_cast<std::size_t>(_descriptionType)].hint != nullptr) {
    _boxes[static_cast<std::size_t>(_descriptionType)].hint->color = HINT_OFF;
  }
  _descriptionType = -1;
  HudParts::show(_description, false);
}

bool ItemBoxPanel::descriptionShown() const { return _description != nullptr && _description->activeSelf(); }

void ItemBoxPanel::reset() {
  // The marks are cleared for the whole box first, since refresh works out each button from them.
  for (Box& box : _boxes) box.usedThisBall = false;
  for (int i = 0; i < ConstantData::ITEM_TYPE_COUNT; ++i) refresh(i);
}

// Takes an item away until reset. The used mark is needed besides the button, or the next refresh
// would switch the button on again.
void ItemBoxPanel::disableItemButton(int itemType) {
  if (!validType(itemType)) return;
  Box& box = _boxes[static_cast<std::size_t>(itemType)];
  box.usedThisBall = true;
  if (box.button != nullptr) box.button->interactable = false;
}

// The clock runs just while the description is up, and closes it at zero.
void ItemBoxPanel::update(float deltaTime) {
  if (!descriptionShown()) return;
  _descriptionTime -= deltaTime;
  if (_descriptionTime <= 0) closeDescription();
}

// An unknown type or a box without a button counts as not usable.
bool ItemBoxPanel::boxInteractable(int itemType) const {
  if (!validType(itemType)) return false;
  const Box& box = _boxes[static_cast<std::size_t>(itemType)];
  return box.button != nullptr && box.button->interactable;
}

// Gives the label as drawn, so it may be a stock or a price.
std::string ItemBoxPanel::boxText(int itemType) const {
  if (!validType(itemType)) return "";
  const Box& box = _boxes[static_cast<std::size_t>(itemType)];
  return box.count != nullptr ? box.count->text : "";
}
