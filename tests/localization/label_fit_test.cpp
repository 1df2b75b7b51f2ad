// Every label of every UI template fits its rectangle in all 16 languages: the text may
// shrink by best fit, but not below the template's smallest size for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "localization/xml_localization.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"
#include "platform/ui/ui_text_settings.h"

namespace {

struct Overflow {
  std::string element;
  std::string id;
  std::string language;
};

struct Findings {
  int labels = 0;  ///< texts bound to a table id
  std::vector<Overflow> overflows;
};

bool isTableId(const std::string& id) {
  return !id.empty() && id.size() < 9 && id.find_first_not_of("0123456789") == std::string::npos;
}

std::string pathOf(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (parent == nullptr) return object.name();
  const std::string above = pathOf(parent->gameObject());
  return object.name().empty() ? above : above + "/" + object.name();
}

// At the size best fit settled on, a line wider than the rectangle, or wrapped lines taller
// than it. One line may stand a little taller than its rectangle: Thai and Devanagari faces
// reserve room for stacked marks above and below, and the line is centred.
bool overflows(const Text::Layout& laid, Vector2 size) {
  for (const Text::Line& line : laid.lines) {
    if (line.width > size.x + 0.5f) return true;
  }
  return laid.lines.size() > 1 && laid.height > size.y + 0.5f;
}

void checkLabel(Text& text, const RectTransform& rect, Findings& out) {
  ++out.labels;
  const Vector2 size{rect.localRect().width, rect.localRect().height};
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    const auto language = static_cast<XmlLocalization::Language>(i);
    XmlLocalization::setGameLanguage(language);
    UiTextSettings::setLanguage(XmlLocalization::languageName(language));
    // One layout pixel per unit: the reference layout the templates are drawn for.
    if (overflows(text.layout(size, 1.0f), size)) {
      out.overflows.push_back({pathOf(text.gameObject()), text.localizationId, XmlLocalization::languageName(language)});
    }
  }
}

// Hidden elements (a lock label that blinks, a popup's second page) show at some point:
// every element is laid out as if shown.
void showAll(Transform& node) {
  node.gameObject().setActive(true);
  for (Transform* child : node.children()) showAll(*child);
}

void checkTree(Transform& node, Findings& out) {
  Text* text = node.gameObject().getComponent<Text>();
  const RectTransform* rect = node.gameObject().getComponent<RectTransform>();
  if (text != nullptr && rect != nullptr && isTableId(text->localizationId)) checkLabel(*text, *rect, out);
  for (Transform* child : node.children()) checkTree(*child, out);
}

// Builds the template on a canvas of the reference size, as a screen would show it.
Findings labelsOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream xml;
  xml << in.rdbuf();
  std::string error;
  const std::optional<UiTemplate> ui = UiTemplateReader::read(xml.str(), error);
  EXPECT_TRUE(ui.has_value()) << file << ": " << error;
  Findings out;
  if (!ui) return out;
  Scene scene("LabelFit");
  GameObject& root = scene.createObject(file.stem().string());
  root.addComponent<RectTransform>();
  Canvas& canvas = root.addComponent<Canvas>();
  canvas.setScreenSize(720, 1280);
  UiBuilder::build(ui->root, scene, &root.transform());
  showAll(root.transform());
  canvas.layout();
  checkTree(root.transform(), out);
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
  const Findings found = labelsOf(std::filesystem::path(BOWLING_TEST_FIXTURES) / "label_fit" / "LabelFitPopup.xml");
  EXPECT_EQ(found.labels, 2);  // the title is its own text, not the table's
  ASSERT_EQ(found.overflows.size(), static_cast<std::size_t>(XmlLocalization::LANGUAGE_COUNT));
  for (const Overflow& overflow : found.overflows) {
    EXPECT_EQ(overflow.element, "LabelFitPopup/panel/cramped/label");
    EXPECT_EQ(overflow.id, "912");
  }
}

TEST_F(LabelFit, EveryLabelOfTheShippedTemplatesFitsInEveryLanguage) {
  const std::filesystem::path prefabs = std::filesystem::path(BOWLING_ASSETS_DIR) / "Prefab";
  int templates = 0, labels = 0;
  for (const char* folder : {"Scene", "Popup"}) {
    if (!std::filesystem::is_directory(prefabs / folder)) continue;
    for (const auto& file : std::filesystem::recursive_directory_iterator(prefabs / folder)) {
      if (file.path().extension() != ".xml") continue;
      ++templates;
      const Findings found = labelsOf(file.path());
      labels += found.labels;
      for (const Overflow& overflow : found.overflows) {
        ADD_FAILURE() << overflow.element << ": text " << overflow.id << " overflows in " << overflow.language
                      << " even at its smallest size";
      }
    }
  }
  // Labels are bound by table number (<Text id="309"/>); a template full of other ids
  // would slip past this check.
  if (templates > 0) {
    EXPECT_GT(labels, 0);
  }
  RecordProperty("templates", templates);
  RecordProperty("labels", labels);
}
