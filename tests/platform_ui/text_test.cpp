// Texts: bound to a localization id they follow the language, best fit shrinks them into
// their rectangle, and they draw where their alignment puts them, shadow below.
#include <gtest/gtest.h>

#include <map>

#include "platform/render/text_layer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_text_settings.h"
#include "platform_ui/ui_fixture.h"

namespace {

// A two-language table, installed for the test and taken away after it.
class TextTest : public ::testing::Test {
 protected:
  // Language and lookup are process-wide settings, so each test starts by putting both in a known
  // state.
  void SetUp() override {
    UiTextSettings::setLanguage("en");
    // The lookup asks for the current language on each call, so a test can switch language without
    // installing it again. An id missing from the table comes back as itself.
    UiTextSettings::setLookup([](const std::string& id) {
      static const std::map<std::pair<std::string, std::string>, std::string> table{
          {{"en", "play"}, "Play"},
          {{"de", "play"}, "Spielen"},
          {{"en", "hundred"}, "Hundred Pins"},
          {{"de", "hundred"}, "Hundert Kegel auf einmal abräumen"},
      };
      auto found = table.find({UiTextSettings::language(), id});
      return found != table.end() ? found->second : id;
    });
  }
  // Runs before the fixture's members are destroyed, and leaves no table or foreign language
  // behind for tests that follow in the same process.
  void TearDown() override {
    UiTextSettings::setLookup(nullptr);
    UiTextSettings::setLanguage("en");
  }

  // Adds a text to a new element centred in the canvas. The size matters to paint(); tests that
  // call layout() pass the box themselves.
  Text& textAt(Vector2 size, const std::string& name = "label") {
    GameObject& object = ui.element(name, {0.5f, 0.5f}, {0, 0}, size);
    return object.addComponent<Text>();
  }

  UiFixture ui;
};

// Joins the pieces of one laid-out line, since size tags can split it into several. A line that
// does not exist throws from at() instead of reading past the end.
std::string lineText(const Text::Layout& layout, std::size_t line = 0) {
  std::string out;
  for (const Text::Piece& piece : layout.lines.at(line).pieces) out += piece.text;
  return out;
}

}  // namespace

TEST_F(TextTest, ABoundTextFollowsTheLanguage) {
  Text& text = textAt({300, 80});
  text.localizationId = "play";
  EXPECT_EQ(text.shownText(), "Play");
  EXPECT_EQ(lineText(text.layout({300, 80}, 1.0f)), "Play");
  UiTextSettings::setLanguage("de");
  EXPECT_EQ(text.shownText(), "Spielen");
  // Same box and scale as before the switch, so a layout remembered by those alone would still say
  // "Play".
  EXPECT_EQ(lineText(text.layout({300, 80}, 1.0f)), "Spielen");
  // Given a text of its own, it no longer follows.
  text.setText("Quit");
  UiTextSettings::setLanguage("en");
  // The language is English again, where the id would give "Play"; "Quit" shows that setText
  // dropped the binding.
  EXPECT_EQ(text.shownText(), "Quit");
}

TEST_F(TextTest, ABoundTextDrawsTheNewLanguagesPicture) {
  if (!TextLayer::shared().ready()) GTEST_SKIP() << "no fonts on this machine";
  Text& text = textAt({600, 80});
  text.localizationId = "play";
  // Vertices 0 and 1 are the left and right ends of the picture's top edge, so their difference is
  // its width in pixels.
  const float english = ui.paint().vertices.at(1).x - ui.paint().vertices.at(0).x;
  UiTextSettings::setLanguage("de");
  const float german = ui.paint().vertices.at(1).x - ui.paint().vertices.at(0).x;
  // The screen is the reference size, one pixel per unit, so the font size is also the pixel size
  // to measure with.
  const int pixelSize = static_cast<int>(text.fontSize);
  EXPECT_EQ(english, TextLayer::shared().measure("Play", "en", pixelSize).x);
  EXPECT_EQ(german, TextLayer::shared().measure("Spielen", "de", pixelSize).x);
}

