// Reading and writing the map file container.
#include "stage/map_file.h"

#include <cstdint>

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead`, or 0 for a byte that
// cannot start one.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms and leads above 0xF4 would pass U+10FFFF, so
  // they end at 0, as do continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Counts the bytes that begin a character, which is right only for valid UTF-8: "é" is two bytes
// and counts once.
std::int64_t countCharacters(std::string_view text) {
  std::int64_t count = 0;
  for (unsigned char byte : text) {
    if (!isContinuation(byte)) ++count;
  }
  return count;
}

void fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
}

}  // namespace

namespace MapFile {

std::string encode(std::string_view text) {
  const auto count = static_cast<std::uint32_t>(countCharacters(text));
  std::string bytes;
  bytes.reserve(4 + text.size());
  // Lowest byte first: 300 characters, 0x12C, are written as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((count >> shift) & 0xFF));
  bytes.append(text);
  return bytes;
}

std::optional<std::string> decode(std::string_view bytes, std::string* error) {
  if (bytes.size() < 4) {
    fail(error, "shorter than its 4-byte character count");
    return std::nullopt;
  }
  std::uint32_t raw = 0;
  // The cast to unsigned char stops a byte of 0x80 or more from being sign-extended over the
  // higher bits.
  for (int i = 0; i < 4; ++i) raw |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  const auto count = static_cast<std::int32_t>(raw);
  if (count < 0) {
    fail(error, "negative character count");
    return std::nullopt;
  }
  std::size_t at = 4;
  // The count is in characters, not bytes, so the end of the text is found by stepping over whole
  // sequences. With a count of 2 and the text "éa", at moves from 4 to 6 to 7, and three bytes are
  // returned.
  for (std::int32_t read = 0; read < count; ++read) {
    if (at >= bytes.size()) {
      fail(error, "fewer characters than its count");
      return std::nullopt;
    }
    const int length = sequenceLength(static_cast<unsigned char>(bytes[at]));
    // The second test catches a sequence cut off by the end of the data, before its continuation
    // bytes are read.
    if (length == 0 || at + static_cast<std::size_t>(length) > bytes.size()) {
      fail(error, "text is not valid UTF-8");
      return std::nullopt;
    }
    for (int k = 1; k < length; ++k) {
      if (!isContinuation(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]))) {
        fail(error, "text is not valid UTF-8");
        return std::nullopt;
      }
    }
    at += static_cast<std::size_t>(length);
  }
  return std::string(bytes.substr(4, at - 4));
}

std::vector<std::string_view> splitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  // Without this an empty text would give one empty field. Separators at the ends do give empty
  // fields: "a|" splits into "a" and "".
  if (text.empty()) return fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find(separator, start);
    if (bar == std::string_view::npos) {
      // The fields point into the caller's text and are valid only as long as it is.
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

std::string joinFields(const std::vector<std::string>& fields) {
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text.push_back('|');
    text += fields[i];
  }
  return text;
}

}  // namespace MapFile
