// Enumeration names as map files store them: a member's name to its value and back,
// matched exactly or without regard to case.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace NameTable {

/// Case-insensitive comparison of two ASCII names.
inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

/// The value (index) of `name` in `names`, or nothing when it names no member.
template <std::size_t N>
std::optional<int> find(const std::array<const char*, N>& names, std::string_view name, bool ignoreCase) {
  for (std::size_t i = 0; i < N; ++i) {
    if (ignoreCase ? equalsIgnoreCase(names[i], name) : std::string_view(names[i]) == name) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

/// The name of `value`, or "" outside the enumeration.
template <std::size_t N>
const char* nameOf(const std::array<const char*, N>& names, int value) {
  if (value < 0 || static_cast<std::size_t>(value) >= N) return "";
  return names[static_cast<std::size_t>(value)];
}

}  // namespace NameTable
