// Parsing the windowed game's command line.
#include "window/app_options.h"

#include <charconv>
#include <cstdlib>

#include "platform/host/relay_protocol.h"
#include "platform/net/net_address.h"

namespace {

// from_chars stops at the first character that is no digit, so "12px" yields 12 with `ptr` at the
// 'p' and fails the end check; empty text and overflow fail through `ec`. A number that parses but
// is out of range has already been written to `out`, so callers may use `out` only after true.
bool parseInt(const std::string& text, long long low, long long high, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= low && out <= high;
}

// Cuts at the first 'x' and parses into locals, so width and height change only when both halves
// are good. "540x" fails on its empty second half, and "8x960" because 8 is below 16.
bool parseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  long long w = 0, h = 0;
  if (!parseInt(text.substr(0, x), 16, 8192, w) || !parseInt(text.substr(x + 1), 16, 8192, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Accepts the names, two aliases and the bare digits, and maps them to the numbers
// AppOptions::mode uses. -1 is free to mean "unknown" because no mode is negative.
int modeOf(const std::string& text) {
  if (text == "stage" || text == "0") return 0;
  if (text == "offline" || text == "1") return 1;
  if (text == "multi" || text == "versus" || text == "2") return 2;
  if (text == "pin100" || text == "hundred" || text == "3") return 3;
  return -1;
}

}  // namespace

#ifndef BOWLING_VERSION
// Used only when the build does not define BOWLING_VERSION itself; a definition from the build
// must be a string literal, quotes included, to initialise APP_VERSION.
#define BOWLING_VERSION "development"
#endif
const char* const APP_VERSION = BOWLING_VERSION;

// One string: the compiler joins the adjacent literals, so each line needs its own "\n". The
// ranges and defaults in it are typed by hand and must be changed together with the checks in
// parseAppOptions and the defaults in AppOptions, for example stage 1..1000 and 540x960.
const char* const APP_USAGE =
    "usage: bowling [options]\n"
    "\n"
    "Plays bowling in a window. The game opens at its title and then the main menu. Press on\n"
    "the ball, drag down and flick up to throw; hold the left or right half of the window (or\n"
    "the arrow keys) to steer; a tap skips the camera's fly-over; Escape is the back key.\n"
    "A game controller plays too: the stick or d-pad aims and moves between buttons, hold A\n"
    "or a trigger to swing back and let go to throw, B is back, Start pauses. The keyboard:\n"
    "arrows, Space (tap, swing), Enter (tap). F11 or Alt+Enter switches fullscreen.\n"
    "\n"
    "  --mode stage|offline|multi|pin100   go straight into that match\n"
    "  --stage N                           stage 1..1000 (default: your next stage)\n"
    "  --bonus                             the bonus stage N\n"
    "  --script FILE                       play a UI script (tap NAME, press X Y, ...) and\n"
    "                                      exit: 0 passed, 1 a step failed, 2 a bad script\n"
    "  --size WxH                          window size in pixels (default: the size it had\n"
    "                                      when last closed, else 540x960)\n"
    "  --fullscreen, --windowed            start fullscreen or in a window this time\n"
    "  --anti-aliasing on|off              smooth edges or not, this time (default: the\n"
    "                                      saved setting, on)\n"
    "  --data-dir DIR                      where the profile and saved matches live\n"
    "  --screenshot FILE [--after-seconds T]\n"
    "                                      play T simulated seconds, write a PNG, exit\n"
    "  --autoplay                          the computer throws for you\n"
    "  --relay HOST:PORT                   the versus relay for matches with a friend\n"
    "                                      (default: the settings, else one on this machine)\n"
    "  --invite-code CODE                  the code \"host a match\" opens (4 to 12 of A-Z, 2-9)\n"
    "  --test-store                        a store with test prices that takes no money\n"
    "  --bg N, --lane N, --ball N          show background 0..5, lane 0..5, ball 0..9\n"
    "  --frames N                          draw N frames, print when the first is on\n"
    "                                      screen, exit (timing the start-up)\n"
    "  --obstacles, --preview, --sub-camera, --seed S, --watch-replays\n"
    "                                      looks and runs for development (the last\n"
    "                                      plays every replay offered)\n"
    "  --version                           the game's version\n"
    "  --help                              this text\n";

// Reads the arguments from left to right into one AppOptions, where a repeated flag keeps its last
// value. `--help` and `--version` only set a flag and do not stop the loop, so a bad argument
// after them still makes the whole parse fail. Checks that compare two flags wait until the loop
// is done.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own index on, so the value is not read as a flag in the next round. It
    // takes the next word even if that starts with "--", and fails only when no word is left.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long number = 0;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--anti-aliasing") {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--anti-aliasing must be on or off, not '" + v + "'";
        return std::nullopt;
      }
      options.antiAliasing = v == "on";
    } else if (arg == "--fullscreen" || arg == "--windowed") {
      // Either flag fills the optional, with true or false; leaving both out keeps it empty, which
      // is a third state. With both given, the later one wins.
      options.fullscreen = arg == "--fullscreen";
    } else if (arg == "--bonus") {
      options.bonus = true;
      options.matchChosen = true;
    } else if (arg == "--obstacles") {
      options.obstacles = true;
    } else if (arg == "--test-store") {
      options.testStore = true;
    } else if (arg == "--autoplay") {
      options.autoplay = true;
    } else if (arg == "--preview") {
      options.preview = true;
    } else if (arg == "--script") {
      if (!value(options.script)) return std::nullopt;
    } else if (arg == "--sub-camera") {
      options.showSubCamera = true;
    } else if (arg == "--watch-replays") {
      options.watchReplays = true;
    } else if (arg == "--mode") {
      if (!value(v)) return std::nullopt;
      // Stored before it is checked, so mode can briefly be -1; that value never reaches a caller,
      // since the failure returns no options at all.
      options.mode = modeOf(v);
      if (options.mode < 0) {
        error = "--mode must be stage, offline, multi or pin100, not '" + v + "'";
        return std::nullopt;
      }
      options.matchChosen = true;
    } else if (arg == "--stage" || arg == "--bg" || arg == "--lane" || arg == "--ball") {
      if (!value(v)) return std::nullopt;
      // The four flags share one check with different limits: 1 to 1000 for the stage, 0 to 9 for
      // the ball, 0 to 5 for background and lane. `--ball 10` is refused with "from 0 to 9". The
      // stage starts at 1 because 0 already means the profile's next stage.
      const long long high = arg == "--stage" ? 1000 : (arg == "--ball" ? 9 : 5);
      if (!parseInt(v, arg == "--stage" ? 1 : 0, high, number)) {
        error = arg + " must be a whole number from " + (arg == "--stage" ? "1" : "0") + " to " + std::to_string(high) +
                ", not '" + v + "'";
        return std::nullopt;
      }
      if (arg == "--stage") options.matchChosen = true;
      // Picks the field by reference so that one assignment serves all four flags. The range check
      // above keeps the number small enough for the cast to int.
      int& target = arg == "--stage" ? options.stage : arg == "--bg" ? options.bgType : arg == "--lane" ? options.laneType : options.ballType;
      target = static_cast<int>(number);
    } else if (arg == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!parseInt(v, 1, 1'000'000, number)) {
        error = "--frames must be a whole number from 1 to 1000000, not '" + v + "'";
        return std::nullopt;
      }
      options.frames = static_cast<int>(number);
    } else if (arg == "--screenshot") {
      if (!value(options.screenshot)) return std::nullopt;
    } else if (arg == "--after-seconds") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      options.afterSeconds = std::strtod(v.c_str(), &end);
      // Empty text needs its own test, because strtod then consumes nothing and the end pointer
      // matches anyway. The range is written as a negated "inside" test so that "nan", which
      // strtod accepts, is refused too: every comparison with NaN is false. "2.5" passes, while
      // "2.5s" stops at the 's'.
      if (v.empty() || end != v.c_str() + v.size() || !(options.afterSeconds >= 0.0 && options.afterSeconds <= 3600.0)) {
        error = "--after-seconds must be a number of seconds from 0 to 3600, not '" + v + "'";
        return std::nullopt;
      }
    } else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      if (!parseSize(v, options.width, options.height)) {
        error = "--size must be WIDTHxHEIGHT in pixels (16 to 8192), not '" + v + "'";
        return std::nullopt;
      }
      // Needed beside width and height because a typed 540x960 would otherwise look the same as
      // the default.
      options.sizeGiven = true;
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return std::nullopt;
      if (options.dataDir.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
    } else if (arg == "--relay") {
      if (!value(options.relay)) return std::nullopt;
      // Parsed here only to reject bad text early; the result is dropped and the option keeps the
      // string as typed.
      if (!NetAddress::parse(options.relay)) {
        error = "--relay must be HOST:PORT, not '" + options.relay + "'";
        return std::nullopt;
      }
    } else if (arg == "--invite-code") {
      if (!value(options.inviteCode)) return std::nullopt;
      if (!RelayProtocol::isValidCode(options.inviteCode)) {
        error = "--invite-code must be 4 to 12 of A-Z and 2-9 (no O or I), not '" + options.inviteCode + "'";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      if (!value(v)) return std::nullopt;
      // The upper limit lies below the largest long long, and the lower limit of 0 means the cast
      // to unsigned cannot change the value.
      if (!parseInt(v, 0, 9'000'000'000'000'000'000LL, number)) {
        error = "--seed must be a whole number, not '" + v + "'";
        return std::nullopt;
      }
      options.seed = static_cast<unsigned long long>(number);
      // The default seed 1 can also be typed, so only this flag tells the two apart.
      options.seedGiven = true;
    } else {
      error = "unknown argument '" + arg + "'";
      return std::nullopt;
    }
  }
  // A flag that would be quietly ignored is refused instead.
  if (options.bonus && options.mode != 0) {
    // Reached for `--bonus --mode multi` in either order, as the loop has finished. Without
    // `--mode` the mode is still 0, so a plain `--bonus` passes.
    error = "--bonus is a stage's bonus stage: it goes with --mode stage only";
    return std::nullopt;
  }
  // A stage above 0 means `--stage` was given, since the parser accepts nothing lower. Modes 1 and
  // 2 pass with a stage.
  if (options.stage > 0 && options.mode == 3) {
    error = "--stage does not go with --mode pin100 (the hundred-pin field has no stages)";
    return std::nullopt;
  }
  // Done after the loop so that the place of `--screenshot` among the flags does not matter; an
  // empty file name counts as no screenshot.
  if (!options.screenshot.empty()) options.autoplay = true;
  return options;
}
