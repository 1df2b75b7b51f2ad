// The spare practice's counters, "practice.json" in the data folder: for every leave the
// player has practised, how many times it was made (every standing pin down with one
// ball) and missed. Read on first use, written atomically after every attempt. Practice
// never touches the profile: its chips, items, stars and statistics stay as they are.
//
// A missing file gives empty counters. A damaged file (not JSON, not a practice file)
// gives empty counters with one log line and is moved aside, so the next save does not
// lose it; one entry that is out of range is left out alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PracticeRecord {
 public:
  static constexpr const char* FILE_NAME = "/practice.json";
  static constexpr int FORMAT = 1;
  /// A counter stops here rather than wrap (a billion balls is more than a lifetime).
  static constexpr int MAX_COUNT = 1000000000;
  /// The standing-pin masks a leave can have: some pins of the ten, not none, not all.
  static constexpr int FULL_RACK = 1023;

  struct Tally {
    int made = 0;
    int missed = 0;
    int attempts() const { return made + missed; }
    bool operator==(const Tally&) const = default;
  };

  /// The counters of the run, loaded from the data folder on first use.
  static PracticeRecord& Instance();
  /// Reads the data folder's file again (a new run; tests).
  static void reload();

  /// Reads the file's text. Nothing when the text is no practice file at all; otherwise
  /// the counters, with `problems` naming each entry that was left out.
  static std::optional<PracticeRecord> parse(std::string_view text, std::vector<std::string>& problems);
  /// The file's text.
  std::string serialize() const;
  /// The counters in the data folder (empty when the file is missing or damaged; a
  /// damaged file is logged and moved aside).
  static PracticeRecord load();
  /// Writes the counters to the data folder atomically; false (logged) when it could not.
  bool save() const;

  /// Whether `leave` is a standing-pin mask a practice can be set up with.
  static bool isLeave(int leave);
  /// Counts one ball at `leave` and saves. Masks that are no leave are ignored.
  void record(int leave, bool made);
  /// The counters of `leave` (zero when it was never practised).
  Tally tally(int leave) const;
  /// The leave missed most often, among `candidates` (in their order on equal counts);
  /// nothing when none of them was ever missed.
  std::optional<int> mostMissed(const std::vector<int>& candidates) const;

  const std::map<int, Tally>& leaves() const { return _leaves; }
  bool operator==(const PracticeRecord&) const = default;

 private:
  std::map<int, Tally> _leaves;
};
