// bowling-sim stats: first balls thrown at a full ten-pin rack on the real lane, with
// the figures that tell whether it plays like bowling (strike rate, pin counts, leaves,
// gutter balls, escaped pins, settling time).
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/progress_line.h"
#include "content/lane/lane_dimensions.h"
#include "lane/move_ball.h"
#include "lane/scene/throw_lab.h"
#include "match/pin_state_naming.h"
#include "match/split_type.h"
#include "platform/core/log.h"
#include "sim/sim_command.h"
#include "sim/whole_number.h"

namespace {

// Three kinds of throw follow from these values: without `start` the computer throws and `spread`
// and `angle` go unused; `start` alone gives straight hand throws; `start` with an angle above 0
// gives the curved route. An angle of 0 therefore means the same as no angle at all.
struct StatsOptions {
  long long throws = 100;
  long long seed = 1;
  int ball = 0;
  std::optional<float> start;  ///< straight balls thrown by hand from this x (with a small spread)
  // Half the width of the scatter: with `start` 0.5 and a spread of 0.1 the aims are drawn between
  // 0.4 and 0.6.
  float spread = 0.1f;
  /// Entry angle (degrees) at the head pin's row: the ball is rolled as the computer
  /// rolls it, on a curved route that crosses the row at `start` from its side.
  float angle = 0.0f;
  /// Release speed of hand throws (units/s); the ball's own when not given.
  std::optional<float> speed;
  bool json = false;
};


// Reads the whole text as one finite number within `low` to `high`, both ends included; anything
// else gives nullopt and leaves the wording of the error to the caller.
std::optional<float> decimal(const std::string& text, float low, float high) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::size_t used = 0;
  float value = 0;
  // std::stof throws both for text that is no number and for one too large for a float, so either
  // ends as nullopt instead of leaving the command.
  try {
    value = std::stof(text, &used);
  } catch (...) {
    return std::nullopt;
  }
  // stof stops at the first character it cannot use, so "1.2x" is caught by `used` being 3 of 4.
  // It also accepts "nan", which would slip through both range comparisons because they are false
  // for NaN; isfinite stops it.
  if (used != text.size() || !std::isfinite(value) || value < low || value > high) return std::nullopt;
  return value;
}

// On failure `error` holds the message and the result is nullopt. A flag given twice keeps its
// last value.
std::optional<StatsOptions> parse(const std::vector<std::string>& args, std::string& error) {
  StatsOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--json") {
      options.json = true;
      continue;
    }
    // Unknown names are turned away before a value is asked for, so a mistyped last flag is
    // reported as unknown, not as lacking a value. It also lets the final else below stand for
    // --spread alone: a new flag has to be added here and get its own branch.
    if (flag != "--throws" && flag != "--seed" && flag != "--ball" && flag != "--start" && flag != "--spread" &&
        flag != "--angle" && flag != "--speed") {
      error = "unknown option '" + flag + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--throws --json" fails
    // as a bad number of throws.
    const std::string& text = args[++i];
    if (flag == "--throws") {
      const auto n = parseWholeNumber(text, 1, 100000);
      // The comma operator stores the message first and then returns nullopt; the other flags
      // below do the same.
      if (!n) return error = "--throws takes a whole number from 1 to 100000, not '" + text + "'", std::nullopt;
      options.throws = *n;
    } else if (flag == "--seed") {
      const auto n = parseWholeNumber(text, 0, 999'999'999'999'999LL);
      if (!n) return error = "--seed takes a whole number from 0 to 999999999999999, not '" + text + "'", std::nullopt;
      options.seed = *n;
    } else if (flag == "--ball") {
      const auto n = parseWholeNumber(text, 0, 9);
      if (!n) return error = "--ball takes a ball type from 0 to 9, not '" + text + "'", std::nullopt;
      options.ball = static_cast<int>(*n);
    } else if (flag == "--start") {
      const auto x = decimal(text, -MoveBall::AIM_X_LIMIT, MoveBall::AIM_X_LIMIT);
      if (!x) return error = "--start takes a decimal x from -1.4 to 1.4, not '" + text + "'", std::nullopt;
      options.start = *x;
    } else if (flag == "--speed") {
      const auto v = decimal(text, 5.0f, 60.0f);
      if (!v) return error = "--speed takes units per second from 5 to 60, not '" + text + "'", std::nullopt;
      options.speed = *v;
    } else if (flag == "--angle") {
      const auto a = decimal(text, 0.0f, 8.0f);
      if (!a) return error = "--angle takes degrees from 0 to 8, not '" + text + "'", std::nullopt;
      options.angle = *a;
    } else {
      const auto x = decimal(text, 0.0f, 1.0f);
      if (!x) return error = "--spread takes a decimal from 0 to 1, not '" + text + "'", std::nullopt;
      options.spread = *x;
    }
  }
  // Checked after the loop so that --angle may come before --start on the command line.
  if (options.angle > 0.0f && !options.start) {
    error = "--angle goes with --start";
    return std::nullopt;
  }
  return options;
}

