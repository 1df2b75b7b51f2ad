// One counted ball of a side.
#pragma once

#include <vector>

struct Score {
  int pinCount = 0;    ///< pins this ball knocked down (bonus modes: all pins down at that moment)
  int frame = 0;       ///< 0-based frame
  int round = 0;       ///< 0-based ball of the frame: 0, 1, or 2 in the last-frame rule
  int bonusScore = 0;  ///< bonus pins this ball knocked down

  bool operator==(const Score&) const = default;
};

using ScoreList = std::vector<Score>;
