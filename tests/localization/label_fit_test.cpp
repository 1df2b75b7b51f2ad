// Every label of every UI template fits its rectangle in all 16 languages: the text may
// shrink by best fit, but not below the template's smallest size for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "localization/xml_localization.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_template.h"
#include "platform/ui/ui_text_settings.h"

namespace {

// The reference layout the templates are drawn for, one pixel per layout unit.
const UiRect kCanvas{0, 0, 720, 1280};

struct Overflow {
  std::string element;
  std::string id;
  std::string language;
};

bool isTableId(const std::string& id) {
  return !id.empty() && id.size() < 9 && id.find_first_not_of("0123456789") == std::string::npos;
}

UiRect placed(const UiTemplateNode& node, const UiRect& parent) {
  RectTransform rect;
  rect.anchorMin = node.anchorMin;
  rect.anchorMax = node.anchorMax;
  rect.pivot = node.pivot;
  rect.anchoredPosition = node.position;
  rect.sizeDelta = node.size;
  if (node.offsetMin) rect.setOffsetMin(*node.offsetMin);
  if (node.offsetMax) rect.setOffsetMax(*node.offsetMax);
  return rect.layoutIn(parent);
}

bool fitsInEveryLanguage(const UiTextSpec& spec, Vector2 size, const std::string& element, std::vector<Overflow>& out) {
  bool fits = true;
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    const auto language = static_cast<XmlLocalization::Language>(i);
    XmlLocalization::setGameLanguage(language);
    UiTextSettings::setLanguage(XmlLocalization::languageName(language));
    Text text;
    text.localizationId = spec.localizationId;
    text.fontSize = spec.size;
    text.wrap = spec.wrap;
    text.bestFit = spec.bestFit;
    text.minSize = spec.minSize;
    text.lineSpacing = spec.lineSpacing;
    if (!text.layout(size, 1.0f).fits) {
      out.push_back({element, spec.localizationId, XmlLocalization::languageName(language)});
      fits = false;
    }
  }
  return fits;
}

void check(const UiTemplateNode& node, const UiRect& parent, const std::string& path, std::vector<Overflow>& out) {
  const UiRect rect = placed(node, parent);
  const std::string element = node.name.empty() ? path : path + "/" + node.name;
  if (node.text && isTableId(node.text->localizationId)) {
    fitsInEveryLanguage(*node.text, {rect.width, rect.height}, element, out);
  }
  for (const UiTemplateNode& child : node.children) check(child, rect, element, out);
}

std::vector<Overflow> overflowsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream xml;
  xml << in.rdbuf();
  std::string error;
  const std::optional<UiTemplate> ui = UiTemplateReader::read(xml.str(), error);
  EXPECT_TRUE(ui.has_value()) << file << ": " << error;
  std::vector<Overflow> out;
  if (ui) check(ui->root, kCanvas, file.stem().string(), out);
  return out;
}

class LabelFit : public ::testing::Test {
 protected:
  void SetUp() override {
    XmlLocalization::ensureLoaded();
    UiTextSettings::setLookup([](const std::string& id) { return XmlLocalization::GetValue(std::stoi(id)); });
  }
  void TearDown() override {
    XmlLocalization::setGameLanguage(XmlLocalization::Language::en);
    UiTextSettings::setLanguage("en");
    UiTextSettings::setLookup(nullptr);
  }
};

}  // namespace

TEST_F(LabelFit, TheCheckFindsALabelTooBigForItsButton) {
  const std::vector<Overflow> found = overflowsOf(std::filesystem::path(BOWLING_TEST_FIXTURES) / "label_fit" / "LabelFitPopup.xml");
  ASSERT_EQ(found.size(), static_cast<std::size_t>(XmlLocalization::LANGUAGE_COUNT));
  for (const Overflow& overflow : found) {
    EXPECT_EQ(overflow.element, "LabelFitPopup/panel/cramped/label");
    EXPECT_EQ(overflow.id, "909");
  }
}

TEST_F(LabelFit, EveryLabelOfTheShippedTemplatesFitsInEveryLanguage) {
  const std::filesystem::path prefabs = std::filesystem::path(BOWLING_ASSETS_DIR) / "Prefab";
  int templates = 0;
  for (const char* folder : {"Scene", "Popup"}) {
    if (!std::filesystem::is_directory(prefabs / folder)) continue;
    for (const auto& file : std::filesystem::directory_iterator(prefabs / folder)) {
      if (file.path().extension() != ".xml") continue;
      ++templates;
      for (const Overflow& overflow : overflowsOf(file.path())) {
        ADD_FAILURE() << overflow.element << ": text " << overflow.id << " overflows in " << overflow.language
                      << " even at its smallest size";
      }
    }
  }
  RecordProperty("templates", templates);
}
