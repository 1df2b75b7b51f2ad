// bowling-sim match: plays a whole match headless and prints its score board.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "match/frame_scoring.h"
#include "match/game.h"
#include "match/pin_state_naming.h"
#include "match/headless/headless_match_scene.h"
#include "match/headless/headless_popups.h"
#include "match/headless/scripted_ball.h"
#include "lane/scene/auto_bowler.h"
#include "lane/scene/physics_match_scene.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/background_saves.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "sim/match_options.h"
#include "sim/sim_command.h"
#include "stage/map_tools.h"

namespace {

using GameModeType = GameManager::GameModeType;

/// A match that runs longer than this in game time is stuck; the run stops there.
constexpr double kLongestMatchSeconds = 24 * 3600.0;

struct SideReport {
  int player = 0;
  std::vector<std::string> names;
};

std::vector<int> sidesOf(GameModeType mode) {
  switch (mode) {
    case GameModeType::OFFLINE: return {ConstantData::PLAYER_1, ConstantData::PLAYER_2};
    case GameModeType::MULTI: return {ConstantData::PLAYER_1, ConstantData::PLAYER_MULTI};
    default: return {ConstantData::PLAYER_1};
  }
}

void prepareRun(const MatchOptions& options) {
  Random::global().seed(options.seed);
  GameManager& manager = GameManager::Instance();
  manager.resetForNewRun();
  manager.gameMode = options.mode;
  manager.isBonusStage = options.mode == GameModeType::STAGE && options.bonus;
  manager.startPlayer = options.startPlayer;
  manager.isComputer = true;  // a headless versus match is played against the computer
  manager.multiBGInfo = Random::global().range(0, Game::OFFLINE_LAYOUTS);
  PlayerInfo::Instance().level = options.stage;
}

nlohmann::ordered_json recordsJson(const ScoreList& scores) {
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const Score& s : scores) {
    records.push_back({{"frame", s.frame}, {"round", s.round}, {"pinCount", s.pinCount}, {"bonusScore", s.bonusScore}});
  }
  return records;
}

std::string ballMark(const ScoreList& scores, std::size_t i) {
  const Score& s = scores[i];
  const bool freshRack = PinStateNaming::isFreshRack(scores, i);
  if (freshRack && s.pinCount == 10) return "X";
  if (!freshRack && i > 0 && scores[i - 1].pinCount + s.pinCount == 10) return "/";
  if (s.pinCount == 0) return "-";
  return std::to_string(s.pinCount);
}

void printBoard(const Game& game, const std::vector<SideReport>& sides, const HeadlessPopups& popups, bool ended) {
  std::printf("mode %s, frames %d of %d\n", matchModeName(GameManager::Instance().gameMode).c_str(),
              game.currentMaxFrame, game.defaultMaxFrame);
  for (const SideReport& side : sides) {
    const ScoreList& scores = side.player == ConstantData::PLAYER_1 ? game.myScore() : game.enemyScore();
    std::string marks;
    int lastFrame = -1;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      if (scores[i].frame != lastFrame) {
        marks += "| ";
        lastFrame = scores[i].frame;
      }
      marks += ballMark(scores, i) + " ";
    }
    std::string running;
    int total = side.player == ConstantData::PLAYER_1 ? game.myBonusScore : game.enemyBonusScore;
    for (int frameScore : FrameScoring::frameScores(scores)) {
      total += frameScore;
      running += std::to_string(total) + " ";
    }
    std::printf("player %d  %s|\n          running: %s\n          total %d, strikes %d%s\n", side.player,
                marks.c_str(), running.c_str(), game.getTotalScore(side.player), game.getStrikeCount(side.player),
                game.isPerfectGame(side.player) ? ", perfect game" : "");
    std::string names;
    for (const auto& name : side.names) names += name + " ";
    std::printf("          balls: %s\n", names.c_str());
  }
  const int isWin = GameManager::Instance().isWin;
  std::printf("%s; result %s; %s\n", ended ? "match over" : "rolls ran out before the end",
              isWin > 0 ? "win" : (isWin < 0 ? "lose" : "draw"),
              popups.endPopup().empty() ? "no popup" : popups.endPopup().c_str());
}

