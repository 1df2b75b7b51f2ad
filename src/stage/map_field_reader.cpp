// Typed reading of map file fields.
#include "stage/map_field_reader.h"

#include <charconv>
#include <cmath>

namespace MapFieldText {

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be consumed, so "12a" gives nothing. A number too large for int fails
  // through ec, and a leading space or "+" fails because from_chars accepts neither.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Leading spaces are removed by hand because from_chars skips none, and the later parts of "(1, 2,
// 3)" begin with one. A trailing space still makes the text invalid.
std::optional<float> parseFloat(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Infinities and NaN would throw obstacles out of the world; they are not decimals.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<Vector3> parseVector(std::string_view text) {
  // Two characters are needed for the brackets to be cut off. What they are is not checked, and
  // "()" fails below for want of a comma.
  if (text.size() < 2) return std::nullopt;
  text = text.substr(1, text.size() - 2);
  float parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = text.find(',');
    const bool last = i == 2;
    // The first two parts must be followed by a comma and the third must not: "(1, 2)" fails at
    // the second part, "(1, 2, 3, 4)" at the third.
    if (last != (comma == std::string_view::npos)) return std::nullopt;  // not exactly three
    const std::optional<float> part = parseFloat(last ? text : text.substr(0, comma));
    if (!part) return std::nullopt;
    parts[i] = *part;
    if (!last) text.remove_prefix(comma + 1);
  }
  return Vector3(parts[0], parts[1], parts[2]);
}

std::string formatFloat(float value) {
  // Four decimals are finer than anything on a lane, and hide the rounding a rotation
  // picks up on its way through a quaternion (15.000001 is written 15).
  value = static_cast<float>(std::round(static_cast<double>(value) * 10000.0) / 10000.0);
  // Negative zero compares equal to zero, so this replaces it: -0.00001 rounds to -0 and is
  // written "0".
  if (value == 0.0f) value = 0.0f;  // no "-0"
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars adds no terminator, so the string is built from the range it wrote.
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string formatVector(const Vector3& value) {
  return "(" + formatFloat(value.x) + ", " + formatFloat(value.y) + ", " + formatFloat(value.z) + ")";
}

}  // namespace MapFieldText

// The fields are views, so the text they were split from must outlive the reader.
MapFieldReader::MapFieldReader(std::string file, std::vector<std::string_view> fields)
    : _file(std::move(file)), _fields(std::move(fields)) {}

bool MapFieldReader::require(std::size_t count, std::string_view what) {
  // Once a problem is recorded the checks and typed reads fail at once, which keeps the first
  // message and lets a caller read on and test ok() at the end.
  if (!ok()) return false;
  if (_fields.size() >= count) return true;
  _error = _file + ": too few fields for " + std::string(what) + " (" + std::to_string(_fields.size()) + " of " +
           std::to_string(count) + ")";
  return false;
}

bool MapFieldReader::requireMultipleOf(std::size_t group, std::string_view what) {
  if (!ok()) return false;
  // Zero fields pass, so an empty text counts as zero groups. The group must not be 0.
  if (_fields.size() % group == 0) return true;
  _error = _file + ": " + std::to_string(_fields.size()) + " fields, not whole " + std::string(what) + " of " +
           std::to_string(group);
  return false;
}

bool MapFieldReader::has(std::size_t index, std::string_view what) {
  if (!ok()) return false;
  if (index < _fields.size()) return true;
  _error = _file + ": too few fields, field " + std::to_string(index) + " (" + std::string(what) + ") is missing";
  return false;
}

void MapFieldReader::fail(std::size_t index, std::string_view what, std::string_view why) {
  // A later problem never replaces the first one.
  if (!ok()) return;
  // The index must name an existing field: the read methods make sure of it through has, while
  // callers of reject must do so themselves. The excerpt stops at 40 bytes to keep the message
  // short when a field is huge.
  std::string shown(_fields[index].substr(0, 40));
  _error = _file + ": field " + std::to_string(index) + " (" + std::string(what) + ") '" + shown + "' " +
           std::string(why);
}

std::optional<int> MapFieldReader::readInt(std::size_t index, std::string_view what) {
  if (!has(index, what)) return std::nullopt;
  auto value = MapFieldText::parseInt(_fields[index]);
  // An empty result therefore always comes with a recorded error, here and in the other reads.
  if (!value) fail(index, what, "is not a whole number");
  return value;
}

std::optional<float> MapFieldReader::readFloat(std::size_t index, std::string_view what) {
  if (!has(index, what)) return std::nullopt;
  auto value = MapFieldText::parseFloat(_fields[index]);
  if (!value) fail(index, what, "is not a number");
  return value;
}

std::optional<Vector3> MapFieldReader::readVector(std::size_t index, std::string_view what) {
  if (!has(index, what)) return std::nullopt;
  auto value = MapFieldText::parseVector(_fields[index]);
  if (!value) fail(index, what, "is not a vector of three numbers");
  return value;
}
