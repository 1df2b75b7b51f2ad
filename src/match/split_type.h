// The names of a counted ball: strikes and their runs, spares, splits left or made,
// gutter balls and misses. Values are fixed (stored in snapshots, shown by notices).
#pragma once

#include <string_view>

enum class SPLIT_TYPE {
  NONE = 0,
  GUTTER = 1,
  MISS = 2,
  BABY_SPLIT = 3,
  BEAD_POST = 4,
  BIG_FOUR = 5,
  LILY = 6,
  CHARLTY = 7,
  CINNCINNATI = 8,
  CLOTHES_LINE = 9,
  DIME_STORE = 10,
  GREEK_CHURCH = 11,
  HEAVY_SPLIT = 12,
  POISON_IVY = 13,
  TOAD_EYE = 14,
  DOUBLE_WOOD = 15,
  BIG_FIVE = 16,
  CHRISTMAS_TREE = 17,
  SPLIT_MADE = 18,
  SPARE = 19,
  ALL_SPARE = 20,
  ERROR = 21,
  STRIKE = 22,
  DOUBLE = 23,
  TURKEY = 24,
  FOUR_BAGGER = 25,
  FIVE_BAGGER = 26,
  SIX_BAGGER = 27,
  SEVEN_IN_A_ROW = 28,
  EIGHT_CONSECUTIVE_STRIKE = 29,
  NINE_CONSECUTIVE_STRIKE = 30,
  TEN_CONSECUTIVE_STRIKE = 31,
  ELEVEN_CONSECUTIVE_STRIKE = 32,
  PERFECT_GAME = 33,
  OTHER_STRIKE = 34,
};

constexpr int SPLIT_TYPE_COUNT = 35;

/// The enumeration name ("BEAD_POST"); "" for a value out of range.
std::string_view splitTypeName(SPLIT_TYPE type);
/// True for the strike names (STRIKE .. OTHER_STRIKE).
constexpr bool isStrikeName(SPLIT_TYPE type) {
  return static_cast<int>(type) >= static_cast<int>(SPLIT_TYPE::STRIKE) &&
         static_cast<int>(type) <= static_cast<int>(SPLIT_TYPE::OTHER_STRIKE);
}