int runMatch(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<MatchOptions> parsed = parseMatchOptions(args, error);
  if (!parsed) return SimCommand::usageError(error);
  const MatchOptions& options = *parsed;
  if (!options.dataDir.empty() && !DataFolder::configure(options.dataDir)) {
    return SimCommand::usageError("cannot use the data folder '" + options.dataDir + "'");
  }
  std::optional<RollScript> script = RollScript::parse(options.rolls, error);
  if (!script) return SimCommand::usageError(error);
  // --autoplay and --throws: a physics match, every ball rolled on the real lane.
  const bool usePhysics = options.autoplay || !options.throws.empty();
  PhysicsMatchOptions physicsOptions;
  if (!options.throws.empty()) {
    auto throws = ThrowGesture::parseList(options.throws, error);
    if (!throws) return SimCommand::usageError(error);
    physicsOptions.throws = std::move(*throws);
  }

  Log::setLevel(Log::Level::WARNING);
  const auto wallStart = std::chrono::steady_clock::now();
  PlayerInfo::Instance().load();  // the profile as the game loads it at start-up
  if (options.writeBehind) BackgroundSaves::start();
  prepareRun(options);

  Engine engine;
  HeadlessMatch match;
  PhysicsMatch physics;
  HeadlessMatchOptions sceneOptions;
  sceneOptions.continuesToBuy = options.continues;
  sceneOptions.frames = options.frames;
  physicsOptions.continuesToBuy = options.continues;
  physicsOptions.frames = options.frames;
  engine.scenes().registerScene(ConstantData::SCENE_GAME, [&](Scene& scene) {
    // The shipped stage and frame files, backgrounds and lanes, as the game builds them.
    MapTools& mapTools = MapTools::createInScene(scene);
    sceneOptions.stageBuilder = &mapTools;
    physicsOptions.stageBuilder = &mapTools;
    if (usePhysics) {
      physics = buildPhysicsMatchScene(scene, physicsOptions);
      mapTools.setGame(physics.game);
    } else {
      match = buildHeadlessMatch(scene, *script, sceneOptions);
      mapTools.setGame(match.game);
    }
  });
  engine.scenes().loadSceneNow(ConstantData::SCENE_GAME);
  HeadlessPopups& popups = usePhysics ? *physics.popups : *match.popups;

  std::vector<SideReport> sides;
  for (int player : sidesOf(options.mode)) sides.push_back(SideReport{player, {}});
  Game& game = usePhysics ? *physics.game : *match.game;
  game.ballCounted.add([&](int player) {
    const bool named = !(GameManager::Instance().gameMode == GameModeType::STAGE && GameManager::Instance().isBonusStage);
    const std::string name(named ? splitTypeName(game.lastSplitState()) : splitTypeName(SPLIT_TYPE::NONE));
    for (SideReport& side : sides) {
      if (side.player == player) side.names.push_back(name);
    }
  });

  bool ended = false;
  bool leftTheMatch = false;
  while (Time::time() < kLongestMatchSeconds) {
    engine.runFrame();
    if (!usePhysics && !match.ball->error().empty()) return SimCommand::usageError(match.ball->error());
    if (popups.finished()) {
      ended = true;
      break;
    }
    if (options.stopAfterFrames > 0 && game.currentFrame >= options.stopAfterFrames && !game.isMatchOver()) {
      leftTheMatch = true;
      break;  // the player leaves; the snapshot written at the frame's end stays behind
    }
    const bool outOfBalls = usePhysics ? physics.bowler->isOutOfThrows()
                                       : match.ball->isOutOfRolls() && match.ball->ballStatus() == BallStatus::STAND_BY;
    if (outOfBalls && !game.isOrganizing()) {
      break;  // the next ball has no roll: report the match so far
    }
  }
  if (!ended && !leftTheMatch) {
    // A script that runs dry is a finished session, not a player leaving: only
    // --stop-after-frames leaves a snapshot for the next run to resume.
    if (const char* file = Game::snapshotFile()) DataFolder::remove(file);
  }
  const int leftOver = usePhysics ? physics.bowler->throwsLeft() : script->remaining();
  if (ended && leftOver > 0) {
    return SimCommand::usageError("the match ended with " + std::to_string(leftOver) +
                                  (usePhysics ? " throw(s) left over (more throws than the match takes)"
                                              : " roll(s) left over (more rolls than the match takes)"));
  }
  if (BackgroundSaves::finish() > 0) {
    std::fprintf(stderr, "bowling-sim: a save did not reach the disk\n");
    return 1;
  }
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();

  if (!options.json) {
    printBoard(game, sides, popups, ended);
    return 0;
  }
  nlohmann::ordered_json out;
  out["mode"] = matchModeName(options.mode);
  out["defaultMaxFrame"] = game.defaultMaxFrame;
  out["currentMaxFrame"] = game.currentMaxFrame;
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  for (const SideReport& side : sides) {
    const ScoreList& scores = side.player == ConstantData::PLAYER_1 ? game.myScore() : game.enemyScore();
    players.push_back({{"player", side.player},
                       {"records", recordsJson(scores)},
                       {"names", side.names},
                       {"total", game.getTotalScore(side.player)},
                       {"strikeCount", game.getStrikeCount(side.player)},
                       {"perfect", game.isPerfectGame(side.player)}});
  }
  out["players"] = players;
  out["isWin"] = GameManager::Instance().isWin;
  out["ended"] = ended;
  out["endPopup"] = popups.endPopup();
  out["simulatedSeconds"] = Time::time();
  out["wallMs"] = wallMs;
  std::cout << out.dump() << "\n";
  return 0;
}

const SimCommand::Registrar registrar("match", "plays a match headless and prints its score board", runMatch,
    "    --mode stage|offline|multi|pin100   the match (default: stage)\n"
    "    --stage N                  stage 1..1000\n"
    "    --bonus                    the bonus stage\n"
    "    --frames N                 frames of the match (1..99)\n"
    "    --start-player 1|4         who throws first\n"
    "    --rolls LIST               scripted pin counts of the rolls, in order\n"
    "    --autoplay                 the computer throws for the player\n"
    "    --throws X@V[~S],...       physics throws: release x, sideways speed, steering\n"
    "    --continue N               continues taken when a stage is lost (0..1000)\n"
    "    --stop-after-frames N      leave the match after N frames\n"
    "    --write-behind             save on a writer thread, as the window does\n"
    "    --seed S, --data-dir DIR, --json\n");

}  // namespace
