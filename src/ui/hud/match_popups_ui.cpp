#include "ui/hud/match_popups_ui.h"

#include "platform/ui/ui_builder.h"
#include "profile/game_manager.h"
#include "ui/framework/ui_manager.h"

void MatchPopupsUi::showPopup(const std::string& name, int param, bool swap) {
  // A versus match's popups are its own (start, result): they go to the versus side.
  if (GameManager::Instance().gameMode == GameManager::GameModeType::MULTI && _fallback != nullptr) {
    _fallback->showPopup(name, param, swap);
    return;
  }
  std::string error;
  const bool hasTemplate = UiTemplates::load("Prefab/Popup/" + name, error) != nullptr;
  if (!hasTemplate && _fallback != nullptr) {
    _fallback->showPopup(name, param, swap);
    return;
  }
  UIManager::Instance().showPopup(name, param, swap);
}
