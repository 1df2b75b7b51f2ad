// The device's locale as the desktop knows it: the POSIX locale variables, first of
// LC_ALL, LC_MESSAGES and LANG that is set ("zh_CN.UTF-8", "pt_BR", "de").
#pragma once

#include <optional>
#include <string>

struct DeviceLocale {
  std::string language;  ///< lower case, as written ("zh", "in", "pt")
  std::string country;   ///< upper case, "" when the locale names none ("CN", "BR")
  /// Language, "_", country ("zh_CN"); just the language without a country.
  std::string text() const { return country.empty() ? language : language + "_" + country; }

  /// Reads one locale name; nothing for an empty name, "C", "POSIX" or a name without
  /// a usable language.
  static std::optional<DeviceLocale> parse(const std::string& name);
  /// The locale of the environment; nothing when none is set or it names no language.
  static std::optional<DeviceLocale> current();
};
