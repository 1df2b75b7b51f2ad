/*
 * Copies the pattern in one left-to-right pass, so braces inside an inserted value are not
 * expanded again.
 */
#include "localization/text_format.h"

#include <cctype>

namespace TextFormat {

std::string format(const std::string& pattern, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{') {
      std::size_t end = i + 1;
      while (end < pattern.size() && end - i <= 3 && std::isdigit(static_cast<unsigned char>(pattern[end]))) ++end;
      if (end > i + 1 && end < pattern.size() && pattern[end] == '}') {
        // The scan stops after three digits, so stoul gets one to three and cannot overflow.
        const std::size_t index = std::stoul(pattern.substr(i + 1, end - i - 1));
        if (index < values.size()) {
          out += values[index];
          // With "{0}" at i = 5, end is 7, the closing brace; the loop's ++i resumes at 8.
          i = end;
          continue;
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace TextFormat