/// The match's name of a first ball at a full rack.
std::string firstBallName(const ThrowOutcome& outcome) {
  // The gutter name needs zero pins as well: a gutter ball that still felled pins is named by what
  // it left standing. The strike test must precede leaveName, which then only gets racks with at
  // least one pin up.
  if (outcome.gutter && outcome.pinCount == 0) return std::string(splitTypeName(SPLIT_TYPE::GUTTER));
  if (outcome.standing == 0) return std::string(splitTypeName(SPLIT_TYPE::STRIKE));
  return std::string(splitTypeName(PinStateNaming::leaveName(outcome.standing)));
}

int runStats(const std::vector<std::string>& args) {
  std::string error;
  const auto parsed = parse(args, error);
  if (!parsed) return SimCommand::usageError(error);
  const StatsOptions& options = *parsed;
  Log::setLevel(Log::Level::ERROR);

  ThrowLab lab(options.ball, static_cast<std::uint64_t>(options.seed));
  if (options.speed) lab.ball()._speed = *options.speed;
  int strikes = 0;
  int gutters = 0;
  int escaped = 0;
  long long pinTotal = 0;
  double settleTotal = 0.0;
  // Eleven slots for 0 to 10 pins; `pinCount` indexes them directly, so it has to stay in that
  // range.
  std::vector<int> histogram(11, 0);
  std::map<std::string, int> leaves;
  ProgressLine progress("throws", options.throws);
  // Leaves by their standing pins (bit n - 1 = pin n), so two leaves of one name, or the
  // many without a name, can be told apart.
  std::map<int, int> leaveMasks;
  for (long long i = 0; i < options.throws; ++i) {
    ThrowOutcome outcome;
    if (options.start && options.angle > 0.0f) {
      const float x = *options.start + lab.random().range(-options.spread, options.spread);
      outcome = lab.throwAngled(x, options.angle);
    } else if (options.start) {
      ThrowGesture gesture;
      // The spread can push an aim past the lane limit: a start of 1.4 plus 0.1 would be 1.5 and
      // is pulled back to 1.4.
      gesture.x = math::clamp(*options.start + lab.random().range(-options.spread, options.spread),
                              -MoveBall::AIM_X_LIMIT, MoveBall::AIM_X_LIMIT);
      outcome = lab.throwGesture(gesture);
    } else {
      outcome = lab.throwComputerFirstBall();
    }
    strikes += outcome.standing == 0 ? 1 : 0;
    gutters += outcome.gutter ? 1 : 0;
    escaped += outcome.escapedPins;
    pinTotal += outcome.pinCount;
    settleTotal += outcome.settleSeconds;
    histogram[static_cast<std::size_t>(outcome.pinCount)] += 1;
    leaves[firstBallName(outcome)] += 1;
    progress.advance();
    // The mask keeps the ten pin bits. Pins 7 and 10 standing give 64 + 512 = 576, and a strike is
    // counted under 0.
    leaveMasks[outcome.standing & 1023] += 1;
  }
  progress.finish();
  // A double, so that 37 strikes in 100 throws divide to 0.37 and not to 0; parse admits no fewer
  // than one throw, so it is never zero.
  const double n = static_cast<double>(options.throws);
  if (options.json) {
    nlohmann::ordered_json out;
    out["throws"] = options.throws;
    out["strikes"] = strikes;
    out["strikeRate"] = strikes / n;
    out["meanPinCount"] = static_cast<double>(pinTotal) / n;
    out["histogram"] = histogram;
    nlohmann::ordered_json names = nlohmann::ordered_json::object();
    for (const auto& [name, count] : leaves) names[name] = count;
    out["leaves"] = names;
    nlohmann::ordered_json masks = nlohmann::ordered_json::object();
    // JSON keys must be text, so mask 576 becomes "576"; the ordered object keeps the numeric
    // order of the map.
    for (const auto& [mask, count] : leaveMasks) masks[std::to_string(mask)] = count;
    out["leaveMasks"] = masks;
    out["gutters"] = gutters;
    out["escapedPins"] = escaped;
    out["meanSettleSeconds"] = settleTotal / n;
    std::cout << out.dump() << "\n";
    return 0;
  }
  // The strike rate is a percentage here but a fraction in the JSON: 37.0 against 0.37 for the
  // same run.
  std::printf("throws %lld, strikes %d (%.1f %%), mean pin count %.2f\n", options.throws, strikes, 100.0 * strikes / n,
              static_cast<double>(pinTotal) / n);
  std::printf("histogram (0..10 pins):");
  for (int count : histogram) std::printf(" %d", count);
  std::printf("\nleaves:");
  for (const auto& [name, count] : leaves) std::printf(" %s %d,", name.c_str(), count);
  std::printf("\nleave masks:");
  for (const auto& [mask, count] : leaveMasks) std::printf(" %d %d,", mask, count);
  std::printf("\ngutters %d, escaped pins %d, mean settle %.2f s\n", gutters, escaped, settleTotal / n);
  return 0;
}

// Constructing this object at program start is what ties the word "stats" to runStats; nothing
// else here refers to the function.
const SimCommand::Registrar registrar("stats", "throws first balls at a full rack and reports how they fall", runStats,
    "    --throws N       throws (1..100000, default 100)\n"
    "    --ball N         ball type 0..9\n"
    "    --start X        aim from x (-1.4..1.4) instead of the computer's throw\n"
    "    --spread S       random spread of the aim (0..1)\n"
    "    --seed S, --json\n");

}  // namespace
