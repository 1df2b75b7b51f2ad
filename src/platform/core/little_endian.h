// Whole numbers and floats as little-endian bytes, for the game's own binary files (the
// content cache's entries).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace LittleEndian {

/// Appends the low `bytes` bytes of `value`, lowest first.
inline void put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

/// Reads `bytes` bytes at `at` (the caller checks the length).
inline std::uint64_t get(std::string_view in, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

inline void putFloat(std::string& out, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  put(out, bits, 4);
}

inline float getFloat(std::string_view in, std::size_t at) {
  const auto bits = static_cast<std::uint32_t>(get(in, at, 4));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace LittleEndian
