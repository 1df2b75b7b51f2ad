// A match played on the real physics lane, for the scene tests: autoplay or scripted
// hand throws, with a hash of everything a match decides.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "match/headless/headless_run.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "lane/scene/auto_bowler.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "match/headless/headless_popups.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/resources/data_folder.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

class PhysicsMatchRun {
 public:
  explicit PhysicsMatchRun(GameManager::GameModeType mode, std::vector<ThrowGesture> throws = {}, int frames = 0,
                           std::uint64_t seed = 7) {
    // Each run starts fresh: no resume snapshot of an earlier run in this process.
    DataFolder::remove(ConstantData::TEMP_STAGE_FILE);
    DataFolder::remove(ConstantData::TEMP_OFFLINE_FILE);
    HeadlessRunSetup setup;
    setup.mode = mode;
    setup.seed = seed;
    prepareHeadlessRun(setup);
    PhysicsMatchOptions options;
    options.throws = std::move(throws);
    options.frames = frames;
    match = buildPhysicsMatchScene(engine.activeScene(), options);
    match.game->ballCounted.add([this](int player) {
      throwers.push_back(player);
      names.push_back(match.game->lastSplitState());
      gutterBalls.push_back(match.ball->isGutter());
    });
  }

  /// Plays until the match is over or the scripted throws run out (at most `seconds`).
  void play(double seconds = 3600.0) {
    while (!match.popups->finished() && Time::time() < seconds) {
      engine.runFrame();
      if (match.bowler->isOutOfThrows() && !match.game->isOrganizing()) break;
    }
  }

  Game& game() { return *match.game; }

  /// Every counted ball, the names, and where the ball and every pin came to rest.
  std::uint64_t hash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
      h ^= v;
      h *= 1099511628211ull;
    };
    auto mixFloat = [&](float f) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &f, sizeof bits);
      mix(bits);
    };
    for (const auto* list : {&match.game->myScore(), &match.game->enemyScore()}) {
      for (const Score& s : *list) {
        mix(static_cast<std::uint64_t>(s.pinCount));
        mix(static_cast<std::uint64_t>(s.frame));
      }
    }
    for (SPLIT_TYPE name : names) mix(static_cast<std::uint64_t>(name));
    const Vector3 ball = match.ball->transform().position();
    mixFloat(ball.x);
    mixFloat(ball.y);
    mixFloat(ball.z);
    for (const PinControl* rack : match.racks) {
      for (const Pin* pin : rack->_pins) {
        const Vector3 p = pin->transform().position();
        mixFloat(p.x);
        mixFloat(p.y);
        mixFloat(p.z);
      }
    }
    return h;
  }

  Engine engine;
  PhysicsMatch match;
  std::vector<int> throwers;
  std::vector<SPLIT_TYPE> names;
  std::vector<bool> gutterBalls;
};
