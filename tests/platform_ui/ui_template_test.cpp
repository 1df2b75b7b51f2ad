// UI templates as data: what a template says, what a malformed one is told (the line and
// the field), every shipped template, and loading by resource path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_template.h"
#include "platform_ui/ui_fixture.h"

namespace {

const char* const QUIT_POPUP = R"(<!-- a popup -->
<UI class="QuitPopup" isPopup="true" soundButton="button">
  <Element name="panel" anchor="0.5,0.5" size="600,420">
    <Image sprite="panel/card" type="sliced" color="#FFFFFF"/>
    <Element name="quitApplication" anchor="0.5,0" pos="0,80" size="260,96">
      <Image sprite="button/primary" type="sliced" color="#E85A4F80"/>
      <Button pressedSprite="button/primary_pressed" pressedScale="0.9"/>
      <Element name="label" stretch="true"><Text id="quit" size="36" align="upper_left" shadow="0,-2"/></Element>
    </Element>
    <Element name="gauge" anchorMin="0,0" anchorMax="1,0.5" offsetMin="10,20" offsetMax="-10,-20" active="false">
      <Image fill="radial" fillOrigin="2" fillAmount="0.25" clockwise="false"/>
      <Group alpha="0.5" interactable="false"/>
      <Mask/>
    </Element>
    <Element name="caption"><Text>Player Record</Text></Element>
  </Element>
</UI>
)";

// Reads XML that is expected to fail and hands back the message for the caller to compare. The
// check inside does not stop the test: if the XML reads after all, that failure is recorded with
// the XML beside it, and the error string is still returned as it stands.
std::string readError(const std::string& xml) {
  std::string error;
  const auto read = UiTemplateReader::read(xml, error);
  EXPECT_FALSE(read.has_value()) << xml;
  return error;
}

std::string wrap(const std::string& element) { return "<UI class=\"X\">\n  " + element + "\n</UI>"; }

}  // namespace

TEST(UiTemplate, ReadsWhatATemplateSays) {
  std::string error;
  const auto read = UiTemplateReader::read(QUIT_POPUP, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->className, "QuitPopup");
  EXPECT_TRUE(read->flag("isPopup"));
  EXPECT_EQ(read->value("soundButton"), "button");
  EXPECT_EQ(read->value("missing", "fallback"), "fallback");
  // The root fills its container.
  EXPECT_EQ(read->root.anchorMin, Vector2(0, 0));
  EXPECT_EQ(read->root.anchorMax, Vector2(1, 1));
  EXPECT_EQ(read->root.line, 2);
  ASSERT_EQ(read->root.children.size(), 1u);
  const UiTemplateNode& panel = read->root.children[0];
  EXPECT_EQ(panel.name, "panel");
  EXPECT_EQ(panel.line, 3);
  EXPECT_EQ(panel.size, Vector2(600, 420));
  ASSERT_TRUE(panel.image.has_value());
  EXPECT_EQ(panel.image->type, Image::Type::SLICED);
  ASSERT_EQ(panel.children.size(), 3u);
  const UiTemplateNode& quit = panel.children[0];
  // The single anchor attribute "0.5,0" sets the lower anchor and, as the next check shows, the
  // pivot too, so the button hangs from the bottom middle of the panel by its own bottom middle.
  EXPECT_EQ(quit.anchorMin, Vector2(0.5f, 0));
  EXPECT_EQ(quit.pivot, Vector2(0.5f, 0));
  // The eight-digit color #E85A4F80 carries its alpha in the last two digits: hex 80 is 128, so
  // 128 / 255, about 0.502.
  EXPECT_NEAR(quit.image->color.a, 128 / 255.0f, 1e-6f);
  ASSERT_TRUE(quit.button.has_value());
  EXPECT_EQ(quit.button->pressedSprite, "button/primary_pressed");
  EXPECT_FLOAT_EQ(quit.button->pressedScale, 0.9f);
  const UiTemplateNode& label = quit.children[0];
  // stretch="true" spreads the anchors over the whole parent. The size is then zero, as it adds
  // nothing to the stretched span.
  EXPECT_EQ(label.anchorMax, Vector2(1, 1));
  EXPECT_EQ(label.size, Vector2(0, 0));
  EXPECT_EQ(label.text->localizationId, "quit");
  EXPECT_EQ(label.text->alignment, Text::Align::UPPER_LEFT);
  EXPECT_EQ(label.text->shadow, Vector2(0, -2));
  const UiTemplateNode& gauge = panel.children[1];
  EXPECT_FALSE(gauge.active);
  EXPECT_EQ(gauge.offsetMin, Vector2(10, 20));
  // The gauge's image gives no type; its fill attribute alone makes it a filled image, and
  // "radial" stands for the full-circle method.
  EXPECT_EQ(gauge.image->type, Image::Type::FILLED);
  EXPECT_EQ(gauge.image->fillMethod, Image::FillMethod::RADIAL_360);
  EXPECT_EQ(gauge.image->fillOrigin, 2);
  EXPECT_FALSE(gauge.image->fillClockwise);
  EXPECT_TRUE(gauge.mask);
  EXPECT_FLOAT_EQ(gauge.group->alpha, 0.5f);
  // This caption has no id, so its words come from between the Text tags and land in text, where
  // the label above filled localizationId.
  EXPECT_EQ(panel.children[2].text->text, "Player Record");
}

