// Ten-pin scoring from the throw records.
#include <gtest/gtest.h>

#include "match/frame_scoring.h"

namespace {

// Records of one side from (frame, round, pins) triples.
ScoreList records(std::initializer_list<std::array<int, 3>> balls) {
  ScoreList list;
  // The triples are written in playing order, while Score takes the pins first: {1, 0, 3} becomes
  // Score{3, 1, 0, 0}.
  for (const auto& b : balls) list.push_back(Score{b[2], b[0], b[1], 0});
  return list;
}

}  // namespace

// Balls not yet thrown count as 0, so a strike followed by 3, 4 is 17 + 7 = 24, and a spare
// followed by a lone strike is 20 + 10 = 30. Frame 4 is the last and simply adds its balls: 3 + 7
// + 5 = 15.
TEST(FrameScoring, TotalsOfPartialAndWholeMatches) {
  const struct {
    const char* what;
    ScoreList scores;
    int bonus;
    int expected;
  } cases[] = {
      {"empty list is the bonus sum", {}, 0, 0},
      {"empty list with bonus pins", {}, 2, 2},
      {"strike then 3, 4", records({{0, 0, 10}, {1, 0, 3}, {1, 1, 4}}), 0, 24},
      {"spare then a strike with no balls after it", records({{0, 0, 3}, {0, 1, 7}, {1, 0, 10}}), 0, 30},
      {"a lone first ball", records({{0, 0, 4}}), 0, 4},
      {"spare from a first ball of 0", records({{0, 0, 0}, {0, 1, 10}, {1, 0, 5}}), 0, 20},
      {"last frame 3, 7, 5", records({{4, 0, 3}, {4, 1, 7}, {4, 2, 5}}), 0, 15},
      {"last frame X, 3, 4", records({{4, 0, 10}, {4, 1, 3}, {4, 2, 4}}), 0, 17},
      {"perfect 5-frame game",
       records({{0, 0, 10}, {1, 0, 10}, {2, 0, 10}, {3, 0, 10}, {4, 0, 10}, {4, 1, 10}, {4, 2, 10}}), 0, 150},
      {"bonus pins count on zero frames", records({{0, 0, 0}, {0, 1, 0}}), 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FrameScoring::totalScore(c.scores, c.bonus), c.expected) << c.what;
  }
}

// A record holds all pins down so far, so a later one replaces it until 100 clears the field. For
// 12, 40, 100, 7 the first two are absorbed by the 100, and the 7 starts a new field: 107.
TEST(FrameScoring, BonusTotalPin) {
  const struct {
    std::vector<int> pins;
    int expected;
  } cases[] = {{{}, 0}, {{37}, 37}, {{100, 12}, 112}, {{100, 100}, 200}, {{100}, 100}, {{12, 40, 100, 7}, 107}};
  for (const auto& c : cases) {
    ScoreList list;
    for (int p : c.pins) list.push_back(Score{p, 0, 0, 0});
    EXPECT_EQ(FrameScoring::bonusTotalPin(list), c.expected);
  }
}
