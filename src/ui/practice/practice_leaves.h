// What the leave picker offers: "Random", "My most missed", then every leave of the leave
// table by its name, with the pins that stand and the player's makes and misses there;
// and how a pick starts the practice.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace PracticeLeaves {

enum class Kind { RANDOM, MOST_MISSED, LEAVE };

struct Entry {
  Kind kind = Kind::LEAVE;
  int leave = 0;   ///< standing pins (bit n - 1 = pin n); for MOST_MISSED the leave it stands for, 0 for none
  int nameId = 0;  ///< the text id of the entry's name
};

/// The picker's entries, in order (the most missed one looked up in the practice counters).
std::vector<Entry> entries();
/// The standing pins by number, lowest first: "7-10", "2-4-6-7-10".
std::string pinsText(int leave);
/// The name's text of a leave in the player's language.
std::string leaveName(int leave);
/// The leave missed most often in practice, among the leaves of the table; nothing before
/// any miss.
std::optional<int> mostMissed();
/// Sets the game-wide practice choice for `entry` and opens the match scene; false (and
/// nothing done) when the entry has no leave to practise.
bool start(const Entry& entry);

}  // namespace PracticeLeaves
