/*
 * Maps the name of a throw to a text id and then to the shown string. textId treats the named
 * leaves as one block of consecutive ids and looks up the rest case by case; text turns id 0 into
 * an empty string.
 */
#include "ui/hud/throw_names.h"

#include "ui/hud/hud_parts.h"

namespace ThrowNames {

namespace {
constexpr int LEAVE_BASE_ID = 438;  // leave names are 441..455 for BABY_SPLIT..CHRISTMAS_TREE
constexpr int RUN_OF_N_ID = 420;
}  // namespace

int textId(SPLIT_TYPE state) {
  const int value = static_cast<int>(state);
  if (value >= static_cast<int>(SPLIT_TYPE::BABY_SPLIT) && value <= static_cast<int>(SPLIT_TYPE::CHRISTMAS_TREE)) {
    // Relies on the enum values from BABY_SPLIT to CHRISTMAS_TREE being consecutive and in the
    // order of the texts: value 3 gives 441.
    return LEAVE_BASE_ID + value;
  }
  switch (state) {
    case SPLIT_TYPE::GUTTER: return 409;
    case SPLIT_TYPE::MISS: return 410;
    case SPLIT_TYPE::SPLIT_MADE: return 412;
    case SPLIT_TYPE::SPARE: return 408;
    case SPLIT_TYPE::ALL_SPARE: return 413;
    case SPLIT_TYPE::STRIKE: return 407;
    case SPLIT_TYPE::DOUBLE: return 414;
    case SPLIT_TYPE::TURKEY: return 415;
    case SPLIT_TYPE::FOUR_BAGGER: return 416;
    case SPLIT_TYPE::FIVE_BAGGER: return 417;
    case SPLIT_TYPE::SIX_BAGGER: return 418;
    case SPLIT_TYPE::SEVEN_IN_A_ROW: return 419;
    // Runs from eight strikes on share one text, told apart by the number that text() fills in.
    case SPLIT_TYPE::EIGHT_CONSECUTIVE_STRIKE:
    case SPLIT_TYPE::NINE_CONSECUTIVE_STRIKE:
    case SPLIT_TYPE::TEN_CONSECUTIVE_STRIKE:
    case SPLIT_TYPE::ELEVEN_CONSECUTIVE_STRIKE:
    case SPLIT_TYPE::OTHER_STRIKE: return RUN_OF_N_ID;
    case SPLIT_TYPE::PERFECT_GAME: return 421;
    default: return 0;
  }
}

std::string text(SPLIT_TYPE state, int strikeCount) {
  const int id = textId(state);
  if (id == 0) return "";
  // The count is passed for every name, not just for the long runs.
  return HudParts::format(id, std::to_string(strikeCount));
}

bool isHighlight(SPLIT_TYPE state) { return isStrikeName(state) || state == SPLIT_TYPE::SPLIT_MADE; }

}  // namespace ThrowNames
