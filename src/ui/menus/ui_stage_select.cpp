/*
 * Runs the stage select. awake() reads the row width from the template and binds the recycling
 * list, onEnable() sets the list up for the full number of stages and writes the star total, and
 * lateUpdate() renames the bonus buttons after the list has renumbered its rows. Without the
 * content, the viewport or the template there is no list: _scroll stays null and the rest of the
 * screen still works. Leaving goes through gotoMain() alone, which asks for an advert and changes
 * the scene after a short wait.
 */
#include "ui/menus/ui_stage_select.h"

#include <charconv>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_template.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/utils.h"
#include "ui/framework/button_index_manager.h"
#include "ui/framework/button_manager.h"
#include "ui/framework/scroll_controller.h"
#include "ui/framework/scroll_list_binding.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/menu_text.h"
#include "ui/menus/stage_button_art.h"

namespace {
// Seconds between asking for the advert and changing the scene.
constexpr float GOTO_MAIN_DELAY = 0.4f;
}  // namespace

void UIStageSelect::awake() {
  StageButtonArt::registerAll();
  UIManager::Instance().registScreen(ConstantData::UI_STAGESELECT, this);
  const UiTemplate* source = sourceTemplate();
  if (source != nullptr) {
    const std::string rows = source->value("rowCount", "4");
    int count = 0;
    const auto [end, error] = std::from_chars(rows.data(), rows.data() + rows.size(), count);
    // Only 1 to 10 buttons per row are accepted. Text such as "abc", "0" or "11" keeps the default
    // of 4, and from_chars() reports bad input without throwing.
    if (error == std::errc() && count > 0 && count <= 10) _rowCount = count;
  }
  _totalStarCount = part<Text>("totalStar/text");
  GameObject* content = element("content");
  auto* viewport = part<RectTransform>("viewport");
  if (content != nullptr && viewport != nullptr && source != nullptr) {
    ScrollListNames names;
    // The list builds its button names from this, "stage/12" for instance; nameBonusEntries() then
    // replaces those of the bonus stages.
    names.button = "stage";
    const UiTemplateNode* row = ScrollListBinding::findNode(source->root, names.row);
    _scroll = &ScrollListBinding::bind(*content, *viewport, names, true, row);
    // Stage 1 at the bottom: the path climbs as the player goes on.
    _scroll->_isReverse = true;
  }
  onButton("showItemShop", [this] { showItemShop(); });
  onButton("showBallShop", [this] { showBallShop(); });
  onButton("showOption", [this] { showOption(); });
  onButton("gotoMain", [this] { gotoMain(); });
}

void UIStageSelect::onEnable() {
  _maxStage = ConstantData::MAX_STAGE;
  if (_scroll != nullptr) {
    _scroll->setScroll(_maxStage, _rowCount);
    // setScroll() has just numbered the rows, so the bonus names are put in at once instead of
    // waiting for lateUpdate().
    nameBonusEntries();
  }
  setTotalStar();
}

void UIStageSelect::update() {
  // The star total is filled in, so it follows a language switched in the settings.
  if (_seenLanguage != MenuText::languageRevision()) setTotalStar();
}

void UIStageSelect::lateUpdate() {
  if (_scroll == nullptr) return;
  // The first index and the number of rows together tell whether the list has changed since the
  // last naming. If both are the same, the names still hold and the walk over all buttons is
  // saved.
  if (_namedAtIndex == _scroll->_applyIndex && _namedAtRows == static_cast<int>(_scroll->_indexManager.size())) return;
  nameBonusEntries();
}

// Needs _scroll to be set; both callers check it. The index and row count are stored here, so each
// naming also resets the comparison in lateUpdate().
void UIStageSelect::nameBonusEntries() {
  _namedAtIndex = _scroll->_applyIndex;
  _namedAtRows = static_cast<int>(_scroll->_indexManager.size());
  for (ButtonIndexManager* row : _scroll->_indexManager) {
    for (ButtonManager* button : row->_buttons) {
      if (button != nullptr && button->isBonus()) button->gameObject().setName("bonus/" + std::to_string(button->number()));
    }
  }
}

void UIStageSelect::setTotalStar() {
  // Stored before the null check: without the label, update() would otherwise call this on every
  // frame.
  _seenLanguage = MenuText::languageRevision();
  if (_totalStarCount == nullptr) return;
  _totalStarCount->setText(MenuText::format(872, {Utils::getCommaNum(PlayerInfo::Instance().totalStar()),
                                                  Utils::getCommaNum(ConstantData::MAX_STAGE * 3)}));
}

void UIStageSelect::showItemShop() {
  playButtonSound();
  // Both shops are the same popup; the argument picks the part to open, 3 here and 2 in
  // showBallShop().
  UIManager::Instance().showPopup(ConstantData::POPUP_SHOP, 3, true);
}

void UIStageSelect::showBallShop() {
  playButtonSound();
  UIManager::Instance().showPopup(ConstantData::POPUP_SHOP, 2, true);
}

void UIStageSelect::showOption() {
  playButtonSound();
  UIManager::Instance().showPopup(ConstantData::POPUP_SETTING, 0, true);
}

void UIStageSelect::gotoMain() {
  playButtonSound();
  // One way out: a second tap during the wait does not ask for a second advert.
  if (_leaving) return;
  // Nothing in this class clears the flag again, as the scene change ends the screen.
  _leaving = true;
  Adapter::Instance().send(MESSAGE::SHOW_ADMOB_INTER);
  startRoutine(gotoMainAfterAd());
}

// The change comes 0.4 s after the request whether or not an advert appears, since no answer is
// waited for.
Routine UIStageSelect::gotoMainAfterAd() {
  co_await WaitForSeconds{GOTO_MAIN_DELAY};
  UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
}

// Takes the same way as the button, so the sound, the advert and the guard against a second tap
// apply here too.
bool UIStageSelect::backkey() {
  gotoMain();
  return true;
}
