/*
 * Fills numbered texts, turning the id into its decimal string (26 into "26") because localize()
 * takes its keys as text.
 */
#include "ui/menus/menu_text.h"

#include <vector>

#include "localization/text_format.h"
#include "platform/ui/ui_text_settings.h"

namespace MenuText {

std::string format(int id, std::initializer_list<std::string> values) {
  return TextFormat::format(UiTextSettings::localize(std::to_string(id)), std::vector<std::string>(values));
}

int languageRevision() { return UiTextSettings::revision(); }

}  // namespace MenuText
