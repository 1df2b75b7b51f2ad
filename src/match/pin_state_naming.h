// Naming a counted ball: strikes and their runs, spares, the named leaves of a fresh
// rack, gutter balls and misses. Pure rules; the match applies them to its counters.
#pragma once

#include <span>
#include <utility>

#include "match/score.h"
#include "match/split_type.h"

namespace PinStateNaming {

/// The leave-table name of the standing pins left by a ball at a fresh rack
/// (bit n - 1 = pin n), or ERROR when the mask forms no named leave.
SPLIT_TYPE leaveName(int pinBitmask);
/// Every named leave, in table order: its standing-pin mask and its name (some names
/// stand for several masks). Spare practice offers them one by one.
std::span<const std::pair<int, SPLIT_TYPE>> leaveTable();

/// True when the last ball of `scores` was thrown at a full rack of ten: a frame's first
/// ball, a ball after a 10 (strike, or 0 then 10), or a third ball after a spare.
bool isFreshRack(const ScoreList& scores);
/// The same for the ball at `index` of `scores` (the balls after it do not matter).
bool isFreshRack(const ScoreList& scores, std::size_t index);

/// The run name of a strike: PERFECT_GAME when the run covers every ball of the match,
/// else STRIKE, DOUBLE ... ELEVEN_CONSECUTIVE_STRIKE, OTHER_STRIKE beyond.
SPLIT_TYPE strikeName(int strikeRun, int currentMaxFrame, int defaultMaxFrame);

/// The run of strikes that is every ball of the match (continues included).
int perfectRun(int currentMaxFrame, int defaultMaxFrame);

}  // namespace PinStateNaming
