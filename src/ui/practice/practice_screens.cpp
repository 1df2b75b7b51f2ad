/*
 * Makes the two practice screens known to the UI manager and carries the player from a practice
 * match back to the leave picker. registerAll wraps the hook that builds a match scene's screen,
 * so the panel goes in after whatever that hook built before. returnToPicker first hangs a
 * listener on the scene manager and only then changes the scene.
 */
#include "ui/practice/practice_screens.h"

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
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

}  // namespace

void registerAll() {
  UIManager::registerClass("UIPracticeSelect", [](GameObject& object) -> UIScreen& {
    return object.addComponent<UIPracticeSelect>();
  });
  UIManager::registerClass("PracticePanel", [](GameObject& object) -> UIScreen& {
    return object.addComponent<PracticePanel>();
  });
  // The type held by the hook tells whether it is wrapped already; wrapping twice would run the
  // install twice for one scene.
  if (GameScenes::matchScreen.target<PanelAfterScreen>() == nullptr) {
    GameScenes::matchScreen = PanelAfterScreen{GameScenes::matchScreen};
  }
}

void returnToPicker() {
  if (Engine::hasCurrent()) {
    // Once the menu stands, the picker goes on top of it; the listener then leaves.
    SceneManager& scenes = Engine::current().scenes();
    // The id exists only once add has returned, after the lambda was made, so both share a holder
    // that is filled in afterwards.
    auto listener = std::make_shared<Delegate<const std::string&>::Id>(0);
    *listener = scenes.sceneLoaded.add([&scenes, listener](const std::string& scene) {
      if (scene != ConstantData::SCENE_MAIN) return;
      scenes.sceneLoaded.remove(*listener);
      UIManager& manager = UIManager::Instance();
      const UIScreen* top = manager.topScreen();
      if (top == nullptr || top->gameObject().name() != ConstantData::UI_PRACTICE) {
        manager.showScreen(ConstantData::UI_PRACTICE, 0);
      }
    });
  }
  UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
}

}  // namespace PracticeScreens
