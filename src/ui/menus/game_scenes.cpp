/*
 * Registers a builder for each scene name; the builders run later, when a scene is loaded. Screen
 * classes, text binding and the pause entry are set up first, so that they are in place by the
 * time a builder needs them. Menu scenes get their root screen from a template, while both match
 * scenes share one builder that stacks lane, UI root, input, match screen and versus overlay in
 * that order.
 */
#include "ui/menus/game_scenes.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "profile/constant_data.h"
#include "services/adapter.h"
#include "ui/framework/ui_input_bridge.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_root.h"
#include "ui/framework/ui_screen.h"
#include "ui/framework/ui_text_binding.h"
#include "ui/menus/initialize.h"
#include "ui/menus/match_pause_entry.h"
#include "ui/menus/menu_screens.h"
#include "ui/versus/versus_overlay.h"

namespace {

/// A scene whose root screen comes from a template and registers under `screenName`
/// (screens that do not register themselves are registered here).
void buildMenuScene(Scene& scene, const char* screenName) {
  UiRoot::build(scene);
  UiInputBridge::install();
  UIManager& manager = UIManager::Instance();
  UIScreen* screen = manager.instantiate(screenName, false);
  // The look-up comes after instantiate(), so a screen that registered itself while being created
  // is not registered a second time.
  if (screen != nullptr && manager.find(screenName) == nullptr) manager.registScreen(screenName, screen);
}

}  // namespace

void GameScenes::registerAll(SceneManager& scenes, MatchBuilder buildMatch) {
  MenuScreens::registerAll();
  UiTextBinding::install();
  MatchPauseEntry::install();
  // The host's match start (gamestart, a quick match) changes the scene here.
  Adapter::Instance().setSceneChanger([](const std::string& scene) { UIManager::Instance().changeScene(scene); });
  scenes.registerScene(SCENE_LOGO, [](Scene& scene) {
    buildMenuScene(scene, UI_LOGO);
    scene.createObject("Initialize").addComponent<Initialize>();
  });
  scenes.registerScene(ConstantData::SCENE_MAIN, [](Scene& scene) { buildMenuScene(scene, ConstantData::UI_MAINMENU); });
  scenes.registerScene(ConstantData::SCENE_STAGE, [](Scene& scene) {
    // Without a registered stage select class the scene still gets its UI root, but no screen and
    // no input bridge.
    if (UIManager::hasClass("UIStageSelect")) buildMenuScene(scene, ConstantData::UI_STAGESELECT);
    else UiRoot::build(scene);
  });
  for (const char* name : {ConstantData::SCENE_GAME, ConstantData::SCENE_BONUS}) {
    // The match builder is copied into the lambda because it is used long after registerAll() has
    // returned. matchScreen is static and is read when the scene is built, so it may be set after
    // registration.
    scenes.registerScene(name, [buildMatch](Scene& scene) {
      if (buildMatch) buildMatch(scene);
      UiRoot::build(scene);
      UiInputBridge::install();
      if (matchScreen) matchScreen(scene);
      VersusOverlay::install(scene);
    });
  }
}
