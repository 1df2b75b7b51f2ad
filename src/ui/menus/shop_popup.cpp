/*
 * Builds the shop from its template and keeps its tabs, balances and offer panel current. The
 * template's settings decide in awake between the tabbed shop and a single fixed panel; then a
 * prototype cell is built for each catalogue product and each ball. The tab buttons, setExtraValue
 * and, for a fixed panel, onEnable all go through setTapSprite, which shows one panel and hides
 * the others. While enabled, the popup listens to PlayerInfo's diamond and gold delegates.
 */
#include "ui/menus/shop_popup.h"

#include "content/ui/ui_theme.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "services/inapp_manager.h"
#include "services/utils.h"
#include "ui/menus/ball_button.h"
#include "ui/menus/shop_button.h"
#include "ui/menus/shop_catalogue.h"
#include "ui/menus/template_rows.h"

namespace {

// Both lists must keep the order of ShopCatalogue::Panel (diamonds 0, chips 1, balls 2, items 3),
// because one index picks the panel, its tab and, through a cast in buildProducts, its products.
// Reordering just one of them would put products under the wrong tab.
constexpr const char* PANEL_NAMES[ShopPopup::TAB_COUNT] = {"diamondPanel", "goldPanel", "ballPanel", "itemPanel"};
constexpr const char* TAB_NAMES[ShopPopup::TAB_COUNT] = {"showDiamond", "showGold", "showBall", "showItem"};
// Product cells: three across; ball cells: two across.
constexpr Vector2 PRODUCT_CELL{204, 284};
// Both grids take the same width: three cells of 204 and two cells of 306 each come to 612.
constexpr Vector2 BALL_CELL{306, 176};
constexpr float GRID_TOP = 8;

int panelIndex(const std::string& name) {
  for (int i = 0; i < ShopPopup::TAB_COUNT; ++i) {
    if (name == PANEL_NAMES[i]) return i;
  }
  return -1;
}

}  // namespace

void ShopPopup::awake() {
  const UiTemplate* source = sourceTemplate();
  _isIngame = source != nullptr && source->flag("ingame", false);
  // A missing template, or a `panel` value that matches no name, gives -1 and so the tabbed shop.
  _fixedPanel = source != nullptr ? panelIndex(source->value("panel")) : -1;
  if (source != nullptr) {
    _sprTapOn = source->value("tabOn", _sprTapOn);
    _sprTapOff = source->value("tabOff", _sprTapOff);
  }
  for (int i = 0; i < TAB_COUNT; ++i) {
    _panels[i] = element(PANEL_NAMES[i]);
    if (_fixedPanel >= 0 && i != _fixedPanel) continue;
    // Tabs are looked up only in the tabbed shop. A fixed-panel popup leaves the tab arrays null,
    // and setTapSprite skips null entries.
    if (GameObject* tab = _fixedPanel < 0 ? element(TAB_NAMES[i]) : nullptr) {
      _tabImages[i] = tab->getComponent<Image>();
      _tabIcons[i] = UiBuilder::findComponent<Image>(*tab, "icon");
      _tabLabels[i] = UiBuilder::findComponent<Text>(*tab, "label");
    }
  }
  _specialPopup = _fixedPanel < 0 ? element("specialPopup") : nullptr;
  _specialPrice = _specialPopup != nullptr ? UiBuilder::findComponent<Text>(*_specialPopup, "specialPrice") : nullptr;
  _goldText = part<Text>("goldText");
  _diamondText = part<Text>("diamondText");
  if (_fixedPanel < 0) {
    onButton("showDiamond", [this] { showDiamond(); });
    onButton("showGold", [this] { showGold(); });
    onButton("showBall", [this] { showBall(); });
    onButton("showItem", [this] { showItem(); });
    onButton("showSpecialPopup", [this] { showSpecialPopup(); });
    onButton("closeSpecialPopup", [this] { closeSpecialPopup(); });
    onButton("buySpecial", [this] { buySpecial(); });
  }
  onButton("close", [this] { close(); });
  // The cells come last because they are parented to the panels found above and are given
  // _isIngame.
  buildProducts();
  buildBalls();
}

void ShopPopup::buildProducts() {
  const UiTemplate* source = sourceTemplate();
  const UiTemplateNode* prototype = source != nullptr ? TemplateRows::findNode(source->root, "productProto") : nullptr;
  // Without the prototype node the panels simply stay without product cells.
  if (prototype == nullptr) return;
  using ShopCatalogue::Panel;
  for (Panel panel : {Panel::DIAMOND, Panel::GOLD, Panel::ITEM}) {
    GameObject* parent = _panels[static_cast<int>(panel)];
    if (parent == nullptr) continue;
    const auto& products = ShopCatalogue::products(panel);
    for (std::size_t i = 0; i < products.size(); ++i) {
      const Vector2 at = TemplateRows::gridPosition(static_cast<int>(i), 3, PRODUCT_CELL, GRID_TOP);
      // The catalogue key becomes part of the object's name, so gold1 is built as "OnClick/gold1".
      GameObject& cell = TemplateRows::build(*prototype, "OnClick/" + products[i].key, at, *parent);
      ShopButton& button = cell.addComponent<ShopButton>();
      button.setup(products[i], _isIngame, _soundButton);
      // The handler holds a reference to the ShopButton, which must therefore live as long as the
      // Button; both sit on the same cell.
      if (Button* tap = cell.getComponent<Button>()) tap->onClick.add([&button] { button.OnClick(); });
    }
  }
}