TEST(UiTemplate, BuildsTheObjectsItDescribes) {
  std::string error;
  const auto read = UiTemplateReader::read(QUIT_POPUP, error);
  ASSERT_TRUE(read.has_value()) << error;
  UiFixture ui;
  GameObject& popup = UiBuilder::build(read->root, ui.engine.activeScene(), ui.root());
  // The rects below are worked out by the layout, so it has to run after the build and before they
  // are read.
  ui.canvas->layout();
  EXPECT_EQ(UiFixture::rectOf(popup), (UiRect{0, 0, 720, 1280}));
  GameObject* quit = UiBuilder::find(popup, "panel/quitApplication");
  ASSERT_NE(quit, nullptr);
  // The 600 x 420 panel is centered on 720 x 1280, so its corner is at (60, 430). The button's
  // anchor is the panel's bottom middle, (360, 430); pos lifts it by 80 to y = 510, and the
  // bottom-middle pivot moves the left edge back half the width: 360 - 130 = 230.
  EXPECT_EQ(UiFixture::rectOf(*quit), (UiRect{230, 510, 260, 96}));
  EXPECT_FLOAT_EQ(quit->getComponent<Button>()->pressedScale, 0.9f);
  // The path may start below the popup's direct children: it names quitApplication without the
  // panel that holds it, while the lookup above spells out the panel.
  EXPECT_EQ(UiBuilder::findComponent<Text>(popup, "quitApplication/label")->localizationId, "quit");
  GameObject* gauge = UiBuilder::find(popup, "gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_FALSE(gauge->activeSelf());
  EXPECT_NE(gauge->getComponent<RectMask>(), nullptr);
  EXPECT_FALSE(gauge->getComponent<CanvasGroup>()->interactable);
  // Offsets are kept as given: 10 in from the panel's sides, 20 in from its lower half.
  gauge->setActive(true);
  // The gauge was inactive during the first layout, so another one runs after it is switched on,
  // before its rect is read.
  ui.canvas->layout();
  // The anchors span the panel's full width and lower half: x from 60 to 660, y from 430 to 640.
  // The offsets pull that in to 70..650 and 450..620, which is 580 x 170.
  EXPECT_EQ(UiFixture::rectOf(*gauge), (UiRect{70, 450, 580, 170}));
  EXPECT_EQ(UiBuilder::find(popup, "nothing"), nullptr);
  EXPECT_EQ(UiBuilder::findAll(popup, "label").size(), 1u);
}

TEST(UiTemplate, AMalformedTemplateIsToldTheLineAndTheField) {
  struct Case {
    std::string xml;
    std::string error;  // the whole message
  };
  const Case cases[] = {
      {"", "line 1: No document element found"},
      {"<UI class=\"X\">\n<Element name=\"a\">\n</UI>", "line 3: Start-end tags mismatch"},
      {"<Screen class=\"X\"/>", "line 1: the root must be <UI>, not <Screen>"},
      {"<!-- the main menu -->\n\n<UI isPopup=\"false\"/>", "line 3: <UI> has no class"},
      {wrap("<Element size=\"1,2,3\"/>"), "line 2: bad value \"1,2,3\" for size of <Element>"},
      {wrap("<Element anchor=\"0.5\"/>"), "line 2: bad value \"0.5\" for anchor of <Element>"},
      {wrap("<Element pos=\"nan,0\"/>"), "line 2: bad value \"nan,0\" for pos of <Element>"},
      {wrap("<Element pos=\"1e39,0\"/>"), "line 2: bad value \"1e39,0\" for pos of <Element>"},
      {wrap("<Element pos=\"200000,0\"/>"), "line 2: bad value \"200000,0\" for pos of <Element>"},
      {wrap("<Element active=\"yes\"/>"), "line 2: bad value \"yes\" for active of <Element>"},
      {wrap("<Element stretch=\"maybe\"/>"), "line 2: bad value \"maybe\" for stretch of <Element>"},
      {wrap("<Element colour=\"#FFFFFF\"/>"), "line 2: unknown attribute colour of <Element>"},
      {wrap("<Element>\n    <Imag sprite=\"icon/coin\"/>\n  </Element>"), "line 3: unknown part <Imag>"},
      {wrap("<Element>\n    <Image/>\n    <Image/>\n  </Element>"), "line 4: a second <Image> on one element"},
      {wrap("<Element><Text/><Text/></Element>"), "line 2: a second <Text> on one element"},
      {wrap("<Element><Image color=\"#GG0000\"/></Element>"), "line 2: bad value \"#GG0000\" for color of <Image>"},
      {wrap("<Element><Image color=\"FFFFFF\"/></Element>"), "line 2: bad value \"FFFFFF\" for color of <Image>"},
      {wrap("<Element><Image type=\"tiled\"/></Element>"), "line 2: bad value \"tiled\" for type of <Image>"},
      {wrap("<Element><Image fill=\"spiral\"/></Element>"), "line 2: bad value \"spiral\" for fill of <Image>"},
      {wrap("<Element><Image fillAmount=\"1.5\"/></Element>"), "line 2: bad value \"1.5\" for fillAmount of <Image>"},
      {wrap("<Element><Image fillOrigin=\"2.5\"/></Element>"), "line 2: bad value \"2.5\" for fillOrigin of <Image>"},
      {wrap("<Element><Image fillOrigin=\"4\"/></Element>"), "line 2: bad value \"4\" for fillOrigin of <Image>"},
      {wrap("<Element><Image raycast=\"no\"/></Element>"), "line 2: bad value \"no\" for raycast of <Image>"},
      {wrap("<Element><Image tint=\"#FFFFFF\"/></Element>"), "line 2: unknown attribute tint of <Image>"},
      {wrap("<Element><Text size=\"-3\"/></Element>"), "line 2: bad value \"-3\" for size of <Text>"},
      {wrap("<Element><Text size=\"inf\"/></Element>"), "line 2: bad value \"inf\" for size of <Text>"},
      {wrap("<Element><Text size=\"\"/></Element>"), "line 2: bad value \"\" for size of <Text>"},
      {wrap("<Element><Text size=\"12px\"/></Element>"), "line 2: bad value \"12px\" for size of <Text>"},
      {wrap("<Element><Text align=\"top\"/></Element>"), "line 2: bad value \"top\" for align of <Text>"},
      {wrap("<Element><Text shadow=\"2\"/></Element>"), "line 2: bad value \"2\" for shadow of <Text>"},
      {wrap("<Element><Text font=\"serif\"/></Element>"), "line 2: unknown attribute font of <Text>"},
      {wrap("<Element><Button pressedScale=\"2\"/></Element>"), "line 2: bad value \"2\" for pressedScale of <Button>"},
      {wrap("<Element><Button onClick=\"quit\"/></Element>"), "line 2: unknown attribute onClick of <Button>"},
      {wrap("<Element><Group alpha=\"half\"/></Element>"), "line 2: bad value \"half\" for alpha of <Group>"},
      {wrap("<Element><Group blocksRaycasts=\"2\"/></Element>"), "line 2: bad value \"2\" for blocksRaycasts of <Group>"},
  };
  // The checks are not fatal, so one wrong message does not hide the cases after it; the XML is
  // printed to tell which one failed.
  for (const Case& c : cases) EXPECT_EQ(readError(c.xml), c.error) << c.xml;
}

TEST(UiTemplate, TooDeepOrTooLargeIsRefused) {
  std::string deep = "<UI class=\"X\">";
  for (int i = 0; i < 60; ++i) deep += "<Element>";
  for (int i = 0; i < 60; ++i) deep += "</Element>";
  deep += "</UI>";
  EXPECT_EQ(readError(deep), "line 1: elements nested deeper than 48");

  std::string large = "<UI class=\"X\">\n";
  for (int i = 0; i < 6001; ++i) large += "<Element/>\n";
  large += "</UI>";
  EXPECT_EQ(readError(large), "line 6001: more than 6000 elements");
}

TEST(UiTemplate, ValuesParseStrictly) {
  // Spaces around either number are accepted, but both numbers must be there, as the next two
  // lines check.
  EXPECT_EQ(UiTemplateReader::parseVector(" 1.5 , -2 "), Vector2(1.5f, -2));
  EXPECT_FALSE(UiTemplateReader::parseVector("1,"));
  EXPECT_FALSE(UiTemplateReader::parseVector(",1"));
  EXPECT_FALSE(UiTemplateReader::parseNumber("1 2"));
  EXPECT_FALSE(UiTemplateReader::parseNumber("   "));
  EXPECT_EQ(UiTemplateReader::parseColor("#FF000080"), glm::vec4(1, 0, 0, 128 / 255.0f));
  // Six digits leave the alpha at 1, and lower-case hex digits are accepted. Lengths in between,
  // such as four or seven digits, give no color.
  EXPECT_EQ(UiTemplateReader::parseColor("#00ff00"), glm::vec4(0, 1, 0, 1));
  EXPECT_FALSE(UiTemplateReader::parseColor("#FF00"));
  EXPECT_FALSE(UiTemplateReader::parseColor("#FF00000"));
  EXPECT_EQ(UiTemplateReader::parseBool("1"), true);
  EXPECT_FALSE(UiTemplateReader::parseBool("True"));
}

TEST(UiTemplate, EveryShippedTemplateReads) {
  const std::filesystem::path prefabs = std::filesystem::path(Resources::assetRoot()) / "Prefab";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(prefabs)) {
    if (entry.path().extension() != ".xml") continue;
    // Turns a file found on disk into the form that load takes: relative to the asset root and
    // without the extension, so Prefab/Popup/X.xml becomes Prefab/Popup/X.
    const std::string path = std::filesystem::relative(entry.path(), Resources::assetRoot()).replace_extension().string();
    std::string error;
    const UiTemplate* read = UiTemplates::load(path, error);
    EXPECT_NE(read, nullptr) << error;
    if (read != nullptr) {
      EXPECT_FALSE(read->className.empty()) << path;
    }
    ++count;
  }
  // Without a minimum, a folder holding no templates would pass, since the loop would have checked
  // nothing.
  EXPECT_GE(count, 2);
}

