#include "ui/practice/practice_screens.h"

#include <functional>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/game_scenes.h"
#include "ui/practice/practice_panel.h"
#include "ui/practice/ui_practice_select.h"

namespace PracticeScreens {

namespace {
/// The match scenes' screen hook: the in-game screen first, then the panel beside it.
struct PanelAfterScreen {
  std::function<void(Scene&)> inGameScreen;
  void operator()(Scene& scene) const {
    if (inGameScreen) inGameScreen(scene);
    PracticePanel::install(scene);
  }
};

bool gPickerWanted = false;
SceneManager* gWatchedScenes = nullptr;

void openPickerIfWanted(const std::string& scene) {
  if (!gPickerWanted || scene != ConstantData::SCENE_MAIN) return;
  gPickerWanted = false;
  UIManager::Instance().showScreen(ConstantData::UI_PRACTICE, 0);
}
}  // namespace

void registerAll() {
  UIManager::registerClass("UIPracticeSelect", [](GameObject& object) -> UIScreen& {
    return object.addComponent<UIPracticeSelect>();
  });
  UIManager::registerClass("PracticePanel", [](GameObject& object) -> UIScreen& {
    return object.addComponent<PracticePanel>();
  });
  if (GameScenes::matchScreen.target<PanelAfterScreen>() == nullptr) {
    GameScenes::matchScreen = PanelAfterScreen{GameScenes::matchScreen};
  }
}

void returnToPicker() {
  if (Engine::hasCurrent() && gWatchedScenes != &Engine::current().scenes()) {
    gWatchedScenes = &Engine::current().scenes();
    gWatchedScenes->sceneLoaded.add(openPickerIfWanted);
  }
  gPickerWanted = true;
  UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
}

}  // namespace PracticeScreens
