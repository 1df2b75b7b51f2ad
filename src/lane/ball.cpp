// Reading the ball tables.
#include "lane/ball.h"

#include <charconv>
#include <optional>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace {

// Turns two comma-separated tables into a map from ball type to power and keeps it for later
// lookups. The power classes are parsed first, because each ball record is resolved to a copy of
// its class while it is read. The parsers pass views into the loaded text between them and store
// only numbers, so nothing in the result depends on that text. get() goes through data(), which
// fills the shared gCatalogue on first use; reload() empties it.
std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Neighbouring separators give empty parts, so "1,,2" has three fields and later fields keep their
// positions. Empty text gives one empty part, and the parts are valid only as long as the text is.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  return parts;
}

/// The record lines after the header, with trailing blank lines dropped (a final line
/// feed is not a record).
std::vector<std::string_view> recordLines(std::string_view text) {
  std::vector<std::string_view> lines = split(text, '\n');
  if (!lines.empty()) lines.erase(lines.begin());
  while (!lines.empty() && trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

// from_chars stops at the first character it can't use, so the end must be checked too: " 12 "
// gives 12, while "12x", an empty field and a number too big for int give nothing.
std::optional<int> parseInt(std::string_view text) {
  text = trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The fixed format stops at an exponent, so "1e3" fails the end check instead of being read as
// 1000. The decimal point does not depend on the system's locale.
std::optional<float> parseFloat(std::string_view text) {
  text = trim(text);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string lineError(const char* table, std::size_t line, const char* what) {
  return std::string(table) + " line " + std::to_string(line + 2) + ": " + what;
}

std::optional<std::map<int, BallData>> gCatalogue;
const BallData kNoPower{};

}  // namespace

std::optional<BallData> BallData::fromStrings(std::string_view triggerSizeData, std::string_view bonusTriggerSizeData,
                                              std::string_view forceData) {
  const auto trigger = parseFloat(triggerSizeData);
  const auto bonus = parseFloat(bonusTriggerSizeData);
  const auto force = parseFloat(forceData);
  if (!trigger || !bonus || !force) return std::nullopt;
  return BallData(*trigger, *bonus, *force);
}

bool Ball::parsePowerInfo(std::string_view text, std::vector<BallData>& powerInfo, std::string& error) {
  const std::vector<std::string_view> lines = recordLines(text);
  // Sized by line count, blank middle lines included, so records may come in any order. A class
  // that no record names keeps zero power.
  powerInfo.assign(lines.size(), BallData{});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (trim(lines[i]).empty()) continue;
    const std::vector<std::string_view> fields = split(lines[i], ',');
    if (fields.size() < 4) {
      error = lineError("GameData/BallPower", i, "needs four fields");
      return false;
    }
    const auto index = parseInt(fields[0]);
    const auto power = BallData::fromStrings(fields[1], fields[2], fields[3]);
    if (!index || !power) {
      error = lineError("GameData/BallPower", i, "a field is not a number");
      return false;
    }
    // Three record lines allow indexes 0 to 2. The check must come before the write below, which
    // indexes the vector directly.
    if (*index < 0 || *index >= static_cast<int>(powerInfo.size())) {
      error = lineError("GameData/BallPower", i, "class index outside the table");
      return false;
    }
    powerInfo[static_cast<std::size_t>(*index)] = *power;
  }
  return true;
}

bool Ball::parseBallData(std::string_view text, const std::vector<BallData>& powerInfo,
                         std::map<int, BallData>& catalogue, std::string& error) {
  catalogue.clear();
  const std::vector<std::string_view> lines = recordLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (trim(lines[i]).empty()) continue;
    const std::vector<std::string_view> fields = split(lines[i], ',');
    const auto type = fields.size() >= 2 ? parseInt(fields[0]) : std::nullopt;
    const auto power = fields.size() >= 2 ? parseInt(fields[1]) : std::nullopt;
    if (!type || !power) {
      error = lineError("Gamedata/BallData", i, "needs a ball type and a class index");
      return false;
    }
    if (*power < 0 || *power >= static_cast<int>(powerInfo.size())) {
      error = lineError("Gamedata/BallData", i, "class index outside the power table");
      return false;
    }
    // emplace() leaves an existing entry alone and reports false, which is how a repeated ball
    // type is found. Several types may share one power class.
    if (!catalogue.emplace(*type, powerInfo[static_cast<std::size_t>(*power)]).second) {
      error = lineError("Gamedata/BallData", i, "ball type listed twice");
      return false;
    }
  }
  return true;
}

bool Ball::loadPowerInfo(std::vector<BallData>& powerInfo, std::string& error) {
  const auto text = Resources::loadText("GameData/BallPower");
  if (!text) {
    error = "GameData/BallPower is missing";
    return false;
  }
  return parsePowerInfo(*text, powerInfo, error);
}

bool Ball::loadBallData(std::map<int, BallData>& catalogue, std::string& error) {
  catalogue.clear();
  std::vector<BallData> powerInfo;
  if (!loadPowerInfo(powerInfo, error)) return false;
  const auto text = Resources::loadText("Gamedata/BallData");
  if (!text) {
    error = "Gamedata/BallData is missing";
    return false;
  }
  if (!parseBallData(*text, powerInfo, catalogue, error)) {
    // The parser stops at the first bad record with the earlier ones already added, so they are
    // dropped here: callers get a full catalogue or an empty one.
    catalogue.clear();
    return false;
  }
  return true;
}

const std::map<int, BallData>& Ball::data() {
  if (!gCatalogue) {
    // Filled in before loading, so a failed load leaves an empty catalogue that counts as built.
    // The tables are not read again, nor this error logged again, until reload().
    gCatalogue.emplace();
    std::string error;
    if (!loadBallData(*gCatalogue, error)) {
      Log::error("ball catalogue not built: " + error);
    }
  }
  return *gCatalogue;
}

// The reference points into the catalogue or at the static kNoPower. One into the catalogue
// dangles after reload(), so don't keep it across that call.
const BallData& Ball::get(int ballType) {
  const auto& catalogue = data();
  const auto found = catalogue.find(ballType);
  if (found == catalogue.end()) {
    Log::error("no ball data for ball type " + std::to_string(ballType));
    return kNoPower;
  }
  return found->second;
}

void Ball::reload() { gCatalogue.reset(); }
