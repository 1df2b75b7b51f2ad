// The leave table and the fresh-rack rule.
#include <gtest/gtest.h>

#include "match/pin_state_naming.h"

namespace {
// Checks three rules of PinStateNaming against tables and single values: the name of a leave,
// whether a ball met a full rack, and the name of a run of strikes. Leaves travel as bit masks in
// which pin n sets bit n - 1, so {7, 10} becomes 64 + 512 = 576.
int mask(std::initializer_list<int> pins) {
  int bits = 0;
  for (int pin : pins) bits |= 1 << (pin - 1);
  return bits;
}
}  // namespace

TEST(PinStateNaming, EveryLeaveOfTheTable) {
  const struct {
    std::initializer_list<int> pins;
    SPLIT_TYPE name;
  } leaves[] = {
      {{1, 5}, SPLIT_TYPE::DOUBLE_WOOD},         {{2, 8}, SPLIT_TYPE::DOUBLE_WOOD},
      {{3, 9}, SPLIT_TYPE::DOUBLE_WOOD},         {{4, 6}, SPLIT_TYPE::TOAD_EYE},
      {{2, 7}, SPLIT_TYPE::BABY_SPLIT},          {{2, 7, 8}, SPLIT_TYPE::BABY_SPLIT},
      {{3, 4, 7, 8}, SPLIT_TYPE::BABY_SPLIT},    {{3, 9, 10}, SPLIT_TYPE::BABY_SPLIT},
      {{3, 7}, SPLIT_TYPE::HEAVY_SPLIT},         {{2, 10}, SPLIT_TYPE::HEAVY_SPLIT},
      {{1, 2, 4, 7}, SPLIT_TYPE::CLOTHES_LINE},  {{1, 3, 6, 10}, SPLIT_TYPE::CLOTHES_LINE},
      {{5, 7}, SPLIT_TYPE::DIME_STORE},          {{5, 10}, SPLIT_TYPE::DIME_STORE},
      {{3, 6, 10}, SPLIT_TYPE::POISON_IVY},      {{7, 10}, SPLIT_TYPE::BEAD_POST},
      {{2, 7, 10}, SPLIT_TYPE::CHARLTY},         {{3, 7, 10}, SPLIT_TYPE::CHARLTY},
      {{5, 7, 10}, SPLIT_TYPE::LILY},            {{4, 6, 7, 10}, SPLIT_TYPE::BIG_FOUR},
      {{2, 4, 6, 7, 10}, SPLIT_TYPE::BIG_FIVE},  {{3, 4, 6, 7, 10}, SPLIT_TYPE::BIG_FIVE},
      {{8, 10}, SPLIT_TYPE::CINNCINNATI},        {{4, 6, 7, 8, 10}, SPLIT_TYPE::GREEK_CHURCH},
      {{4, 6, 7, 9, 10}, SPLIT_TYPE::GREEK_CHURCH},
  };
  for (const auto& leave : leaves) {
    // The mask is printed as a number on failure, so a message with 66 means pins 2 and 7 (2 +
    // 64).
    EXPECT_EQ(PinStateNaming::leaveName(mask(leave.pins)), leave.name) << mask(leave.pins);
  }
  // Masks off the table are the ordinary open leave.
  for (int other : {mask({4, 10}), mask({10}), mask({1}), 1023, mask({6, 7})}) {
    // The whole mask must match: {10} and {1} are parts of listed leaves yet get no name, and 1023
    // is all ten pins standing.
    EXPECT_EQ(PinStateNaming::leaveName(other), SPLIT_TYPE::ERROR) << other;
  }
}

TEST(PinStateNaming, FreshRackRule) {
  // Each pair is the ball's round and its pins, swapped here because Score takes the pin count
  // first. All balls share frame index 4.
  auto list = [](std::initializer_list<std::array<int, 2>> balls) {
    ScoreList scores;
    for (const auto& b : balls) scores.push_back(Score{b[1], 4, b[0], 0});
    return scores;
  };
  const struct {
    const char* what;
    ScoreList scores;
    bool fresh;
  } cases[] = {
      {"first ball", list({{0, 3}}), true},
      {"second ball after 3", list({{0, 3}, {1, 5}}), false},
      {"second ball after a strike", list({{0, 10}, {1, 10}}), true},
      {"third ball after X, 0", list({{0, 10}, {1, 0}, {2, 10}}), false},
      {"third ball after 0, 10", list({{0, 0}, {1, 10}, {2, 4}}), true},
      {"third ball after 3, 7", list({{0, 3}, {1, 7}, {2, 10}}), true},
      {"third ball after X, 3", list({{0, 10}, {1, 3}, {2, 7}}), false},
  };
  // The last score of a list is the ball asked about, and its own pins do not matter. After X, 0
  // the strike brought a new rack but the second ball left it standing, so the third is not fresh;
  // after 3, 7 the ten pins are down, so it is.
  for (const auto& c : cases) {
    EXPECT_EQ(PinStateNaming::isFreshRack(c.scores), c.fresh) << c.what;
  }
}

TEST(PinStateNaming, StrikeRunNames) {
  EXPECT_EQ(PinStateNaming::strikeName(1, 5, 5), SPLIT_TYPE::STRIKE);
  EXPECT_EQ(PinStateNaming::strikeName(3, 5, 5), SPLIT_TYPE::TURKEY);
  EXPECT_EQ(PinStateNaming::strikeName(6, 5, 5), SPLIT_TYPE::SIX_BAGGER);
  // Five frames with three balls in the last hold 4 + 3 = 7 strikes, so the perfect game wins over
  // the seven-in-a-row name.
  EXPECT_EQ(PinStateNaming::strikeName(7, 5, 5), SPLIT_TYPE::PERFECT_GAME);
  EXPECT_EQ(PinStateNaming::strikeName(7, 10, 10), SPLIT_TYPE::SEVEN_IN_A_ROW);
  EXPECT_EQ(PinStateNaming::strikeName(11, 10, 10), SPLIT_TYPE::ELEVEN_CONSECUTIVE_STRIKE);
  EXPECT_EQ(PinStateNaming::strikeName(12, 10, 10), SPLIT_TYPE::PERFECT_GAME);
  // An eleventh frame raises the full count to 3 x 11 - 20 + 2 = 15, so 12 strikes are no longer
  // perfect.
  EXPECT_EQ(PinStateNaming::strikeName(12, 11, 10), SPLIT_TYPE::OTHER_STRIKE);
  // After one continue of a 5-frame match every ball is 3 x 6 - 10 + 2 = 10 strikes.
  EXPECT_EQ(PinStateNaming::strikeName(10, 6, 5), SPLIT_TYPE::PERFECT_GAME);
  EXPECT_EQ(splitTypeName(SPLIT_TYPE::CINNCINNATI), "CINNCINNATI");
}
