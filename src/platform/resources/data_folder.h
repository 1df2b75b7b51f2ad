// The persistent data folder: where the profile, resume snapshots and service records
// live. Chosen once at start-up: `--data-dir`, else $BOWLING_DATA_DIR, else
// $XDG_DATA_HOME/bowling, else ~/.local/share/bowling. Every write is atomic.
#pragma once

#include <optional>
#include <string>

class DataFolder {
 public:
  /// Picks the folder (an empty override means none was given) and creates it.
  /// Returns false when it cannot be created.
  static bool configure(const std::string& commandLineOverride = "");
  /// The folder, without a trailing slash (the game appends "/player.dat" and the like).
  static const std::string& path();

  /// `name` is a path inside the folder, e.g. "/player.dat" or "player.dat".
  static std::string fullPath(const std::string& name);
  static bool exists(const std::string& name);
  /// The file's bytes, or nothing when it cannot be read.
  static std::optional<std::string> read(const std::string& name);
  /// Atomic replace; false (logged) on failure, the old file left intact.
  static bool write(const std::string& name, const std::string& bytes);
  static bool remove(const std::string& name);
};
