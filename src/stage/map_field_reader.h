// Reads the typed fields of one map file and keeps the first problem found, so a loader
// can check a whole file before it changes the scene and then log one line naming the
// file and the field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace MapFieldText {

/// A whole-text decimal integer ("12", "-3"); nothing for anything else.
std::optional<int> parseInt(std::string_view text);
/// A whole-text finite decimal ("1.5", "-2", "3e2"); leading spaces allowed.
std::optional<float> parseFloat(std::string_view text);
/// Vector text "(x, y, z)": the first and last characters are dropped, the rest split at
/// commas into exactly three decimals (spaces after the commas allowed).
std::optional<Vector3> parseVector(std::string_view text);
/// Writes "(x, y, z)", each component as formatFloat writes it.
std::string formatVector(const Vector3& value);
/// The value rounded to four decimals, in the shortest text that reads back to it.
std::string formatFloat(float value);

}  // namespace MapFieldText

class MapFieldReader {
 public:
  /// `file` names the resource in messages ("Map/12").
  MapFieldReader(std::string file, std::vector<std::string_view> fields);

  std::size_t fieldCount() const { return _fields.size(); }
  /// Fails with "too few fields" unless at least `count` fields exist.
  bool require(std::size_t count, std::string_view what);
  /// Fails unless the field count is a whole multiple of `group`.
  bool requireMultipleOf(std::size_t group, std::string_view what);

  std::optional<int> readInt(std::size_t index, std::string_view what);
  std::optional<float> readFloat(std::size_t index, std::string_view what);
  std::optional<Vector3> readVector(std::size_t index, std::string_view what);
  /// Reads an enumeration name with `parse` (which decides about case).
  template <typename Parse>
  auto readName(std::size_t index, std::string_view what, Parse parse) -> decltype(parse(std::string_view())) {
    if (!has(index, what)) return std::nullopt;
    auto value = parse(_fields[index]);
    if (!value) fail(index, what, "is no member");
    return value;
  }

  /// Records a field that read but makes no sense ("is not a positive count").
  void reject(std::size_t index, std::string_view what, std::string_view why) { fail(index, what, why); }

  bool ok() const { return _error.empty(); }
  /// The first problem: "<file>: field <n> (<what>) '<text>' <why>", or "".
  const std::string& error() const { return _error; }

 private:
  bool has(std::size_t index, std::string_view what);
  void fail(std::size_t index, std::string_view what, std::string_view why);

  std::string _file;
  std::vector<std::string_view> _fields;
  std::string _error;
};
