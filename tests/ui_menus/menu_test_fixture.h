// The game's scenes running headless from the start-up, with a host that records what the
// menus send and the log captured.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../services/test_doubles.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/input/scripted_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "services/agree_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/game_scenes.h"
#include "ui/menus/ui_main.h"

// Drives the real menus without a window: tests press buttons by name and read the outcome from
// the UI manager, the profile or the scene tree. SetUp wipes the profile, run state, agreement and
// saved files, then installs the recording host and the log sink and registers the scenes. No
// scene is loaded at that point, so openMenu or another scene load has to come before tap or
// element, which both search the active scene's Canvas.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerInfo::Instance().resetToFresh();
    GameManager::Instance().resetForNewRun();
    AgreeManager::resetForTests();
    for (const char* file : {AgreeManager::AGREED_FILE, "/temp_stage.dat", "/temp_offline.dat"}) DataFolder::remove(file);
    Application::reset();
    HostBridge::install(&host);
    // The sink captures this fixture, so TearDown clears it before the fixture is gone.
    Log::setSink([this](Log::Level level, std::string_view message) {
      if (level >= Log::Level::WARNING) logged.emplace_back(message);
    });
    input = std::make_unique<ScriptedInputSource>(engine);
    GameScenes::registerAll(engine.scenes(), nullptr);
  }
  void TearDown() override {
    Log::setSink(nullptr);
    HostBridge::install(nullptr);
  }

  /// The main menu as a returning player meets it (terms agreed, today's reward taken).
  void openMenu() {
    AgreeManager::setAgreed();
    PlayerInfo::Instance().setAttendanceDay(UIMain::todayAttendanceDay());
    engine.scenes().loadSceneNow("MainScene");
    engine.runFrame();
  }

  /// Clicks the front-most shown button `name`.
  void tap(const std::string& name) {
    GameObject* found = nullptr;
    // The loop does not stop at a match, so the last shown candidate wins; hidden copies and
    // elements without a Button are passed over.
    for (GameObject* candidate : UiBuilder::findAll(*engine.activeScene().find("Canvas"), name)) {
      if (candidate->activeInHierarchy() && candidate->getComponent<Button>() != nullptr) found = candidate;
    }
    ASSERT_NE(found, nullptr) << name;
    found->getComponent<Button>()->click();
  }
  UIManager& manager() { return UIManager::Instance(); }
  std::string topPopup() {
    UIScreen* top = manager().topPopup();
    return top != nullptr ? top->gameObject().name() : "none";
  }
  GameObject* element(const std::string& name) { return UiBuilder::find(*engine.activeScene().find("Canvas"), name); }

  RecordingHost host;
  Engine engine;
  // Declared after engine so that it is destroyed first, while the engine it was built on still
  // exists.
  std::unique_ptr<ScriptedInputSource> input;
  std::vector<std::string> logged;
};