void ShopPopup::buildBalls() {
  GameObject* parent = _panels[static_cast<int>(ShopCatalogue::Panel::BALL)];
  const UiTemplate* source = sourceTemplate();
  const UiTemplateNode* prototype = source != nullptr ? TemplateRows::findNode(source->root, "ballProto") : nullptr;
  if (parent == nullptr || prototype == nullptr) return;
  for (int i = 0; i < ConstantData::BALL_PRODUCT_COUNT; ++i) {
    const Vector2 at = TemplateRows::gridPosition(i, 2, BALL_CELL, GRID_TOP);
    GameObject& cell = TemplateRows::build(*prototype, "ball/" + std::to_string(i), at, *parent);
    // The loop index names the cell and picks the price alike: ball 3 costs 10000 chips.
    cell.addComponent<BallButton>().setup(i, ShopCatalogue::ballPrice(i), _isIngame, _soundButton);
  }
}

void ShopPopup::onEnable() {
  PlayerInfo& profile = PlayerInfo::Instance();
  // The ids are kept so that onDisable can remove exactly these two listeners. The lambdas capture
  // `this`, so they must not stay registered once the popup is gone. The value passed in is
  // ignored, as refreshBalance reads both balances again.
  _diamondListener = profile.diamondDelegate.add([this](int) { refreshBalance(); });
  _goldListener = profile.goldDelegate.add([this](std::int64_t) { refreshBalance(); });
  // The balances may have changed while the popup was disabled and not listening.
  refreshBalance();
  if (_specialPrice != nullptr) {
    _specialPrice->setText(InappManager::Instance().GetPrice(ConstantData::INAPP_PIDS[ConstantData::INAPP_PACK_30000]));
  }
  // A fixed panel is shown on enabling, without waiting for an extra value; the tabbed shop gets
  // its tab from setExtraValue.
  if (_fixedPanel >= 0) setTapSprite(_fixedPanel);
}

void ShopPopup::onDisable() {
  PlayerInfo::Instance().diamondDelegate.remove(_diamondListener);
  PlayerInfo::Instance().goldDelegate.remove(_goldListener);
}

void ShopPopup::refreshBalance() {
  const PlayerInfo& profile = PlayerInfo::Instance();
  if (_goldText != nullptr) _goldText->setText(Utils::getLongNumberUnit(profile.gold()));
  if (_diamondText != nullptr) _diamondText->setText(Utils::getCommaNum(profile.diamond()));
}

// A fixed panel wins over the value passed in: with _fixedPanel 1 and a value of 0, panel 1 is
// shown.
void ShopPopup::setExtraValue(int extraValue) { setTapSprite(_fixedPanel >= 0 ? _fixedPanel : extraValue); }

void ShopPopup::setTapSprite(int v) {
  // Stored as given, so selectedTab() can also return a value outside 0 to 3.
  _selected = v;
  for (int i = 0; i < TAB_COUNT; ++i) {
    const bool on = i == v;
    if (_panels[i] != nullptr) _panels[i]->setActive(on);
    if (_tabImages[i] != nullptr) {
      // Both sprite names default to the same pill, so unless the template sets them apart, the
      // colours alone mark the chosen tab.
      _tabImages[i]->setSprite(on ? _sprTapOn : _sprTapOff);
      _tabImages[i]->color = on ? UiTheme::ACCENT : UiTheme::PANEL_INSET;
    }
    if (_tabIcons[i] != nullptr) _tabIcons[i]->color = on ? UiTheme::TEXT_ON_DARK : UiTheme::TEXT_MUTED;
    if (_tabLabels[i] != nullptr) _tabLabels[i]->color = on ? UiTheme::TEXT_ON_DARK : UiTheme::TEXT_MUTED;
  }
}

void ShopPopup::showDiamond() {
  playButtonSound();
  setTapSprite(0);
}
void ShopPopup::showGold() {
  playButtonSound();
  setTapSprite(1);
}
void ShopPopup::showBall() {
  playButtonSound();
  setTapSprite(2);
}
void ShopPopup::showItem() {
  playButtonSound();
  setTapSprite(3);
}

void ShopPopup::showSpecialPopup() {
  playButtonSound();
  if (_specialPopup != nullptr) _specialPopup->setActive(true);
}

void ShopPopup::closeSpecialPopup() {
  playButtonSound();
  if (_specialPopup != nullptr) _specialPopup->setActive(false);
}

void ShopPopup::buySpecial() {
  // This also plays the button sound, which is why buySpecial plays none of its own.
  closeSpecialPopup();
  InappManager::Instance().Purchase(ConstantData::INAPP_PIDS[ConstantData::INAPP_PACK_30000]);
}

// Goes back one layer at a time: with the offer open the first press only hides it, and the next
// one closes the shop. Either way the key is reported as handled.
bool ShopPopup::backkey() {
  if (_specialPopup != nullptr && _specialPopup->activeSelf()) {
    _specialPopup->setActive(false);
    return true;
  }
  close();
  return true;
}
