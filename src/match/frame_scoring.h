// Ten-pin scoring over however many frames a match has, computed from one side's throw
// records in throw order. Nothing else keeps a running score.
#pragma once

#include "match/score.h"

namespace FrameScoring {

/// The side's total: its bonus-pin sum plus every frame's score so far. A strike or
/// spare whose bonus balls are not yet thrown counts what exists.
int totalScore(const ScoreList& scores, int bonusPinSum);

/// The score of each frame so far, one entry per frame start in throw order (the sum of
/// the entries plus the bonus pins is totalScore).
std::vector<int> frameScores(const ScoreList& scores);

/// The pin total of bonus stages and the hundred-pin mode: 100 for every record of 100
/// or more (a cleared field), plus the pins down since the last clear.
int bonusTotalPin(const ScoreList& scores);

}  // namespace FrameScoring
