// Pictures by name, made at the scale they are shown and kept per scale step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ui/sprite_library.h"
#include "platform_ui/ui_fixture.h"

namespace {

// A maker that counts what it was asked for: "made/NAME" pictures 50 units square.
// Safe beside the main thread, as pictures made ahead need.
struct CountingMaker {
  std::shared_ptr<std::vector<float>> asked = std::make_shared<std::vector<float>>();
  std::shared_ptr<std::mutex> guard = std::make_shared<std::mutex>();
  Sprite operator()(const std::string& name, float pixelsPerUnit) const {
    {
      const std::lock_guard<std::mutex> lock(*guard);
      asked->push_back(pixelsPerUnit);
    }
    if (name == "made/unknown") return {};
    const int side = static_cast<int>(50 * pixelsPerUnit);
    auto texture = std::make_shared<Texture>(side, side);
    texture->repeat = false;
    return Sprite::whole(texture, pixelsPerUnit);
  }
};

}  // namespace

TEST(SpriteLibrary, ScalesRoundToEighthSteps) {
  const float cases[][2] = {{1.0f, 1.0f}, {1.06f, 1.0f}, {1.07f, 1.125f}, {1.5f, 1.5f}, {0.1f, 0.25f}, {-3.0f, 0.25f}, {2.99f, 3.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SpriteLibrary::quantize(c[0]), c[1]) << c[0];
}

TEST(SpriteLibrary, MakesAPictureOncePerNameAndScaleStep) {
  SpriteLibrary& library = SpriteLibrary::instance();
  CountingMaker maker;
  library.registerMaker("made", maker);
  const Sprite& coin = library.get("made/coin", 1.0f);
  ASSERT_TRUE(coin.valid());
  EXPECT_EQ(coin.rect.z, 50);
  EXPECT_EQ(library.get("made/coin", 1.05f).texture, coin.texture);  // the same step
  EXPECT_EQ(library.get("made/coin", 2.0f).rect.z, 100);             // crisp at twice the size
  EXPECT_EQ(*maker.asked, (std::vector<float>{1.0f, 2.0f}));
  // Names nobody makes, and names the maker does not know, are no picture.
  EXPECT_FALSE(library.get("nobody/coin", 1.0f).valid());
  EXPECT_FALSE(library.get("made/unknown", 1.0f).valid());
  EXPECT_FALSE(library.get("", 1.0f).valid());
  // A new maker for the family replaces its pictures, and only its own.
  CountingMaker other;
  library.registerMaker("other", other);
  library.get("other/star", 1.0f);
  CountingMaker again;
  library.registerMaker("made", again);
  EXPECT_NE(library.get("made/coin", 1.0f).texture, coin.texture);
  library.get("other/star", 1.0f);
  EXPECT_EQ(other.asked->size(), 1u);
}

TEST(SpriteLibrary, AnImageAsksForArtAtItsDrawnSize) {
  // A 50-unit picture shown 100 units wide on a 1440 x 2560 screen (two pixels per unit)
  // is made at four texture pixels per unit, one texel a pixel.
  CountingMaker maker;
  SpriteLibrary::instance().registerMaker("made", maker);
  UiFixture ui(1440, 2560);
  GameObject& icon = ui.element("icon", {0.5f, 0.5f}, {0, 0}, {100, 100});
  icon.addComponent<Image>().spriteName = "made/coin";
  const UiDrawList list = ui.paint();
  ASSERT_FALSE(maker.asked->empty());
  EXPECT_FLOAT_EQ(maker.asked->back(), 4.0f);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(list.commands[0].texture->width, 200);
  // A nine-slice picture keeps its corners at the window's scale, however large it is.
  maker.asked->clear();
  Image& panel = ui.element("panel", {0.5f, 0.5f}, {0, 0}, {400, 300}).addComponent<Image>();
  panel.spriteName = "made/panel";
  panel.type = Image::Type::SLICED;
  ui.paint();
  EXPECT_EQ(*maker.asked, (std::vector<float>{2.0f}));
}

TEST(SpriteLibrary, PicturesMadeAheadAreTheOnesAScreenGetsWithoutMakingThemAgain) {
  SpriteLibrary& library = SpriteLibrary::instance();
  CountingMaker maker;
  library.registerMaker("ahead", maker);
  // A title's emblem, 50 units of its own, shown 150 x 100 on a 0.75 screen: made at
  // the screen's scale and at the one its shown size asks for, 0.75 * 3.
  library.makeAhead("ahead/emblem", 0.75f, {150, 100});
  library.makeAhead("ahead/backdrop", 0.75f);
  library.makeAhead("nobody/emblem", 0.75f);  // no maker: nothing to make
  const Sprite& first = library.get("ahead/emblem", 0.75f);
  ASSERT_TRUE(first.valid());
  const float shown = SpriteLibrary::scaleToShow(first, {150, 100}, 0.75f);
  EXPECT_NEAR(shown, 2.25f, 0.05f);  // the picture's whole pixels round its own size a little
  EXPECT_EQ(library.get("ahead/emblem", shown).rect.z, static_cast<int>(50 * SpriteLibrary::quantize(shown)));
  EXPECT_TRUE(library.get("ahead/backdrop", 0.75f).valid());
  std::vector<float> asked = *maker.asked;
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<float>{0.75f, 0.75f, SpriteLibrary::quantize(shown)}));  // each once, all ahead
  EXPECT_FALSE(library.get("nobody/emblem", 0.75f).valid());
}
