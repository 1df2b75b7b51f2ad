/*
 * Turns the arguments into a MatchOptions in one pass from left to right, then checks which flags
 * go together. Two small lambdas fetch a flag's value and advance the loop's index, so each branch
 * deals with just its own range or word list. The first problem fills the error text and ends the
 * parse with no result. A repeated flag overwrites its earlier value. The combination checks wait
 * until the loop is over, so the order in which flags are typed does not matter to them.
 */
#include "sim/match_options.h"

#include "sim/whole_number.h"

std::string matchModeName(GameManager::GameModeType mode) {
  switch (mode) {
    case GameManager::GameModeType::STAGE: return "stage";
    case GameManager::GameModeType::OFFLINE: return "offline";
    case GameManager::GameModeType::MULTI: return "multi";
    case GameManager::GameModeType::PIN_100: return "pin100";
    case GameManager::GameModeType::PRACTICE: return "practice";
  }
  return "stage";
}

std::optional<MatchOptions> parseMatchOptions(const std::vector<std::string>& args, std::string& error) {
  MatchOptions options;
  // options.stage starts at 1, so the number alone cannot tell whether --stage was typed; the
  // pin100 check after the loop needs to know.
  bool stageGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Takes the next argument and moves i onto it, so that the loop's own step goes on to the next
    // flag: in `--stage 5 --json`, i goes from 0 to 1 here and the loop then moves it to 2. flag
    // still refers to the earlier element, which keeps the error texts naming the right flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto integer = [&](long long low, long long high, long long& out) {
      std::string text;
      if (!value(text)) return false;
      const auto parsed = parseWholeNumber(text, low, high);
      if (!parsed) {
        error = flag + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                ", not '" + text + "'";
        return false;
      }
      out = *parsed;
      return true;
    };
    long long number = 0;
    std::string text;
    if (flag == "--mode") {
      if (!value(text)) return std::nullopt;
      if (text == "stage") options.mode = GameManager::GameModeType::STAGE;
      else if (text == "offline") options.mode = GameManager::GameModeType::OFFLINE;
      else if (text == "multi") options.mode = GameManager::GameModeType::MULTI;
      else if (text == "pin100") options.mode = GameManager::GameModeType::PIN_100;
      else {
        error = "unknown mode '" + text + "' (stage, offline, multi or pin100)";
        return std::nullopt;
      }
    } else if (flag == "--stage") {
      if (!integer(1, 1000, number)) return std::nullopt;
      options.stage = static_cast<int>(number);
      stageGiven = true;
    } else if (flag == "--bonus") {
      options.bonus = true;
    } else if (flag == "--frames") {
      // The lower bound of 1 keeps 0 free to mean that no count was given.
      if (!integer(1, 99, number)) return std::nullopt;
      options.frames = static_cast<int>(number);
    } else if (flag == "--start-player") {
      if (!value(text)) return std::nullopt;
      if (text != "1" && text != "4") {
        error = "--start-player is 1 or 4, not '" + text + "'";
        return std::nullopt;
      }
      options.startPlayer = text == "1" ? 1 : 4;
    } else if (flag == "--rolls") {
      if (!value(options.rolls)) return std::nullopt;
    } else if (flag == "--continue") {
      if (!integer(0, 1000, number)) return std::nullopt;
      options.continues = static_cast<int>(number);
    } else if (flag == "--stop-after-frames") {
      if (!integer(1, 99, number)) return std::nullopt;
      options.stopAfterFrames = static_cast<int>(number);
    } else if (flag == "--seed") {
      // The range has no negative numbers, so the cast to an unsigned type keeps the value as
      // typed.
      if (!integer(0, 999'999'999'999'999LL, number)) return std::nullopt;
      options.seed = static_cast<std::uint64_t>(number);
    } else if (flag == "--data-dir") {
      // An empty folder name would quietly mean the player's own folder.
      if (!value(options.dataDir)) return std::nullopt;
      if (options.dataDir.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
    } else if (flag == "--json") {
      options.json = true;
    } else if (flag == "--write-behind") {
      options.writeBehind = true;
    } else if (flag == "--autoplay") {
      options.autoplay = true;
    } else if (flag == "--throws") {
      if (!value(options.throws)) return std::nullopt;
      if (options.throws.empty()) {
        error = "--throws needs at least one throw X@V";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + flag + "'";
      return std::nullopt;
    }
  }
  // Flags that the chosen match has no use for are refused, not silently dropped.
  if (options.bonus && options.mode != GameManager::GameModeType::STAGE) {
    error = "--bonus goes with --mode stage only";
    return std::nullopt;
  }
  if (stageGiven && options.mode == GameManager::GameModeType::PIN_100) {
    error = "--stage does not go with --mode pin100";
    return std::nullopt;
  }
  // An empty rolls or throws string counts as not given. `--rolls 10 --autoplay` makes 1 + 1 + 0 =
  // 2 and is refused, while a sum of 0 passes.
  const int ballSources = (options.rolls.empty() ? 0 : 1) + (options.autoplay ? 1 : 0) + (options.throws.empty() ? 0 : 1);
  if (ballSources > 1) {
    error = "--rolls, --autoplay and --throws exclude one another";
    return std::nullopt;
  }
  return options;
}
