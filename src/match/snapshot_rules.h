// The rules a resume snapshot must keep before the match takes it: every value means
// something (a pin count, a frame of this match, a player of this mode), and a
// snapshot that breaks one is damage, whatever its checksum says (the byte sum is easy
// to forge and disk damage can keep it).
#pragma once

#include <string>

#include "match/temp_data.h"
#include "profile/game_manager.h"

class SnapshotRules {
 public:
  /// The first rule `data` breaks for a match of `mode`, or "" when it keeps them all.
  static std::string brokenRule(const TempData& data, GameManager::GameModeType mode);

  /// The most pins a bonus-stage record holds: a cleared set of 100 and what is down
  /// since (the record of a clear is 100 or more).
  static constexpr int MAX_BONUS_STAGE_PINS = 199;
  /// Bonus pins one ball can knock down: one per pin of the rack.
  static constexpr int MAX_BONUS_PINS_PER_BALL = 10;
};
