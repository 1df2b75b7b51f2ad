/*
 * Turns the device's locale into the language code the game uses for its texts.
 */
#include "services/support_tools.h"

#include "platform/host/device_locale.h"

std::string SupportTools::languageFor(const std::string& language, const std::string& localeText) {
  if (language.empty()) return "en";
  // Only the full locale text separates the scripts: "zh_CN" gives "zhs", "zh_TW" gives "zht".
  if (language.rfind("zh", 0) == 0) return localeText.rfind("zh_CN", 0) == 0 ? "zhs" : "zht";
  if (language.rfind("in", 0) == 0) return "id";
  return language;
}

std::string SupportTools::getLanguageCode() {
  const auto locale = DeviceLocale::current();
  if (!locale) return "en";
  return languageFor(locale->language, locale->text());
}