TEST(UiTemplates, AMissingOrMalformedTemplateSaysWhich) {
  const std::string shipped = Resources::assetRoot();
  // The process id in the folder name keeps test runs going on at the same time out of each
  // other's files.
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("ui-templates-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Prefab" / "Popup");
  // The stream is a temporary, destroyed at the end of the statement, so the file is written out
  // and closed before anything loads it.
  std::ofstream(root / "Prefab" / "Popup" / "BrokenPopup.xml") << "<UI class=\"BrokenPopup\">\n  <Element size=\"wide\"/>\n</UI>\n";
  std::ofstream(root / "Prefab" / "Popup" / "GoodPopup.xml") << "<UI class=\"GoodPopup\"/>\n";
  Resources::setAssetRoot(root.string());
  // Templates are kept once read, so those loaded under the shipped root are dropped when the root
  // changes.
  UiTemplates::clear();

  std::string error;
  EXPECT_EQ(UiTemplates::load("Prefab/Popup/NoSuchPopup", error), nullptr);
  EXPECT_EQ(error, "no template Prefab/Popup/NoSuchPopup");
  EXPECT_EQ(UiTemplates::load("Prefab/Popup/BrokenPopup", error), nullptr);
  // A malformed file is named by its path with the extension, ahead of the reader's own line and
  // field; a missing one is named by the path as asked for.
  EXPECT_EQ(error, "Prefab/Popup/BrokenPopup.xml line 2: bad value \"wide\" for size of <Element>");
  const UiTemplate* good = UiTemplates::load("Prefab/Popup/GoodPopup", error);
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->className, "GoodPopup");
  // Read once and kept: the same template comes back after the file is gone.
  std::filesystem::remove(root / "Prefab" / "Popup" / "GoodPopup.xml");
  // Compares pointers, not contents: the very same object must come back. The pointer is not used
  // again after the clear below.
  EXPECT_EQ(UiTemplates::load("Prefab/Popup/GoodPopup", error), good);

  // Puts the shipped root back and drops what was read from the temporary folder, so that later
  // tests in this process load the shipped templates again.
  Resources::setAssetRoot(shipped);
  UiTemplates::clear();
  std::filesystem::remove_all(root);
}
