/*
 * Keeps two balance counters in step with the profile and opens the matching shop on a tap. For
 * each, attach() adds the component to an existing element, hands it its text and hooks the click;
 * from then on onEnable() and onDisable() bracket the time it listens for balance changes. The two
 * classes work alike but differ in number format and target popup.
 */
#include "ui/menus/currency_button.h"

#include "content/sound/game_sounds.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"

namespace {
/// The shop's chip and diamond tabs.
constexpr int TAB_DIAMOND = 0;
// The number is passed to the shop popup as its extra value, so it must match the shop's own tab
// order.
constexpr int TAB_GOLD = 1;

// Uses the Button already on the counter and adds one only when there is none, so a plain element
// can be made tappable too.
Button& buttonOf(GameObject& counter) {
  Button* button = counter.getComponent<Button>();
  return button != nullptr ? *button : counter.addComponent<Button>();
}
}  // namespace

ChipButton& ChipButton::attach(GameObject& counter, Text* text, bool isIngameButton) {
  ChipButton& chips = counter.addComponent<ChipButton>();
  chips._chip = text;
  chips._isIngameButton = isIngameButton;
  chips._soundButton = AudioClips::get(SoundNames::BUTTON_CLICK);
  buttonOf(counter).onClick.add([&chips] { chips.showChipShop(); });
  // The text is only assigned after addComponent() has returned, so the balance is written here
  // once more and does not wait for the next change.
  chips.refresh(PlayerInfo::Instance().gold());
  return chips;
}

void ChipButton::onEnable() {
  _listener = PlayerInfo::Instance().goldDelegate.add([this](std::int64_t chips) { refresh(chips); });
  // Catches up with changes made while the counter was disabled and not listening.
  refresh(PlayerInfo::Instance().gold());
}

void ChipButton::onDisable() { PlayerInfo::Instance().goldDelegate.remove(_listener); }

void ChipButton::refresh(std::int64_t chips) {
  // Chips are shown in a shortened form with a unit, whereas diamonds below are written in full
  // with separators.
  if (_chip != nullptr) _chip->setText(Utils::getLongNumberUnit(chips));
}

void ChipButton::showChipShop() {
  SoundManager::PlaySound(_soundButton, 1.0f);
  // In a match the popup sells chips only, so it gets 0 and no tab; on a menu the shared shop is
  // told to open at its chip tab.
  if (_isIngameButton) UIManager::Instance().showPopup(ConstantData::POPUP_SHOP_GOLD, 0, true);
  else UIManager::Instance().showPopup(ConstantData::POPUP_SHOP, TAB_GOLD, true);
}

DiamondButton& DiamondButton::attach(GameObject& counter, Text* text, bool isIngameButton) {
  DiamondButton& diamonds = counter.addComponent<DiamondButton>();
  diamonds._diamondText = text;
  diamonds._isIngameButton = isIngameButton;
  diamonds._soundButton = AudioClips::get(SoundNames::BUTTON_CLICK);
  buttonOf(counter).onClick.add([&diamonds] { diamonds.showDiamondShop(); });
  diamonds.refresh(PlayerInfo::Instance().diamond());
  return diamonds;
}

void DiamondButton::onEnable() {
  _listener = PlayerInfo::Instance().diamondDelegate.add([this](int diamonds) { refresh(diamonds); });
  refresh(PlayerInfo::Instance().diamond());
}

void DiamondButton::onDisable() { PlayerInfo::Instance().diamondDelegate.remove(_listener); }

void DiamondButton::refresh(int diamonds) {
  if (_diamondText != nullptr) _diamondText->setText(Utils::getCommaNum(diamonds));
}

void DiamondButton::showDiamondShop() {
  SoundManager::PlaySound(_soundButton, 1.0f);
  // Both popups can take the same extra value, since TAB_DIAMOND is 0, the value the in-game chip
  // popup gets as well.
  UIManager::Instance().showPopup(_isIngameButton ? ConstantData::POPUP_SHOP_DIAMOND : ConstantData::POPUP_SHOP, TAB_DIAMOND, true);
}
