// The container of the stage and frame map files: a 32-bit little-endian count of the
// text's characters, then the text in UTF-8 (no byte-order mark, no terminator). The
// text holds fields separated by "|".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MapFile {

/// The file bytes holding `text` (valid UTF-8).
std::string encode(std::string_view text);

/// The text of a map file, or nothing when the bytes are not a well-formed container
/// (short header, a negative count, fewer characters than counted, broken UTF-8); then
/// `error`, when given, says why. Bytes after the counted text are ignored.
std::optional<std::string> decode(std::string_view bytes, std::string* error = nullptr);

/// The "|"-separated fields of `text` (or split at `separator`); an empty text has no fields.
std::vector<std::string_view> splitFields(std::string_view text, char separator = '|');

/// Joins fields with "|".
std::string joinFields(const std::vector<std::string>& fields);

}  // namespace MapFile
