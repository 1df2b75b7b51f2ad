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
  /// Temporary files a killed write left behind are removed here, before any write.
  static bool configure(const std::string& commandLineOverride = "");
  /// The same, without logging: `whyNot` gets the reason when the folder cannot be used.
  static bool configure(const std::string& commandLineOverride, std::string& whyNot);
  /// The folder, without a trailing slash (the game appends "/player.dat" and the like).
  static const std::string& path();

  /// `name` is a path inside the folder, e.g. "/player.dat" or "player.dat".
  static std::string fullPath(const std::string& name);
  static bool exists(const std::string& name);
  /// The file's bytes, or nothing when it cannot be read.
  static std::optional<std::string> read(const std::string& name);
  /// Atomic replace; false (logged) on failure, the old file left intact.
  static bool write(const std::string& name, const std::string& bytes);
  /// The same, without logging: `whyNot` gets the reason of a failure.
  static bool write(const std::string& name, const std::string& bytes, std::string& whyNot);
  static bool remove(const std::string& name);

  /// How many damaged copies of one file are kept; older ones are removed.
  static constexpr int DAMAGED_COPIES_KEPT = 3;
  /// Moves a file that could not be used aside, to "<name>.damaged-<UTC time>", before
  /// anything is written over it, and removes the oldest such copies beyond
  /// DAMAGED_COPIES_KEPT. Returns the copy's name inside the folder ("/player.dat.damaged-
  /// 20240501T183000Z"), or nothing when the file is missing or could not be moved.
  static std::optional<std::string> keepAside(const std::string& name);
};