TEST_F(TextTest, BestFitShrinksIntoTheRectangle) {
  struct Case {
    const char* name;
    const char* text;
    Vector2 box;
    bool wrap;
    float fontSize, minSize;
    bool shrinks, fits;
  };
  const Case cases[] = {
      {"a line that fits keeps its size", "Stage", {400, 100}, false, 48, 12, false, true},
      {"a long line shrinks", "Hundred Pin Challenge", {300, 60}, false, 80, 12, true, true},
      {"a wrapped paragraph shrinks until its lines fit the height",
       "Knock down every pin of the ten racks with one ball to win the prize", {300, 120}, true, 60, 10, true, true},
      {"no smaller than its least size", "Hundred Pin Challenge", {20, 8}, false, 40, 14, true, false},
  };
  for (const Case& c : cases) {
    Text& text = textAt(c.box, c.name);
    text.text = c.text;
    text.wrap = c.wrap;
    text.fontSize = c.fontSize;
    text.minSize = c.minSize;
    text.bestFit = true;
    const Text::Layout& laid = text.layout(c.box, 1.0f);
    EXPECT_EQ(laid.fits, c.fits) << c.name;
    if (c.shrinks) {
      EXPECT_LT(laid.fontSize, c.fontSize) << c.name;
    } else {
      EXPECT_EQ(laid.fontSize, c.fontSize) << c.name;
    }
    EXPECT_GE(laid.fontSize, c.minSize) << c.name;
    if (c.fits) {
      // Half a pixel of slack, for heights and widths that do not come out whole.
      EXPECT_LE(laid.height, c.box.y + 0.5f) << c.name;
      for (const Text::Line& line : laid.lines) EXPECT_LE(line.width, c.box.x + 0.5f) << c.name;
      // One step larger would not have fitted.
      if (c.shrinks) {
        text.bestFit = false;
        // Best fit has to find the largest size to within one step, which is 7% or at least one
        // unit: a result of 40 is tried again at 42.8, one of 12 at 13. The step is taken from
        // laid before layout() runs again, and laid is not read after that.
        text.fontSize = laid.fontSize + std::max(1.0f, laid.fontSize * 0.07f);
        EXPECT_FALSE(text.layout(c.box, 1.0f).fits) << c.name;
      }
    } else {
      // When even the least size does not fit, the search stops there and reports fits as false
      // instead of going lower.
      EXPECT_EQ(laid.fontSize, c.minSize) << c.name;
    }
  }
}

TEST_F(TextTest, BestFitShrinksAWordRatherThanCutIt) {
  Text& text = textAt({120, 60});
  text.text = "Benachrichtigungen";
  text.fontSize = 24;
  text.minSize = 8;
  text.bestFit = true;
  const Text::Layout& laid = text.layout({120, 60}, 1.0f);
  EXPECT_TRUE(laid.fits);
  EXPECT_LT(laid.fontSize, 24.0f);
  // Fitting alone would not prove the point, as a word cut over two lines can also stay inside the
  // box; hence the checks for one line and the whole word.
  ASSERT_EQ(laid.lines.size(), 1u);
  EXPECT_EQ(lineText(laid), "Benachrichtigungen");
  // At its least size a word still too wide is cut, as a text without best fit is.
  text.minSize = text.fontSize = 40;
  // With both sizes at 40 best fit has no room to shrink, so wrapping has to cut the word.
  EXPECT_GT(text.layout({120, 60}, 1.0f).lines.size(), 1u);
}

TEST_F(TextTest, WithoutBestFitALongLineOverflows) {
  Text& text = textAt({300, 60});
  text.text = "Hundred Pin Challenge";
  text.wrap = false;
  text.fontSize = 80;
  const Text::Layout& laid = text.layout({300, 60}, 1.0f);
  // The size is left as asked and the overflow is only reported, through fits.
  EXPECT_FALSE(laid.fits);
  EXPECT_EQ(laid.fontSize, 80);
}

