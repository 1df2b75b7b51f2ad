// What a score board writes for one side: the marks of each ball ("X", "/", a number)
// and the running total of every frame whose total is known, rebuilt from the whole list
// of counted balls each time.
#pragma once

#include <string>
#include <vector>

#include "match/score.h"

struct FrameMarks {
  std::string ball[3];  ///< the ball marks, "" when not thrown
  int total = -1;       ///< running total once known, else -1
};

struct BoardMarks {
  std::vector<FrameMarks> frames;  ///< one per frame that has a record
  int runningTotal = 0;            ///< the pins counted so far, without bonus pins
};

/// Marks and totals of `scores`, frames numbered by their records (0-based).
BoardMarks boardMarks(const std::vector<Score>& scores);
/// The total label: "24", or "24<size=20>+2</size>" with bonus pins.
std::string totalLabel(int total, int bonusScore);
