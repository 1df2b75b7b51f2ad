/*
 * Turns a POSIX locale name into a lower-case language and an upper-case country, and can take
 * that name from the environment.
 */
#include "platform/host/device_locale.h"

#include <cctype>
#include <cstdlib>

namespace {

bool isLetters(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    if (!std::isalpha(c)) return false;
  }
  return true;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<DeviceLocale> DeviceLocale::parse(const std::string& name) {
  // language[_territory][.codeset][@modifier]; a BCP 47 "-" is taken like "_".
  std::string base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return std::nullopt;
  const auto separator = base.find_first_of("_-");
  DeviceLocale locale;
  locale.language = lower(base.substr(0, separator));
  // This also refuses an empty language, as in "_CN", because isLetters is false for empty text.
  if (!isLetters(locale.language) || locale.language.size() > 8) return std::nullopt;
  if (separator != std::string::npos) {
    // The first subtag after the language that is not a four-letter script ("Hans").
    std::string rest = base.substr(separator + 1);
    // For "zh_Hans_CN" the loop skips "Hans" and takes "CN"; "es_419" gives "419", since a part
    // that starts with a digit is taken too. Whatever follows the first part that is not a script
    // is left unread.
    while (!rest.empty()) {
      const auto next = rest.find_first_of("_-");
      const std::string part = rest.substr(0, next);
      if (!(part.size() == 4 && isLetters(part))) {
        if (isLetters(part) || (!part.empty() && std::isdigit(static_cast<unsigned char>(part[0])))) {
          locale.country = upper(part);
        }
        break;
      }
      rest = next == std::string::npos ? std::string() : rest.substr(next + 1);
    }
  }
  return locale;
}

std::optional<DeviceLocale> DeviceLocale::current() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // LC_ALL=C gives nothing even with LANG=de, because a set variable ends the search although
    // parse refuses its value. An empty variable counts as unset.
    if (value != nullptr && *value != '\0') return parse(value);  // the first one set decides
  }
  return std::nullopt;
}