TEST_F(TextTest, BestFitRefitsAfterALanguageChange) {
  Text& text = textAt({320, 60});
  text.localizationId = "hundred";
  text.wrap = false;
  text.fontSize = 40;
  text.bestFit = true;
  // Copied out as a number, so the next layout() cannot change what it is compared with.
  const float english = text.layout({320, 60}, 1.0f).fontSize;
  UiTextSettings::setLanguage("de");
  // Nothing but the language differs from the first call, so the size found for the English words
  // must not be reused.
  const Text::Layout& german = text.layout({320, 60}, 1.0f);
  EXPECT_LT(german.fontSize, english);
  EXPECT_TRUE(german.fits);
}

TEST_F(TextTest, WrapsAtSpacesAndKeepsExplicitLines) {
  Text& text = textAt({200, 400});
  text.text = "Strike spare\nsplit";
  text.fontSize = 40;
  // "Strike spare" is wider than 200 pixels at 40: it breaks at its space.
  const Text::Layout& laid = text.layout({200, 400}, 1.0f);
  // One break comes from the newline and one from wrapping.
  ASSERT_EQ(laid.lines.size(), 3u);
  EXPECT_EQ(lineText(laid, 0), "Strike");
  // LineBreaks gives "spare" with its leading space; the layout drops that space where the line
  // wraps.
  EXPECT_EQ(lineText(laid, 1), "spare");
  EXPECT_EQ(lineText(laid, 2), "split");
  for (const Text::Line& line : laid.lines) EXPECT_LE(line.width, 200.5f);
}

TEST_F(TextTest, SizedPartsOfALine) {
  Text& text = textAt({600, 100});
  text.text = "x<size=16>2</size> bonus";
  text.fontSize = 32;
  // At two pixels per unit the line's 32 becomes 64 pixels, and the tag's 16 becomes 32: tagged
  // sizes are in layout units too.
  const Text::Layout& laid = text.layout({600, 100}, 2.0f);
  ASSERT_EQ(laid.lines.size(), 1u);
  const auto& pieces = laid.lines[0].pieces;
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].pixelSize, 64);
  EXPECT_EQ(pieces[1].text, "2");
  EXPECT_EQ(pieces[1].pixelSize, 32);
  // The space stays here because this piece continues the line instead of starting one.
  EXPECT_EQ(pieces[2].text, " bonus");
}

TEST_F(TextTest, DrawsWhereItsAlignmentPutsIt) {
  if (!TextLayer::shared().ready()) GTEST_SKIP() << "no fonts on this machine";
  struct Case {
    Text::Align align;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
  };
  const Case cases[] = {{Text::Align::UPPER_LEFT, 0, 0},   {Text::Align::MIDDLE_CENTER, 1, 1}, {Text::Align::LOWER_RIGHT, 2, 2},
                        {Text::Align::UPPER_RIGHT, 2, 0},  {Text::Align::LOWER_LEFT, 0, 2}};
  // The element spans pixels 160..560 across and 540..740 down.
  Text& text = textAt({400, 200});
  text.text = "Strike";
  text.fontSize = 40;
  for (const Case& c : cases) {
    text.alignment = c.align;
    const UiDrawList list = ui.paint();
    // One quad for the text. The checks below index its corners, so a wrong count has to end the
    // test.
    ASSERT_EQ(list.vertices.size(), 4u);
    const float w = list.vertices[1].x - list.vertices[0].x, h = list.vertices[2].y - list.vertices[0].y;
    const float x = list.vertices[0].x, y = list.vertices[0].y;
    // For a picture 100 wide the left edge is expected at 160, 310 or 460.
    const float expectedX = c.column == 0 ? 160 : c.column == 1 ? 360 - w / 2 : 560 - w;
    const float expectedY = c.row == 0 ? 540 : c.row == 1 ? 640 - h / 2 : 740 - h;
    // A whole pixel of tolerance, because centring an odd width lands on a half: 101 wide gives
    // 309.5.
    EXPECT_NEAR(x, expectedX, 1.0f) << static_cast<int>(c.align);
    EXPECT_NEAR(y, expectedY, 1.0f) << static_cast<int>(c.align);
  }
}

