/*
 * Answers the UI's text lookups from the localization table and passes on its current language.
 */
#include "ui/framework/ui_text_binding.h"

#include <charconv>
#include <string>

#include "localization/xml_localization.h"
#include "platform/ui/ui_text_settings.h"

namespace {

// An id that is not wholly a number, or whose row is empty, is shown as it stands: "26" is looked
// up, "26a" is not.
std::string lookUp(const std::string& id) {
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size()) return id;
  const std::string text = XmlLocalization::GetValue(number);
  return text.empty() ? id : text;
}

}  // namespace

void UiTextBinding::install() {
  XmlLocalization::ensureLoaded();
  UiTextSettings::setLookup(lookUp);
  followLanguage();
}

void UiTextBinding::followLanguage() {
  const XmlLocalization& table = XmlLocalization::ensureLoaded();
  UiTextSettings::setLanguage(XmlLocalization::languageName(table.m_GameLanguage));
}
