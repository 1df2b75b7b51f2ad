// The nations' flags the versus screens show beside the players: "flag/kr", "flag/us", ...
// one per nation a player can come from (the countries of the game's sixteen languages
// and the computer's four), each a small 3:2 flag with rounded corners and a thin rim,
// simplified so it still reads at the size of a badge. "flag/none" stands for a player
// whose nation is not known: a plain globe.
#pragma once

#include <string>
#include <vector>

#include "content/ui/ui_picture.h"

class FlagArt {
 public:
  /// The picture name for no known nation.
  static constexpr const char* NONE = "flag/none";

  static void addTo(UiPictureCatalogue& catalogue);
  /// Every nation code with a flag, lower case ("kr", "us", ...).
  static const std::vector<std::string>& nations();
  /// The picture for a two-letter nation code in either case: "flag/kr" for "KR", NONE
  /// for "none", an empty code or a nation without a flag.
  static std::string pictureFor(const std::string& nationCode);
};
