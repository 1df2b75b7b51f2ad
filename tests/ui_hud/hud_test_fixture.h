// A match scene of the game with its real in-game screen, headless: the lane's physics,
// the stage builder, the UI root, and a host that records what the game sends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../services/test_doubles.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/input/scripted_input_source.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/ad_service.h"
#include "services/message.h"
#include "stage/map_tools.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"
#include "ui/hud/ingame_hud.h"
#include "ui/hud/ui_ingame.h"
#include "ui/menus/game_scenes.h"

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerInfo::Instance().resetToFresh();
    GameManager::Instance().resetForNewRun();
    for (const char* file : {ConstantData::TEMP_STAGE_FILE, ConstantData::TEMP_OFFLINE_FILE}) DataFolder::remove(file);
    Application::reset();
    HostBridge::install(&host);
    AdService::install(nullptr);
    Log::setSink([this](Log::Level level, std::string_view message) {
      if (level >= Log::Level::WARNING) logged.emplace_back(message);
    });
    input = std::make_unique<ScriptedInputSource>(engine);
    IngameHud::registerAll();
    GameScenes::registerAll(engine.scenes(), [this](Scene& scene) { buildMatch(scene); });
  }
  void TearDown() override {
    Log::setSink(nullptr);
    HostBridge::install(nullptr);
    AdService::install(nullptr);
  }

  void buildMatch(Scene& scene) {
    _match.reset();
    MapTools& map = MapTools::createInScene(scene);
    PhysicsMatchOptions options;
    options.stageBuilder = &map;
    _match = std::make_unique<PhysicsMatch>(buildPhysicsMatchScene(scene, options));
    map.setGame(_match->game);
    if (GameObject* bowler = scene.find("AutoBowler")) bowler->destroy();
  }

  /// A match of `mode` on `stage` (a bonus stage with `bonus`), run until its first ball
  /// may be thrown.
  void startMatch(GameManager::GameModeType mode, int stage = 3, bool bonus = false) {
    GameManager& manager = GameManager::Instance();
    manager.gameMode = mode;
    manager.isBonusStage = bonus;
    manager.isComputer = true;
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.level = stage;
    profile.setControlTouchTutorial(true);  // no forced tutorial past stage 2
    const bool wide = mode == GameManager::GameModeType::PIN_100 || bonus;
    engine.scenes().loadSceneNow(wide ? ConstantData::SCENE_BONUS : ConstantData::SCENE_GAME);
    engine.runFrame();
  }
  /// Runs frames until `done` holds (at most `seconds` of game time).
  template <typename Condition>
  bool runUntil(Condition done, double seconds = 30.0) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      engine.runFrame();
    }
    return done();
  }
  bool runUntilPlayable() {
    return runUntil([this] { return game() != nullptr && game()->isItemUseable() && hud()->uiState() == INGAME_UI_STAGE::BASE; });
  }

  Game* game() { return Game::Instance(); }
  UIIngame* hud() { return UIIngame::Instance(); }
  UIManager& manager() { return UIManager::Instance(); }
  std::string topPopup() {
    UIScreen* top = manager().topPopup();
    return top != nullptr ? top->gameObject().name() : "none";
  }
  /// Clicks the front-most shown button `name` (exact name: rows are "NAME/INDEX").
  void tap(const std::string& name) {
    Button* found = findButton(name);
    ASSERT_NE(found, nullptr) << name;
    found->click();
  }
  /// Whether a DATA payload of exactly these bytes went to the opponent.
  bool sentPayload(const std::vector<std::uint8_t>& bytes) {
    for (const SentCall& call : host.of(static_cast<int>(MESSAGE::DATA))) {
      if (call.bytes == bytes) return true;
    }
    return false;
  }
  Button* findButton(const std::string& name) {
    Button* found = nullptr;
    collect(*engine.activeScene().find("Canvas"), name, found);
    return found;
  }

  RecordingHost host;
  Engine engine;
  std::unique_ptr<ScriptedInputSource> input;
  std::vector<std::string> logged;

 private:
  static void collect(GameObject& node, const std::string& name, Button*& found) {
    if (node.name() == name && node.activeInHierarchy() && node.getComponent<Button>() != nullptr) {
      found = node.getComponent<Button>();
    }
    for (Transform* child : node.transform().children()) collect(child->gameObject(), name, found);
  }
  std::unique_ptr<PhysicsMatch> _match;
};
