#include "ui/menus/menu_text.h"

#include <vector>

#include "platform/ui/ui_text_settings.h"

namespace MenuText {

std::string fill(const std::string& pattern, std::initializer_list<std::string> values) {
  const std::vector<std::string> list(values);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string::npos;
    if (close != std::string::npos && close > i + 1 && close - i <= 3) {
      const std::string digits = pattern.substr(i + 1, close - i - 1);
      if (digits.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t index = static_cast<std::size_t>(std::stoi(digits));
        if (index < list.size()) {
          out += list[index];
          i = close;
          continue;
        }
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string format(int id, std::initializer_list<std::string> values) {
  return fill(UiTextSettings::localize(std::to_string(id)), values);
}

int languageRevision() { return UiTextSettings::revision(); }

}  // namespace MenuText
