// A headless match played from a roll script, for the match tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/headless/headless_run.h"
#include "match/game.h"
#include "match/headless/headless_cameras.h"
#include "match/headless/headless_match_scene.h"
#include "match/headless/headless_popups.h"
#include "match/headless/headless_screen.h"
#include "match/headless/scripted_ball.h"
#include <unistd.h>

#include <filesystem>

#include "platform/core/random.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

// Builds a match from a string of rolls and runs engine frames until a stop condition holds, so
// that a test can then look at the game, ball, screen, popups and cameras. The constructor settles
// the data folder, prepares the run, parses the rolls and builds the match in the engine's active
// scene, in that order. Each counted ball adds one entry to throwers and one to names, so the same
// index in both describes the same ball.
struct MatchSetup {
  GameManager::GameModeType mode = GameManager::GameModeType::STAGE;
  bool bonusStage = false;
  int level = 5;  // past the tutorial stages
  int startPlayer = 1;
  int frames = 0;
  int continues = 0;
  bool autoTap = true;
  MatchStageBuilder* stageBuilder = nullptr;
  MatchTurnTimer* turnTimer = nullptr;
};

class MatchRun {
 public:
  MatchRun(const std::string& rolls, const MatchSetup& setup = {}, bool keepDataFolder = false) {
    // A test that has already written a snapshot passes true here; a fresh folder would hide that
    // file from the match.
    if (!keepDataFolder) useFreshDataFolder();
    prepareHeadlessRun(HeadlessRunSetup{setup.mode, setup.bonusStage, setup.level, setup.startPlayer, 7});
    std::string error;
    _script = std::make_unique<RollScript>(*RollScript::parse(rolls, error));
    HeadlessMatchOptions options;
    options.continuesToBuy = setup.continues;
    options.frames = setup.frames;
    options.autoTap = setup.autoTap;
    options.stageBuilder = setup.stageBuilder;
    options.turnTimer = setup.turnTimer;
    _match = buildHeadlessMatch(engine.activeScene(), *_script, options);
    // The listener captures this, so the object must stay at one address while the match lives.
    game().ballCounted.add([this](int player) {
      throwers.push_back(player);
      names.push_back(game().lastSplitState());
    });
  }

  /// Plays until the match is over (nothing more to buy) or the script runs dry.
  MatchRun& play(double maxSeconds = 3600.0) {
    const double end = Time::time() + maxSeconds;
    while (Time::time() < end) {
      engine.runFrame();
      if (_match.popups->finished()) break;
      // Running out of rolls is not enough to stop: the ball must also be back in STAND_BY and the
      // game done organizing, so the frames that follow the last roll still run.
      if (ball().isOutOfRolls() && ball().ballStatus() == BallStatus::STAND_BY && !game().isOrganizing()) break;
      if (!ball().error().empty()) break;
    }
    return *this;
  }

  /// Plays until `done` says so.
  template <typename Done>
  MatchRun& playUntil(Done done, double maxSeconds = 600.0) {
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    const double end = Time::time() + maxSeconds;
    while (Time::time() < end && !done()) engine.runFrame();
    return *this;
  }

  Game& game() { return *_match.game; }
  ScriptedBall& ball() { return *_match.ball; }
  HeadlessScreen& screen() { return *_match.screen; }
  HeadlessPopups& popups() { return *_match.popups; }
  HeadlessCameras& cameras() { return *_match.cameras; }
  int rollsLeft() const { return _script->remaining(); }

  Engine engine;
  std::vector<int> throwers;
  std::vector<SPLIT_TYPE> names;

 /// Each match of a test starts with an empty data folder of its own (no snapshot, no profile).
  static void useFreshDataFolder() {
    // The process id keeps test processes apart, the counter the matches within one process.
    static int counter = 0;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("bowling-match-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    DataFolder::configure(folder.string());
  }

 private:
  // Declared before _match, so it is destroyed after it: the match was built on a reference to
  // this script.
  std::unique_ptr<RollScript> _script;
  HeadlessMatch _match;
};
