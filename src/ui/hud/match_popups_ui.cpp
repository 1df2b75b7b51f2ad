/*
 * Checks whether the popup's template loads: without one the fallback gets the call, and without a
 * fallback the manager gets it anyway.
 */
#include "ui/hud/match_popups_ui.h"

#include "platform/ui/ui_builder.h"
#include "ui/framework/ui_manager.h"

void MatchPopupsUi::showPopup(const std::string& name, int param, bool swap) {
  std::string error;
  const bool hasTemplate = UiTemplates::load("Prefab/Popup/" + name, error) != nullptr;
  if (!hasTemplate && _fallback != nullptr) {
    _fallback->showPopup(name, param, swap);
    return;
  }
  UIManager::Instance().showPopup(name, param, swap);
}