TEST_F(TextTest, AShadowFallsBelowAndAnOutlineSurrounds) {
  if (!TextLayer::shared().ready()) GTEST_SKIP() << "no fonts on this machine";
  Text& text = textAt({400, 200});
  text.text = "Strike";
  // Layout units are y up like every other layout value: (2, -3) is right and down.
  text.shadowOffset = {2, -3};
  const UiDrawList shadowed = ui.paint();
  // Quads are drawn in order, so the shadow has to come first to lie under the text: vertices 0 to
  // 3 are its corners, 4 to 7 the text's.
  ASSERT_EQ(shadowed.vertices.size(), 8u);  // the shadow, then the text
  EXPECT_NEAR(shadowed.vertices[0].x - shadowed.vertices[4].x, 2, 1e-3f);
  // Screen pixels run downwards here, so the layout offset of -3 becomes +3.
  EXPECT_NEAR(shadowed.vertices[0].y - shadowed.vertices[4].y, 3, 1e-3f);
  text.shadowOffset = {0, 0};
  text.outlineWidth = 2;
  // One grown picture of the text under it, reaching 2 pixels past it on every side.
  const UiDrawList outlined = ui.paint();
  // Two quads again, which also shows that the zero offset removed the shadow; with it there would
  // be twelve vertices.
  ASSERT_EQ(outlined.vertices.size(), 8u);
  EXPECT_NEAR(outlined.vertices[4].x - outlined.vertices[0].x, 2, 1e-3f);
  EXPECT_NEAR(outlined.vertices[4].y - outlined.vertices[0].y, 2, 1e-3f);
  // Two pixels on the left and two on the right make the outline's picture 4 wider.
  EXPECT_NEAR((outlined.vertices[1].x - outlined.vertices[0].x) - (outlined.vertices[5].x - outlined.vertices[4].x), 4, 1e-3f);
}

TEST(TextOutline, TheGrownPictureCoversTheTextAndARingAroundIt) {
  TextLayer& layer = TextLayer::shared();
  if (!layer.ready()) GTEST_SKIP() << "no fonts on this machine";
  const auto text = layer.render("I", "en", 40, {1, 1, 1, 1});
  const auto grown = layer.renderOutline("I", "en", 40, 3);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(grown, nullptr);
  // The ring of 3 is added on both sides, 2 * 3 = 6.
  EXPECT_EQ(grown->width, text->width + 6);
  EXPECT_EQ(grown->height, text->height + 6);
  // Pixels are four bytes each, row by row, with alpha as the last byte.
  auto alpha = [](const Texture& t, int x, int y) { return t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4 + 3]; };
  int inked = 0, ringed = 0;
  for (int y = 0; y < text->height; ++y) {
    for (int x = 0; x < text->width; ++x) {
      if (alpha(*text, x, y) == 0) continue;
      ++inked;
      // The text sits 3 pixels in from the grown picture's edges, so its pixel (x, y) is found at
      // (x + 3, y + 3), and the outline may not be fainter there.
      EXPECT_GE(alpha(*grown, x + 3, y + 3), alpha(*text, x, y));
      if (x + 6 < grown->width && alpha(*grown, x + 6, y + 3) > 0) ++ringed;  // 3 px to the right still covered
    }
  }
  // Without this a blank text picture would pass the loop with nothing compared.
  EXPECT_GT(inked, 0);
  EXPECT_GT(ringed, 0);
  // Compares the pointers, not the pixels: the same request must return the same texture.
  EXPECT_EQ(layer.renderOutline("I", "en", 40, 3), grown);  // kept, not made again
  EXPECT_EQ(alpha(*grown, 0, 0), 0);                        // the corner stays clear
}
