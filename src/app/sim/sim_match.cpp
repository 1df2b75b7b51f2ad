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
#include "sim/held_log.h"
#include "sim/match_options.h"
#include "sim/match_report.h"
#include "sim/sim_command.h"
#include "stage/map_tools.h"

namespace {

using GameModeType = GameManager::GameModeType;

/// A match that runs longer than this in game time is stuck; the run stops there.
constexpr double kLongestMatchSeconds = 24 * 3600.0;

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

/// 0 when the profile and the resume snapshot reached the disk, else 1 with one line
/// (instead of the log's): a match on a full disk or in a read-only folder must not look
/// like a saved one.
int progressSavedStatus(HeldLog& heldLog, std::uint64_t failedBehind) {
  const PlayerNotices& notices = GameManager::Instance().playerNotices;
  const bool profileFailed = notices.has(PlayerNotices::Kind::PROFILE_NOT_SAVED);
  const bool snapshotFailed = notices.has(PlayerNotices::Kind::SNAPSHOT_NOT_SAVED);
  if (!profileFailed && !snapshotFailed && failedBehind == 0) return 0;
  heldLog.drop();
  const std::string why = profileFailed    ? PlayerInfo::Instance().lastSaveError()
                          : snapshotFailed ? "the resume snapshot could not be written in '" + DataFolder::path() + "'"
                                           : std::to_string(failedBehind) + " write(s) of the writer thread failed in '" +
                                                 DataFolder::path() + "'";
  std::fprintf(stderr, "bowling-sim: the match's progress could not be saved (%s); the last saved files are kept\n",
               why.c_str());
  return 1;
}

int runMatch(const std::vector<std::string>& args) {
  std::string error;
  const std::optional<MatchOptions> parsed = parseMatchOptions(args, error);
  if (!parsed) return SimCommand::usageError(error);
  const MatchOptions& options = *parsed;
  if (std::string whyNot; !options.dataDir.empty() && !DataFolder::configure(options.dataDir, whyNot)) {
    std::fprintf(stderr, "bowling-sim: %s\n", whyNot.c_str());
    return 1;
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
  HeldLog heldLog;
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

  Game& game = usePhysics ? *physics.game : *match.game;
  std::vector<SideReport> sides = sideReports(options.mode);
  recordBallNames(game, sides);

  bool ended = false;
  bool leftTheMatch = false;
  while (Time::time() < kLongestMatchSeconds) {
    engine.runFrame();
    if (!usePhysics && !match.ball->error().empty()) {
      heldLog.drop();  // bad input is one line
      return SimCommand::usageError(match.ball->error());
    }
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
    heldLog.drop();  // bad input is one line
    return SimCommand::usageError("the match ended with " + std::to_string(leftOver) +
                                  (usePhysics ? " throw(s) left over (more throws than the match takes)"
                                              : " roll(s) left over (more rolls than the match takes)"));
  }
  // --write-behind: the run is over when its saves are on disk; the last one's result is
  // known only now.
  const std::uint64_t failedBehind = BackgroundSaves::finish();
  const double wallMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();

  if (!options.json) {
    printBoard(game, sides, popups, ended);
    return progressSavedStatus(heldLog, failedBehind);
  }
  const nlohmann::ordered_json out = matchJson(game, sides, options.mode, ended, popups.endPopup(), wallMs);
  std::cout << out.dump() << "\n";
  return progressSavedStatus(heldLog, failedBehind);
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
