#include "ui/versus/versus_match_popups.h"

#include "profile/constant_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/versus/result_multi_manager.h"

void VersusMatchPopups::showPopup(const std::string& name, int param, bool swap) {
  UIManager& manager = UIManager::Instance();
  if (name == ConstantData::POPUP_MULTI_START) {
    manager.showPopup(name, param, swap);
    return;
  }
  _others.showPopup(name, param, swap);
  // The game-over popup, where there is one, opens the versus panel itself.
  if (name == ConstantData::POPUP_GAME_OVER && !UIManager::hasClass(ConstantData::POPUP_GAME_OVER)) {
    manager.showPopup(ResultMultiManager::NAME, 0, false);
  }
}
