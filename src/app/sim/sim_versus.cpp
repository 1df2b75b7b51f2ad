// bowling-sim versus: plays one whole versus match headless against whoever is in the
// room of the relay: hosts it (--host CODE) or joins it (--join CODE), throws its own
// balls on the physics lane and re-enacts the opponent's from their throw records.
// Prints the match JSON of `bowling-sim match` with the opponent, whether the computer
// had to take over, the stake and the payout. Exit 0 when the match ended, 1 when the
// relay cannot be reached or refuses the room (one line on stderr), 2 for bad arguments.
#include <chrono>
#include <thread>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lane/scene/auto_bowler.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "match/headless/headless_popups.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/host/desktop_host.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "sim/match_report.h"
#include "sim/sim_command.h"
#include "sim/versus_options.h"
#include "stage/map_tools.h"
#include "versus/headless_versus_popups.h"
#include "versus/multi_timer.h"
#include "versus/versus_exchange.h"

namespace {

/// Exit status when the relay cannot be reached or refuses the room.
constexpr int kNoMatch = 1;
/// Milliseconds a frame may wait on the network while the match waits for the other side.
constexpr int kIdleWaitMs = 2;
/// A match that runs longer than this in game time is stuck; the run stops there.
constexpr double kLongestMatchSeconds = 6 * 3600.0;

int noMatch(const std::string& why) {
  std::fprintf(stderr, "bowling-sim: %s\n", why.c_str());
  return kNoMatch;
}

struct VersusScene {
  PhysicsMatch physics;
  VersusExchange* exchange = nullptr;
  HeadlessVersusPopups* popups = nullptr;
  MultiTimer* timer = nullptr;
};

/// Waits for the relay's match start; false (and `why`) when there will be none.
bool waitForGamestart(DesktopHost& host, const bool& started, int waitSeconds, std::string& why) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
  while (!started) {
    Adapter::Instance().pumpHost();
    host.versus().pump(Adapter::Instance(), 10);
    if (!host.versus().failure().empty()) {
      why = host.versus().failure();
      return false;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      why = "nobody joined within " + std::to_string(waitSeconds) + " s";
      return false;
    }
  }
  return true;
}

/// The match waits for the other side: the start handshake, or the opponent's record.
bool isWaitingForOpponent(const VersusScene& versus) {
  const GameManager& manager = GameManager::Instance();
  const MultiStartFlow* start = versus.popups->startFlow();
  if (start != nullptr && start->phase() == MultiStartFlow::Phase::WAITING_FOR_OTHER) return true;
  const Game& game = *versus.physics.game;
  const MatchBall* ball = game.parts().ball;
  return game.currentPlayer == ConstantData::PLAYER_MULTI && !manager.isComputer && ball != nullptr &&
         ball->ballStatus() == BallStatus::STAND_BY && !ball->hasBezierData();
}

