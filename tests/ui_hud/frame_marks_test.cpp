// What a score board writes: marks, frame totals once known, and the total label.
#include <gtest/gtest.h>

#include "ui/hud/frame_marks.h"

namespace {

// Each triple is the pins knocked down, the frame and the ball within the frame, the last two
// counted from 0.
std::vector<Score> balls(std::initializer_list<std::array<int, 3>> list) {
  std::vector<Score> out;
  for (const auto& ball : list) out.push_back({ball[0], ball[1], ball[2], 0});
  return out;
}

struct MarksCase {
  const char* name;
  std::vector<Score> scores;
  int frame;
  std::array<const char*, 3> marks;
  // -1 while the frame still waits for its bonus balls.
  int total;
  // Counts pins of waiting frames too: a lone strike has no frame total yet but already gives 10.
  int runningTotal;
};

class FrameMarksTable : public ::testing::TestWithParam<MarksCase> {};

TEST_P(FrameMarksTable, WritesTheMarksAndTotalOfAFrame) {
  const MarksCase& c = GetParam();
  const BoardMarks board = boardMarks(c.scores);
  // Stops before the index below could run past the frames.
  ASSERT_GT(board.frames.size(), static_cast<std::size_t>(c.frame));
  const FrameMarks& frame = board.frames[static_cast<std::size_t>(c.frame)];
  for (int ball = 0; ball < 3; ++ball) EXPECT_EQ(frame.ball[ball], c.marks[static_cast<std::size_t>(ball)]) << ball;
  EXPECT_EQ(frame.total, c.total);
  EXPECT_EQ(board.runningTotal, c.runningTotal);
}

// In strikeThenOpen the strike takes the next two balls, 10 + 3 + 4 = 17, and the open frame adds
// 7 for 24. In the last frame, index 4 here, the pins are simply summed, and ten pins after a
// gutter ball are marked as a spare, not a strike.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameMarksTable,
    ::testing::Values(
        MarksCase{"strikeAlone", balls({{10, 0, 0}}), 0, {"X", "", ""}, -1, 10},
        MarksCase{"strikeThenOpen", balls({{10, 0, 0}, {3, 1, 0}, {4, 1, 1}}), 0, {"X", "", ""}, 17, 24},
        MarksCase{"openAfterStrike", balls({{10, 0, 0}, {3, 1, 0}, {4, 1, 1}}), 1, {"3", "4", ""}, 24, 24},
        MarksCase{"spareWaits", balls({{3, 0, 0}, {7, 0, 1}}), 0, {"3", "/", ""}, -1, 10},
        MarksCase{"lastThreeStrikes", balls({{10, 4, 0}, {10, 4, 1}, {10, 4, 2}}), 4, {"X", "X", "X"}, 30, 30},
        MarksCase{"lastStrikeGutterSpare", balls({{10, 4, 0}, {0, 4, 1}, {10, 4, 2}}), 4, {"X", "0", "/"}, 20, 20},
        MarksCase{"lastSpareStrike", balls({{3, 4, 0}, {7, 4, 1}, {10, 4, 2}}), 4, {"3", "/", "X"}, 20, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TotalLabel, ShowsBonusPinsSmallAfterTheTotal) {
  // Without bonus pins no size tag is written at all.
  EXPECT_EQ(totalLabel(24, 0), "24");
  EXPECT_EQ(totalLabel(24, 2), "24<size=20>+2</size>");
}

}  // namespace
