// Every text of the shipped table draws in its language without a missing glyph: the
// no-break spaces, ellipses, quotation marks and full-width punctuation included.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "localization/xml_localization.h"
#include "platform/render/text_layer.h"

TEST(ShippedTableGlyphs, EveryTextDrawsInItsLanguage) {
  TextLayer text;
  ASSERT_TRUE(text.ready());
  std::ifstream in(BOWLING_TEXTS_SOURCE);
  const nlohmann::json texts = nlohmann::json::parse(in)["texts"];
  ASSERT_FALSE(texts.empty());
  for (const auto& entry : texts) {
    for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
      const std::string language = XmlLocalization::languageName(static_cast<XmlLocalization::Language>(i));
      const std::string value = entry[language];
      EXPECT_EQ(text.missingGlyphs(value, language, 24), 0) << entry["textId"] << " " << language << ": " << value;
    }
  }
}
