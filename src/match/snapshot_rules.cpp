#include "match/snapshot_rules.h"

#include "profile/constant_data.h"
#include "stage/map_types.h"

namespace {

using GameModeType = GameManager::GameModeType;
namespace C = ConstantData;

bool within(int value, int low, int high) { return value >= low && value <= high; }

/// Checks one side's records against ten-pin rules: frames 0, 1, 2, ... in order, each
/// with its balls 0, 1 (and 2 in the last-frame rule), no ball knocking more pins than
/// stand. `framesPlayed` is how many frames this side has finished.
std::string brokenFrameRule(const ScoreList& scores, int framesPlayed, int defaultMaxFrame) {
  std::size_t at = 0;
  for (int frame = 0; frame < framesPlayed; ++frame) {
    const bool lastFrameRule = frame >= defaultMaxFrame - 1;
    int standing = 10;
    int ballsAllowed = 2;
    for (int round = 0; round < ballsAllowed; ++round) {
      if (at >= scores.size()) return "frame " + std::to_string(frame) + " is not complete";
      const Score& ball = scores[at++];
      if (ball.frame != frame || ball.round != round) return "a record is out of frame order";
      if (!within(ball.pinCount, 0, standing)) return "a ball knocks down more pins than stand";
      if (!within(ball.bonusScore, 0, SnapshotRules::MAX_BONUS_PINS_PER_BALL)) return "a ball's bonus pins are out of range";
      standing -= ball.pinCount;
      if (standing > 0) continue;
      if (!lastFrameRule) break;  // a strike or a spare ends an ordinary frame
      standing = 10;               // the last-frame rule re-racks and gives the third ball
      ballsAllowed = 3;
    }
  }
  if (at != scores.size()) return "there are records beyond the frames played";
  return "";
}

/// A bonus stage: one ball per frame, each record the pins down on the racks.
std::string brokenBonusStageRule(const ScoreList& scores, int framesPlayed) {
  if (scores.size() != static_cast<std::size_t>(framesPlayed)) return "the record count does not match the frame";
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const Score& ball = scores[i];
    if (ball.frame != static_cast<int>(i) || ball.round != 0) return "a record is out of frame order";
    if (!within(ball.pinCount, 0, SnapshotRules::MAX_BONUS_STAGE_PINS)) return "a pin total is out of range";
    if (!within(ball.bonusScore, 0, SnapshotRules::MAX_BONUS_PINS_PER_BALL)) return "a ball's bonus pins are out of range";
  }
  return "";
}

/// The counters kept beside a side's list can never exceed its number of balls.
std::string brokenCounterRule(const ScoreList& scores, int bonusScore, int spareChains, int strikeChains,
                              int strikeCount) {
  const int balls = static_cast<int>(scores.size());
  if (!within(bonusScore, 0, balls * SnapshotRules::MAX_BONUS_PINS_PER_BALL)) return "a bonus-pin total is out of range";
  if (!within(spareChains, 0, balls) || !within(strikeChains, 0, balls) || !within(strikeCount, 0, balls)) {
    return "a strike or spare counter is out of range";
  }
  return "";
}

std::string brokenMatchShape(const TempData& d, GameModeType mode) {
  if (mode != GameModeType::STAGE && mode != GameModeType::OFFLINE) return "this mode keeps no snapshot";
  if (mode == GameModeType::STAGE && !within(d.level, 1, C::MAX_STAGE)) return "the stage number is out of range";
  if (mode == GameModeType::OFFLINE && d.isBonusStage) return "a two-player match has no bonus stage";
  if (!within(d.bgType, 0, MapTypes::BG_TYPE_COUNT - 1) || !within(d.laneType, 0, MapTypes::LANE_TYPE_COUNT - 1)) {
    return "the background or lane is unknown";
  }
  if (!within(d.itemFlags, 0, 31)) return "unknown item flags";
  if (!within(d.continueCount, 0, C::MAX_CONTINUES)) return "the continue count is out of range";
  if (!within(d.defaultMaxFrame, 1, C::MAX_FRAME_COUNT)) return "the frame count is out of range";
  if (!within(d.currentMaxFrame, d.defaultMaxFrame, d.defaultMaxFrame + d.continueCount)) {
    return "the frame count with continues is out of range";
  }
  // A snapshot is written while the match goes on: the current frame is still to play.
  if (!within(d.currentFrame, 0, d.currentMaxFrame - 1)) return "the current frame is out of range";
  if (!within(d.currentRound, 0, 2)) return "the current ball is out of range";
  if (!within(d.enemyBallType, 0, C::BALL_PRODUCT_COUNT - 1)) return "the second player's ball is unknown";
  // Stage mode has one thrower; two-player mode alternates, player 2 on the second turn.
  const bool twoPlayers = mode == GameModeType::OFFLINE;
  const int expectedPlayer = twoPlayers && d.currentTurn == 1 ? C::PLAYER_2 : C::PLAYER_1;
  if (!within(d.currentTurn, 0, twoPlayers ? 1 : 0) || d.currentPlayer != expectedPlayer) {
    return "the player to throw does not belong to this mode";
  }
  return "";
}

}  // namespace

std::string SnapshotRules::brokenRule(const TempData& d, GameModeType mode) {
  if (std::string broken = brokenMatchShape(d, mode); !broken.empty()) return broken;
  const int myFrames = d.currentFrame + (d.currentTurn == 1 ? 1 : 0);
  const int enemyFrames = mode == GameModeType::OFFLINE ? d.currentFrame : 0;
  const bool bonusStage = mode == GameModeType::STAGE && d.isBonusStage;
  const std::string mine = bonusStage ? brokenBonusStageRule(d.myScore, myFrames)
                                      : brokenFrameRule(d.myScore, myFrames, d.defaultMaxFrame);
  if (!mine.empty()) return "player 1: " + mine;
  const std::string theirs = brokenFrameRule(d.enemyScore, enemyFrames, d.defaultMaxFrame);
  if (!theirs.empty()) return "player 2: " + theirs;
  if (std::string broken = brokenCounterRule(d.myScore, d.myBonusScore, d.mySpareChains, d.myStrikeChains,
                                             d.myStrikeCount);
      !broken.empty()) {
    return "player 1: " + broken;
  }
  if (std::string broken = brokenCounterRule(d.enemyScore, d.enemyBonusScore, d.enemySpareChains,
                                             d.enemyStrikeChains, d.enemyStrikeCount);
      !broken.empty()) {
    return "player 2: " + broken;
  }
  return "";
}
