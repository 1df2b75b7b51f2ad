/*
 * Builds a VersusOptions from the words after `versus`, or sets one line of error text and returns
 * nothing. Each flag pulls its own value through two small lambdas that advance the loop's index
 * and fill in the error when they fail. Rules that span several flags (a relay, exactly one role,
 * one source of throws) are checked after the loop, when all flags are known.
 */
#include "sim/versus_options.h"

#include "platform/host/relay_protocol.h"

#include "sim/whole_number.h"

std::optional<VersusOptions> parseVersusOptions(const std::vector<std::string>& args, std::string& error) {
  VersusOptions options;
  bool haveRelay = false;
  int roles = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Captures the loop's `i` by reference, so taking a value also makes the loop skip it. `flag`
    // stays bound to the option's own word, so later messages still name the option and not its
    // value.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // The lower bound is fixed at 0, so "-1" is refused for each caller; `high` must fit the field
    // the caller casts to, as 100000 does for the int pace.
    auto whole = [&](long long high, long long& out) {
      std::string text;
      if (!value(text)) return false;
      const auto parsed = parseWholeNumber(text, 0, high);
      if (!parsed) {
        error = flag + " takes a whole number from 0 to " + std::to_string(high) + ", not '" + text + "'";
        return false;
      }
      out = *parsed;
      return true;
    };
    std::string text;
    long long number = 0;
    if (flag == "--relay") {
      if (!value(text)) return std::nullopt;
      const auto relay = NetAddress::parse(text);
      if (!relay) {
        error = "--relay takes HOST:PORT, not '" + text + "'";
        return std::nullopt;
      }
      options.relay = *relay;
      haveRelay = true;
    } else if (flag == "--host" || flag == "--join") {
      if (!value(options.code)) return std::nullopt;
      if (!RelayProtocol::isValidCode(options.code)) {
        error = flag + " takes an invitation code of 4 to 12 of A-Z and 2-9 (no 0, 1, I or O), not '" +
                options.code + "'";
        return std::nullopt;
      }
      options.hosting = flag == "--host";
      // Counts both flags and repeats: `--host` twice gives 2 and is refused below, just like
      // `--host` with `--join`.
      ++roles;
    } else if (flag == "--autoplay") {
      options.autoplay = true;
    } else if (flag == "--throws") {
      if (!value(options.throws)) return std::nullopt;
      // Empty text has to be refused here because the checks after the loop read an empty `throws`
      // as "not given".
      if (options.throws.empty()) {
        error = "--throws needs at least one throw X@V";
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      if (!whole(999'999'999'999'999LL, number)) return std::nullopt;
      options.seed = static_cast<std::uint64_t>(number);
    } else if (flag == "--stake") {
      if (!whole(1'000'000'000'000LL, number)) return std::nullopt;
      options.stake = number;
    } else if (flag == "--pace") {
      if (!whole(100'000, number)) return std::nullopt;
      options.pace = static_cast<int>(number);
    } else if (flag == "--data-dir") {
      if (!value(options.dataDir)) return std::nullopt;
    } else if (flag == "--json") {
      options.json = true;
    } else {
      error = "unknown option '" + flag + "'";
      return std::nullopt;
    }
  }
  if (!haveRelay) {
    error = "versus needs --relay HOST:PORT";
    return std::nullopt;
  }
  if (roles != 1) {
    error = "versus needs exactly one of --host CODE and --join CODE";
    return std::nullopt;
  }
  if (options.autoplay && !options.throws.empty()) {
    error = "--autoplay and --throws exclude one another";
    return std::nullopt;
  }
  // Must follow the check above: set any earlier, this default would make a plain `--throws` look
  // like a clash with `--autoplay`.
  if (!options.autoplay && options.throws.empty()) options.autoplay = true;  // someone has to throw
  return options;
}