int runVersus(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<VersusOptions> parsed = parseVersusOptions(args, error);
  if (!parsed) return SimCommand::usageError(error);
  const VersusOptions& options = *parsed;
  if (!options.dataDir.empty() && !DataFolder::configure(options.dataDir)) {
    return SimCommand::usageError("cannot use the data folder '" + options.dataDir + "'");
  }
  PhysicsMatchOptions physicsOptions;
  if (!options.throws.empty()) {
    auto throws = ThrowGesture::parseList(options.throws, error);
    if (!throws) return SimCommand::usageError(error);
    physicsOptions.throws = std::move(*throws);
  }

  // Only the outcome of the connection speaks until the match runs.
  Log::setLevel(Log::Level::ERROR);
  const auto wallStart = std::chrono::steady_clock::now();
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.load();
  if (profile.gold() < options.stake) {
    return SimCommand::usageError("the stake " + std::to_string(options.stake) + " is more than the " +
                                  std::to_string(profile.gold()) + " chips of this profile");
  }
  const std::int64_t chipsBefore = profile.gold();
  Random::global().seed(options.seed);
  GameManager& manager = GameManager::Instance();
  manager.resetForNewRun();
  manager.bettingPrice = options.stake;

  DesktopHost host;
  HostBridge::install(&host);
  Adapter& adapter = Adapter::Instance();
  adapter.attachToHost();
  bool started = false;
  adapter.setSceneChanger([&started](const std::string& scene) { started = started || scene == ConstantData::SCENE_GAME; });
  host.versus().setRelay(options.relay);
  (options.hosting ? host.versus().setHostCode(options.code) : host.versus().setJoinCode(options.code));
  adapter.send(options.hosting ? MESSAGE::SHOW_INVITE : MESSAGE::SHOW_INVITATION, manager.myMultiInfo());
  std::string why;
  if (!waitForGamestart(host, started, options.waitSeconds, why)) {
    HostBridge::install(nullptr);
    return noMatch(why);
  }
  Log::setLevel(Log::Level::WARNING);

  Engine engine;
  VersusScene versus;
  engine.scenes().registerScene(ConstantData::SCENE_GAME, [&](Scene& scene) {
    // The turn timer ends a turn nobody throws in (a --throws list that ran out).
    versus.timer = &scene.createObject("MultiTimer").addComponent<MultiTimer>([&versus] {
      if (versus.physics.game != nullptr) versus.physics.game->skipRound();
    });
    physicsOptions.turnTimer = versus.timer;
    MapTools& mapTools = MapTools::createInScene(scene);
    physicsOptions.stageBuilder = &mapTools;
    versus.physics = buildPhysicsMatchScene(scene, physicsOptions);
    Game& game = *versus.physics.game;
    mapTools.setGame(&game);
    versus.exchange = &scene.createObject("VersusExchange").addComponent<VersusExchange>(game);
    versus.popups = &scene.createObject("VersusPopups").addComponent<HeadlessVersusPopups>(game, *versus.physics.popups);
    game.setVersusParts(versus.exchange, versus.popups);
  });
  engine.scenes().loadSceneNow(ConstantData::SCENE_GAME);
  Game& game = *versus.physics.game;
  std::vector<SideReport> sides = sideReports(GameManager::GameModeType::MULTI);
  recordBallNames(game, sides);

  bool ended = false;
  const auto matchStart = std::chrono::steady_clock::now();
  while (Time::time() < kLongestMatchSeconds) {
    engine.runFrame();
    if (options.pace > 0) {
      const auto due = matchStart + std::chrono::duration<double>(Time::time() / options.pace);
      std::this_thread::sleep_until(std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
    }
    adapter.pumpHost();
    if (versus.physics.popups->finished()) {
      ended = true;
      break;
    }
    // When the scripted throws run out the player has walked away: the turn timer loses
    // each remaining ball after its 20 s, as it would in the game, and the match ends.
    if (isWaitingForOpponent(versus)) host.versus().pump(adapter, kIdleWaitMs);
  }
  const bool opponentMissing = versus.exchange->hasComputerTakenOver();
  adapter.send(MESSAGE::LEFT_ROOM);
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();

  nlohmann::ordered_json out = matchJson(game, sides, GameManager::GameModeType::MULTI, ended,
                                         versus.physics.popups->endPopup(), wallMs);
  out["opponent"] = {{"name", manager.enemyName()}, {"nation", manager.enemyNational}, {"ball", manager.enemyBallType()}};
  out["opponentMissing"] = opponentMissing;
  out["stake"] = options.stake;
  out["payout"] = versus.popups->result().payout();
  out["chipsBefore"] = chipsBefore;
  out["chipsAfter"] = profile.gold();
  out["droppedRecords"] = versus.exchange->droppedRecords();
  if (options.json) {
    std::cout << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else {
    std::printf("versus %s room %s against '%s': %d to %d, %s%s; stake %lld, payout %lld\n",
                options.hosting ? "hosting" : "joining", options.code.c_str(), manager.enemyName().c_str(),
                game.getTotalScore(ConstantData::PLAYER_1), game.getTotalScore(ConstantData::PLAYER_MULTI),
                manager.isWin > 0 ? "win" : (manager.isWin < 0 ? "lose" : "draw"),
                opponentMissing ? " (the computer finished for the opponent)" : "",
                static_cast<long long>(options.stake), static_cast<long long>(versus.popups->result().payout()));
  }
  HostBridge::install(nullptr);
  return 0;
}

const SimCommand::Registrar registrar(
    "versus", "plays a versus match through a relay: --relay HOST:PORT (--host CODE | --join CODE)", runVersus);

}  // namespace
