// The text a counted ball's name shows in the pin-state notice: the leave's name, the
// strike run, spare, gutter or miss, in the player's language.
#pragma once

#include <string>

#include "match/split_type.h"

namespace ThrowNames {

/// The text id of a ball's name; 0 when the ball has no name to show.
int textId(SPLIT_TYPE state);
/// The shown name, with the run length filled in for long runs; "" for none.
std::string text(SPLIT_TYPE state, int strikeCount);
/// Names that deserve the big, gold treatment: strikes and their runs, splits made.
bool isHighlight(SPLIT_TYPE state);

}  // namespace ThrowNames
