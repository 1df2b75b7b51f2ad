// The device language the game picks its texts by.
#pragma once

#include <string>

class SupportTools {
 public:
  /// The device language: "zhs" for a locale beginning "zh_CN", "zht" for any other
  /// Chinese, "id" for the old Indonesian code "in", otherwise the language code itself
  /// ("pt" for pt_BR); "en" when the locale cannot be read.
  static std::string getLanguageCode();
  /// The same rule for a given language code and full locale text ("zh", "zh_TW").
  static std::string languageFor(const std::string& language, const std::string& localeText);
};
