// The resume snapshot of a stage or local two-player match: every value the match needs
// to start the turn in progress again, and its file form.
//
// File: int32 L, then an L-byte block (the fields below in order, then zero bytes up to
// L), then an int64 checksum = the sum of the L block bytes as unsigned values. All
// little-endian. L is the smallest of 256, 512, 1024, ... that holds the fields.
// Integers are int32, booleans one byte (1 or 0).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "match/score.h"

struct TempData {
  /// Item flags of field 11.
  static constexpr int ITEM_SIZE_UP_BIT = 1 << 0;     ///< ball enlarged
  static constexpr int ITEM_GUTTER_BIT = 1 << 1;      ///< gutter blocker shown
  static constexpr int ITEM_BONUS_PIN_BIT = 1 << 2;   ///< some bonus pin set
  static constexpr int ITEM_TWIN_BALL_BIT = 1 << 3;   ///< twin ball shown
  static constexpr int ITEM_GHOST_BALL_BIT = 1 << 4;  ///< ball on the "GhostBall" layer
  /// The smallest block size; it doubles until the fields fit.
  static constexpr std::int32_t MIN_BLOCK_SIZE = 256;
  /// Logged when a snapshot does not check out.
  static constexpr const char* INVALID_MESSAGE = "data invalied";

  int level = 0;  ///< PlayerInfo.level, the stage number
  bool isBonusStage = false;
  int bgType = 0;    ///< BGType of the lane
  int laneType = 0;  ///< LaneType of the lane
  ScoreList myScore;
  int myBonusScore = 0;
  ScoreList enemyScore;
  int enemyBonusScore = 0;
  int itemFlags = 0;
  int continueCount = 0;
  int currentFrame = 0;
  int defaultMaxFrame = 0;
  int currentMaxFrame = 0;
  int currentTurn = 0;
  int currentRound = 0;
  int mySpareChains = 0;
  int myStrikeChains = 0;
  int myStrikeCount = 0;
  int enemySpareChains = 0;
  int enemyStrikeChains = 0;
  int enemyStrikeCount = 0;
  int currentPlayer = 1;
  int enemyBallType = 0;

  bool operator==(const TempData&) const = default;

  /// The file bytes of this snapshot.
  std::string encode() const;
  /// The snapshot in `bytes`, or nothing (logging "data invalied") when the length, the
  /// checksum or the fields inside the block do not check out.
  /// `source` names the file in the refusal's log line ("data invalied: FILE").
  static std::optional<TempData> decode(std::string_view bytes, const std::string& source = "");

  /// Writes the snapshot to `name` in the persistent data folder ("/temp_stage.dat"),
  /// atomically: a crash leaves the old file or the new one, never half of one.
  bool write(const std::string& name) const;
  /// The same, without logging: `whyNot` gets the reason of a failure.
  bool write(const std::string& name, std::string& whyNot) const;
  /// Reads `name` from the persistent data folder; nothing when it is missing (silently)
  /// or invalid (logged).
  static std::optional<TempData> read(const std::string& name);
  /// Reads the snapshot at a full path (what the match's loadTemp is given).
  static std::optional<TempData> readPath(const std::string& path);
};
