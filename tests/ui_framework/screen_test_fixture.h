// A running engine with one scene holding the UI root, the game's screen classes bound,
// a scripted input and the log captured: what the screen manager's tests stand on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/input/scripted_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "profile/player_info.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/menu_screens.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerInfo::Instance().resetToFresh();
    Log::setSink([this](Log::Level level, std::string_view message) {
      if (level >= Log::Level::WARNING) logged.emplace_back(message);
    });
    MenuScreens::registerAll();
    input = std::make_unique<ScriptedInputSource>(engine);
    for (const char* name : {"First", "Second"}) {
      engine.scenes().registerScene(name, [](Scene& scene) { UiRoot::build(scene); });
    }
    engine.scenes().loadSceneNow("First");
  }
  void TearDown() override {
    MenuScreens::registerAll();
    Log::setSink(nullptr);
  }
  UIManager& manager() { return UIManager::Instance(); }

  Engine engine;
  std::unique_ptr<ScriptedInputSource> input;
  std::vector<std::string> logged;
};
