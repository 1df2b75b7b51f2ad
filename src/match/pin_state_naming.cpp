/*
 * Turns ball records and standing-pin masks into result names by table lookup and a few
 * comparisons, keeping no state between calls. A leave is matched on its exact mask, and a strike
 * on the length of its run against the length of the match. The rack test looks back at earlier
 * records, so it relies on the list being in throwing order.
 */
#include "match/pin_state_naming.h"

#include <array>
#include <utility>

namespace PinStateNaming {

namespace {
// Standing-pin masks of the named leaves (bit n - 1 = pin n).
constexpr std::array<std::pair<int, SPLIT_TYPE>, 25> kLeaves{{
    {17, SPLIT_TYPE::DOUBLE_WOOD},    // 1, 5
    {130, SPLIT_TYPE::DOUBLE_WOOD},   // 2, 8
    {260, SPLIT_TYPE::DOUBLE_WOOD},   // 3, 9
    {40, SPLIT_TYPE::TOAD_EYE},       // 4, 6
    {66, SPLIT_TYPE::BABY_SPLIT},     // 2, 7
    {194, SPLIT_TYPE::BABY_SPLIT},    // 2, 7, 8
    {204, SPLIT_TYPE::BABY_SPLIT},    // 3, 4, 7, 8
    {772, SPLIT_TYPE::BABY_SPLIT},    // 3, 9, 10
    {68, SPLIT_TYPE::HEAVY_SPLIT},    // 3, 7
    {514, SPLIT_TYPE::HEAVY_SPLIT},   // 2, 10
    {75, SPLIT_TYPE::CLOTHES_LINE},   // 1, 2, 4, 7
    {549, SPLIT_TYPE::CLOTHES_LINE},  // 1, 3, 6, 10
    {80, SPLIT_TYPE::DIME_STORE},     // 5, 7
    {528, SPLIT_TYPE::DIME_STORE},    // 5, 10
    {548, SPLIT_TYPE::POISON_IVY},    // 3, 6, 10
    {576, SPLIT_TYPE::BEAD_POST},     // 7, 10
    {578, SPLIT_TYPE::CHARLTY},       // 2, 7, 10
    {580, SPLIT_TYPE::CHARLTY},       // 3, 7, 10
    {592, SPLIT_TYPE::LILY},          // 5, 7, 10
    {616, SPLIT_TYPE::BIG_FOUR},      // 4, 6, 7, 10
    {618, SPLIT_TYPE::BIG_FIVE},      // 2, 4, 6, 7, 10
    {620, SPLIT_TYPE::BIG_FIVE},      // 3, 4, 6, 7, 10
    {640, SPLIT_TYPE::CINNCINNATI},   // 8, 10
    {744, SPLIT_TYPE::GREEK_CHURCH},  // 4, 6, 7, 8, 10
    {872, SPLIT_TYPE::GREEK_CHURCH},  // 4, 6, 7, 9, 10
}};

// Indexed by run length minus 1, so the order is the meaning: a run of 3 reads entry 2, TURKEY.
constexpr std::array<SPLIT_TYPE, 11> kRunNames{{
    SPLIT_TYPE::STRIKE, SPLIT_TYPE::DOUBLE, SPLIT_TYPE::TURKEY, SPLIT_TYPE::FOUR_BAGGER,
    SPLIT_TYPE::FIVE_BAGGER, SPLIT_TYPE::SIX_BAGGER, SPLIT_TYPE::SEVEN_IN_A_ROW,
    SPLIT_TYPE::EIGHT_CONSECUTIVE_STRIKE, SPLIT_TYPE::NINE_CONSECUTIVE_STRIKE,
    SPLIT_TYPE::TEN_CONSECUTIVE_STRIKE, SPLIT_TYPE::ELEVEN_CONSECUTIVE_STRIKE,
}};
}  // namespace

// The whole mask must match: 576 (64 + 512, pins 7 and 10) is BEAD_POST, but 577, with pin 1 also
// standing, gives ERROR.
SPLIT_TYPE leaveName(int pinBitmask) {
  for (const auto& [mask, name] : kLeaves) {
    if (mask == pinBitmask) return name;
  }
  return SPLIT_TYPE::ERROR;
}

std::span<const std::pair<int, SPLIT_TYPE>> leaveTable() { return kLeaves; }

// The empty test comes first because size() - 1 is unsigned and would wrap.
bool isFreshRack(const ScoreList& scores) { return scores.empty() || isFreshRack(scores, scores.size() - 1); }

bool isFreshRack(const ScoreList& scores, std::size_t index) {
  if (index >= scores.size()) return true;
  const Score& ball = scores[index];
  // Answering here keeps the look back below inside the ball's own frame.
  if (ball.round == 0) return true;
  if (index >= 1 && scores[index - 1].pinCount == 10) return true;
  // A spare re-racked the pins before the third ball of the last frame.
  return ball.round == 2 && index >= 2 && scores[index - 1].pinCount != 0 &&
         scores[index - 2].pinCount + scores[index - 1].pinCount == 10;
}

// Frames before the default last one take one strike each, the last and every continued frame
// three. For 10 frames that is 9 + 3 = 12; with one continue (11, 10) it is 9 + 6 = 15.
int perfectRun(int currentMaxFrame, int defaultMaxFrame) { return 3 * currentMaxFrame - 2 * defaultMaxFrame + 2; }

SPLIT_TYPE strikeName(int strikeRun, int currentMaxFrame, int defaultMaxFrame) {
  // Tested before the table, since a short match is perfect at a run that also has an ordinary
  // name: with 3 frames a run of 5 is PERFECT_GAME, not FIVE_BAGGER.
  if (strikeRun == perfectRun(currentMaxFrame, defaultMaxFrame)) return SPLIT_TYPE::PERFECT_GAME;
  if (strikeRun >= 1 && strikeRun <= static_cast<int>(kRunNames.size())) {
    return kRunNames[static_cast<std::size_t>(strikeRun - 1)];
  }
  return SPLIT_TYPE::OTHER_STRIKE;
}

}  // namespace PinStateNaming
