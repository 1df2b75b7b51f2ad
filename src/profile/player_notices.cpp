/*
 * Keeps a list of pending notices with at most one entry per kind, in the order the kinds were
 * first added. add() merges a repeat into the waiting entry, clear() withdraws one, and takeAll()
 * hands the list over and leaves it empty. A notice holds just its kind and a file name; text()
 * builds the sentence when asked.
 */
#include "profile/player_notices.h"

#include <algorithm>
#include <utility>

std::string PlayerNotices::shownName(const std::string& file) {
  return !file.empty() && file.front() == '/' ? file.substr(1) : file;
}

std::string PlayerNotices::Notice::text() const {
  switch (kind) {
    case Kind::PROFILE_KEPT_ASIDE:
      return "The profile could not be read; a copy was kept as " + shownName(keptCopy) + ".";
    case Kind::PROFILE_NOT_SAVED:
      return "Your progress could not be saved.";
    case Kind::SNAPSHOT_KEPT_ASIDE:
      return "The saved match could not be read and starts over; a copy was kept as " + shownName(keptCopy) + ".";
    case Kind::SNAPSHOT_NOT_SAVED:
      return "The match could not be saved for resuming.";
    case Kind::GAMES_SERVICE_KEPT_ASIDE:
      return "The achievement record could not be read; a copy was kept as " + shownName(keptCopy) + ".";
  }
  return "";
}

void PlayerNotices::add(Kind kind, const std::string& keptCopy) {
  const auto same = std::find_if(_pending.begin(), _pending.end(), [kind](const Notice& n) { return n.kind == kind; });
  if (same != _pending.end()) {
    // An empty name leaves the earlier copy's name in place, so a repeat without a copy cannot
    // erase it.
    if (!keptCopy.empty()) same->keptCopy = keptCopy;
    return;
  }
  _pending.push_back(Notice{kind, keptCopy});
}

bool PlayerNotices::has(Kind kind) const {
  return std::any_of(_pending.begin(), _pending.end(), [kind](const Notice& n) { return n.kind == kind; });
}

void PlayerNotices::clear(Kind kind) {
  std::erase_if(_pending, [kind](const Notice& n) { return n.kind == kind; });
}

std::vector<PlayerNotices::Notice> PlayerNotices::takeAll() { return std::exchange(_pending, {}); }
