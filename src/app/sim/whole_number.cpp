/*
 * Checks each character before std::stoll converts the text, because stoll alone would skip
 * leading spaces and accept a '+'.
 */
#include "sim/whole_number.h"

std::optional<long long> parseWholeNumber(const std::string& text, long long low, long long high) {
  const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
  // Empty text and a lone "-" both end here, having no digits.
  if (text.size() == digitsFrom) return std::nullopt;
  for (std::size_t i = digitsFrom; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used, 10);
  } catch (...) {
    return std::nullopt;  // beyond long long
  }
  if (used != text.size() || value < low || value > high) return std::nullopt;
  return value;
}
