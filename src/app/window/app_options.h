// The command line of the windowed game: which match to play (until the menus pick it),
// screenshots, the window size, the data folder and the seed.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  /// GameModeType value: 0 stage, 1 offline, 2 versus, 3 hundred pins.
  int mode = 0;
  /// Stage number 1..1000; 0 means the next stage of the profile.
  int stage = 0;
  bool bonus = false;
  std::string screenshot;      ///< write a PNG of the window here and exit
  double afterSeconds = 0.0;   ///< simulated seconds before the screenshot
  int width = 540;
  int height = 960;
  /// --size: this size wins over the one the window had when last closed.
  bool sizeGiven = false;
  /// --fullscreen / --windowed for this run; none: as it was when last closed.
  std::optional<bool> fullscreen;
  /// --anti-aliasing on|off for this run; none: the saved setting.
  std::optional<bool> antiAliasing;
  std::string dataDir;
  unsigned long long seed = 1;
  bool seedGiven = false;
  /// Development looks: background, lane and ball designs (-1: the match decides).
  int bgType = -1;
  int laneType = -1;
  int ballType = -1;
  bool obstacles = false;
  /// The computer's aim plays the local player's throws (always so for screenshots).
  bool autoplay = false;
  /// The desktop store sells at test prices after a confirmation (tests, demos).
  bool testStore = false;
  /// The dressed lane without physics (looking at the art).
  bool preview = false;
  bool showSubCamera = false;
  /// Every replay offered is played at once (for looking at the replay's shots).
  bool watchReplays = false;
  /// --mode, --stage or --bonus: start in that match rather than at the title.
  bool matchChosen = false;
  /// A UI script to play in the window.
  std::string script;
  /// Draw this many frames in the window and exit (0: play until closed); the first
  /// one's arrival is printed on stdout, for the start-up benchmark.
  int frames = 0;
  /// The versus relay for matches with a friend ("HOST:PORT"; empty: the settings, else
  /// one the game starts on this machine).
  std::string relay;
  /// The invitation code "host a match" opens (empty: a fresh random code).
  std::string inviteCode;
  /// Print the usage and exit.
  bool help = false;
  /// Print the version and exit.
  bool version = false;
};

/// The game's version, as `bowling --version` prints it.
extern const char* const APP_VERSION;

/// What `bowling --help` prints.
extern const char* const APP_USAGE;

/// Parses the arguments after the program name. On a bad argument returns nothing and
/// fills `error` with one line for stderr.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);
