/*
 * Connects the stake buttons to a BettingChoice and draws its answers. Presses go to the choice,
 * and whether a stake is locked or enabled is asked of it, so nothing about chips is decided here.
 * awake must come first, because it creates the choice that the other methods use unchecked.
 */
#include "ui/versus/betting_popup.h"

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/named_rows.h"
#include "ui/versus/versus_look.h"

void BettingPopup::awake() {
  BettingChoice::Hooks hooks;
  hooks.playButtonSound = [this] { playButtonSound(); };
  hooks.openChoice = [](int type) { UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, type, false); };
  _choice = std::make_unique<BettingChoice>(std::vector<std::int64_t>(std::begin(STAKES), std::end(STAKES)), hooks);
  _txtTitle = part<Text>("panel/title");
  // One index serves as button name, place in _btnList and stake number. A row that is not found
  // still adds an entry with null parts, so the later ones keep their numbers.
  for (std::size_t i = 0; i < STAKE_COUNT; ++i) {
    const std::string name = "setBettingPrice/" + std::to_string(i);
    BettingButton entry;
    entry.button = NamedRows::onButton(gameObject(), name, [this, i] { setBettingPrice(i); });
    if (GameObject* row = NamedRows::find(gameObject(), name)) {
      entry.image = row->getComponent<Image>();
      entry.lock = UiBuilder::find(*row, "lock");
      entry.text = UiBuilder::findComponent<Text>(*row, "label");
    }
    _btnList.push_back(entry);
  }
  onButton("close", [this] { close(); });
}

void BettingPopup::onEnable() {
  _choice->onShown();
  if (_txtTitle != nullptr) {
    // A title supplied by the choice wins over the localized default.
    if (_choice->title()) _txtTitle->setText(*_choice->title());
    else _txtTitle->localizationId = "801";
  }
  refreshButtons();
}

void BettingPopup::update() {
  _choice->update();
  refreshButtons();
}

void BettingPopup::setBettingPrice(std::size_t index) {
  _choice->press(index);
  refreshButtons();
}

void BettingPopup::refreshButtons() {
  for (std::size_t i = 0; i < _btnList.size(); ++i) {
    const BettingButton& entry = _btnList[i];
    const bool locked = _choice->isLocked(i);
    if (entry.button != nullptr) entry.button->interactable = _choice->isEnabled(i);
    if (entry.image != nullptr) entry.image->color = locked ? VersusLook::LOCKED : VersusLook::STAKE;
    if (entry.lock != nullptr) entry.lock->setActive(locked);
    // This runs every frame, so the text is set only when it differs.
    if (entry.text != nullptr && entry.text->text != _choice->stakeText(i)) entry.text->setText(_choice->stakeText(i));
  }
}
