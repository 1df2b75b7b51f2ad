// Things the player must hear about that happened away from any screen: a profile or a
// saved match that could not be read and was kept aside, progress that could not be
// saved. Whoever finds the trouble adds a notice; the main menu shows the pending ones
// once, on its next appearance, and clears them.
#pragma once

#include <string>
#include <vector>

class PlayerNotices {
 public:
  enum class Kind {
    PROFILE_KEPT_ASIDE,        ///< the profile file was damaged; the game started fresh
    PROFILE_NOT_SAVED,         ///< writing the profile failed (full disk, read-only folder)
    SNAPSHOT_KEPT_ASIDE,       ///< a saved match was damaged; the match started fresh
    SNAPSHOT_NOT_SAVED,        ///< writing the saved match failed
    GAMES_SERVICE_KEPT_ASIDE,  ///< the achievement and leaderboard record was damaged
  };

  struct Notice {
    Kind kind = Kind::PROFILE_NOT_SAVED;
    std::string keptCopy;  ///< the kept copy's file name, for the kinds that keep one
    /// The sentence the menu shows.
    std::string text() const;
    bool operator==(const Notice&) const = default;
  };

  /// A kept copy's name as the player reads it: "/player.dat.damaged-…" without the slash.
  static std::string shownName(const std::string& file);

  /// Adds a notice; a kind already pending is not added again (the player hears of a
  /// failing disk once, not at every save), but a newer kept copy replaces the older.
  void add(Kind kind, const std::string& keptCopy = "");
  const std::vector<Notice>& pending() const { return _pending; }
  bool has(Kind kind) const;
  /// Drops a pending notice that no longer holds (a later save went through).
  void clear(Kind kind);
  /// The pending notices, which are then cleared (the menu shows each once).
  std::vector<Notice> takeAll();

 private:
  std::vector<Notice> _pending;
};
