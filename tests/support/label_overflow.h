// Texts a screen writes while it runs, laid out in their label in every language: the
// ones that do not fit (the label may shrink by best fit, not below its smallest size).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "localization/xml_localization.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_text_settings.h"

/// Each text, in each language, laid out in `label` at one pixel per unit; the ones that
/// overflow as "LANGUAGE: TEXT". The game's language is English again afterwards.
inline std::vector<std::string> overflowsOf(Text& label, const std::vector<std::function<std::string()>>& texts) {
  std::vector<std::string> found;
  const RectTransform* rect = label.gameObject().getComponent<RectTransform>();
  const Vector2 size{rect->localRect().width, rect->localRect().height};
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    const auto language = static_cast<XmlLocalization::Language>(i);
    XmlLocalization::setGameLanguage(language);
    UiTextSettings::setLanguage(XmlLocalization::languageName(language));
    for (const auto& text : texts) {
      label.setText(text());
      const Text::Layout& laid = label.layout(size, 1.0f);
      bool over = false;
      for (const Text::Line& line : laid.lines) over = over || line.width > size.x + 0.5f;
      if (laid.lines.size() > 1 && laid.height > size.y + 0.5f) over = true;
      if (over) found.push_back(std::string(XmlLocalization::languageName(language)) + ": " + label.text);
    }
  }
  XmlLocalization::setGameLanguage(XmlLocalization::Language::en);
  UiTextSettings::setLanguage("en");
  return found;
}
