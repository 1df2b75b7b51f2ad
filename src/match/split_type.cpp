/*
 * Maps a split type to its text by using the enumeration value as an index into a constant table.
 */
#include "match/split_type.h"

#include <array>

namespace {
// Entries must follow the enumeration values in order. Too many fail to compile, but too few would
// leave empty names at the end.
constexpr std::array<std::string_view, SPLIT_TYPE_COUNT> kNames = {
    "NONE",          "GUTTER",         "MISS",        "BABY_SPLIT",     "BEAD_POST",
    "BIG_FOUR",      "LILY",           "CHARLTY",     "CINNCINNATI",    "CLOTHES_LINE",
    "DIME_STORE",    "GREEK_CHURCH",   "HEAVY_SPLIT", "POISON_IVY",     "TOAD_EYE",
    "DOUBLE_WOOD",   "BIG_FIVE",       "CHRISTMAS_TREE", "SPLIT_MADE",  "SPARE",
    "ALL_SPARE",     "ERROR",          "STRIKE",      "DOUBLE",         "TURKEY",
    "FOUR_BAGGER",   "FIVE_BAGGER",    "SIX_BAGGER",  "SEVEN_IN_A_ROW", "EIGHT_CONSECUTIVE_STRIKE",
    "NINE_CONSECUTIVE_STRIKE", "TEN_CONSECUTIVE_STRIKE", "ELEVEN_CONSECUTIVE_STRIKE", "PERFECT_GAME",
    "OTHER_STRIKE",
};
}  // namespace

std::string_view splitTypeName(SPLIT_TYPE type) {
  const int index = static_cast<int>(type);
  // A cast can produce any integer, so both ends are checked before indexing.
  if (index < 0 || index >= SPLIT_TYPE_COUNT) return "";
  return kNames[static_cast<std::size_t>(index)];
}
