/*
 * Routes the versus start popup to the UI manager and hands other requests on with their arguments
 * unchanged.
 */
#include "ui/versus/versus_match_popups.h"

#include "profile/constant_data.h"
#include "ui/framework/ui_manager.h"

void VersusMatchPopups::showPopup(const std::string& name, int param, bool swap) {
  if (name == ConstantData::POPUP_MULTI_START) {
    UIManager::Instance().showPopup(name, param, swap);
    return;
  }
  _others.showPopup(name, param, swap);
}
