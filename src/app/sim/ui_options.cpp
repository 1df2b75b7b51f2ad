/*
 * Turns the words after `ui` into a UiOptions, or into one line of error text and no options. One
 * walk from left to right fetches a flag's value first, then checks and stores it; the first bad
 * argument ends the parse, and a repeated flag keeps its last value. The need for a script is
 * checked after the walk, so it does not depend on the order of the flags.
 */
#include "sim/ui_options.h"

#include <charconv>

#include "sim/whole_number.h"

// Splits at the first 'x': "720x1280" gives 720 and 1280, while "720x1280x2" fails because
// "1280x2" is not all digits. Both halves must pass before either output is written, so a failed
// call leaves width and height as they were.
bool parseWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto w = parseWholeNumber(text.substr(0, x), 16, 8192), h = parseWholeNumber(text.substr(x + 1), 16, 8192);
  if (!w || !h) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

std::optional<UiOptions> parseUiOptions(const std::vector<std::string>& args, std::string& error) {
  UiOptions options;
  std::size_t i = 0;
  if (!args.empty() && args[0] == "layout") {
    options.layout = true;
    i = 1;
  }
  for (; i < args.size(); ++i) {
    const std::string& flag = args[i];
    std::string value;
    // A flag with a value must be named here as well as in the chain below, or its branch would
    // see an empty string. The next word is taken whatever it looks like: `--script --json` makes
    // "--json" the script.
    const bool takesValue = flag == "--script" || flag == "--size" || flag == "--data-dir" || flag == "--mode" ||
                            flag == "--stage" || flag == "--seed";
    if (takesValue) {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return std::nullopt;
      }
      value = args[++i];
    }
    long long number = 0;
    if (flag == "--test-store") {
      options.testStore = true;
    } else if (flag == "--json") {
      options.json = true;
    } else if (flag == "--bonus") {
      options.bonus = true;
      options.matchChosen = true;
    } else if (flag == "--script") {
      options.script = value;
    } else if (flag == "--size") {
      if (!parseWindowSize(value, options.width, options.height)) {
        error = "--size must be WIDTHxHEIGHT in pixels (16 to 8192), not '" + value + "'";
        return std::nullopt;
      }
    } else if (flag == "--data-dir") {
      if (value.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = value;
      options.dataDirGiven = true;
    } else if (flag == "--mode") {
      using Mode = GameManager::GameModeType;
      if (value == "stage") options.mode = Mode::STAGE;
      else if (value == "offline") options.mode = Mode::OFFLINE;
      else if (value == "multi") options.mode = Mode::MULTI;
      else if (value == "pin100") options.mode = Mode::PIN_100;
      else {
        error = "--mode must be stage, offline, multi or pin100, not '" + value + "'";
        return std::nullopt;
      }
      options.matchChosen = true;
    } else if (flag == "--stage") {
      if (const auto stage = parseWholeNumber(value, 1, 1000)) {
        number = *stage;
      } else {
        error = "--stage must be a whole number from 1 to 1000, not '" + value + "'";
        return std::nullopt;
      }
      options.stage = static_cast<int>(number);
      options.matchChosen = true;
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      // With an unsigned target from_chars refuses a minus sign, and a number beyond 64 bits comes
      // back as an error. "12x" parses as 12 but stops at the 'x', which the end check catches.
      const auto [end, bad] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (bad != std::errc() || end != value.data() + value.size()) {
        error = "--seed must be a whole number, not '" + value + "'";
        return std::nullopt;
      }
      options.seed = seed;
    } else {
      error = "unknown argument '" + flag + "'";
      return std::nullopt;
    }
  }
  // An empty `--script` value counts as no script.
  if (!options.layout && options.script.empty()) {
    error = "ui needs --script FILE (or: ui layout --size WxH --json)";
    return std::nullopt;
  }
  return options;
}
