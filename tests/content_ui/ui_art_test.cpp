// The screens ask for pictures by these names; each must come out drawn, at the size the
// scale asks for, with nine-slice borders that scale with it.
#include "content/ui/ui_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/ui/ui_theme.h"
#include "platform/ui/sprite_library.h"

namespace {

// Names the screens ask for, spelled out here instead of taken from UiArt::names(). A picture
// dropped from UiArt also drops out of names(), so the drawing test would still pass; the has()
// check over this list is what fails.
const char* const SCREEN_PICTURES[] = {
    "icon/coin", "icon/diamond", "icon/star", "icon/star_empty", "icon/lock", "icon/settings", "icon/pause",
    "icon/play", "icon/sound_on", "icon/sound_off", "icon/back", "icon/close", "icon/menu", "icon/shop",
    "icon/profile", "icon/trophy", "icon/leaderboard", "icon/gift", "icon/ball", "icon/pin", "icon/share",
    "icon/video", "icon/review", "icon/more", "icon/check", "icon/plus", "icon/arrow_left", "icon/arrow_right",
    "icon/item_size_up", "icon/item_no_gutter", "icon/item_bonus_pin", "icon/item_twin_ball", "icon/item_ghost_ball",
    "bg/menu", "bg/dim", "fx/glow", "fx/shine", "logo/emblem"};

// Pictures that get stretched. Each must report sliced() and still have a middle left at two
// pixels per unit, so a picture drawn at one fixed size does not belong here.
const char* const SLICED_PICTURES[] = {
    "panel/card",  "panel/round",         "panel/header", "panel/inset",         "button/primary",
    "button/primary_pressed", "button/pill", "button/pill_pressed", "button/circle", "button/circle_pressed",
    "bar/track",   "bar/fill",            "frame/box",    "badge/dot"};

/// Pictures the UI tints: they must be drawn without colour of their own.
const char* const TINTED_PICTURES[] = {"icon/settings", "icon/pause", "icon/back", "icon/close", "icon/shop",
                                       "icon/share",    "icon/more",  "panel/card", "button/primary", "bar/fill",
                                       "fx/glow",       "fx/shine"};

// The strongest alpha in the picture, from 0 to 1. Pixels are four bytes each with alpha last, so
// the walk starts at byte 3 and steps by 4. A texture without pixels gives 0, which the caller
// reads as nothing drawn.
float maxAlpha(const Texture& texture) {
  float alpha = 0.0f;
  for (std::size_t i = 3; i < texture.pixels.size(); i += 4) alpha = std::max(alpha, texture.pixels[i] / 255.0f);
  return alpha;
}

// Scale means texture pixels per layout unit: the coin is 100 units wide, so at 1.5 it takes 150
// pixels and carries 1.5 along, from which its layout size can be worked back.
TEST(UiArt, MakesAPictureAtTheScaleItIsShown) {
  const Sprite coin = UiArt::make("icon/coin", 1.5f);
  ASSERT_TRUE(coin.valid());
  EXPECT_EQ(coin.rect, glm::vec4(0, 0, 150, 150));
  EXPECT_FLOAT_EQ(coin.pixelsPerUnit, 1.5f);
  EXPECT_FALSE(coin.sliced());
  EXPECT_FALSE(coin.texture->repeat);
  EXPECT_FALSE(coin.texture->mipmaps);
}

// Existence is asked by name only, without drawing. The three sizes are in layout units and do not
// depend on any scale; other tests here rely on them, such as the coin's 100 units becoming 150
// pixels at 1.5.
TEST(UiArt, EveryPictureTheScreensNameExists) {
  for (const char* name : SCREEN_PICTURES) EXPECT_TRUE(UiArt::has(name)) << name;
  for (const char* name : SLICED_PICTURES) EXPECT_TRUE(UiArt::has(name)) << name;
  EXPECT_EQ(UiArt::nominalSize("bg/menu"), glm::vec2(720, 1280));
  EXPECT_EQ(UiArt::nominalSize("logo/emblem"), glm::vec2(360, 240));
  EXPECT_EQ(UiArt::nominalSize("icon/coin"), glm::vec2(100, 100));
}

// Walks UiArt's own list, so a newly added picture is covered without touching this test.
TEST(UiArt, EveryNameMakesAVisiblePictureOfItsNominalSize) {
  for (float ppu : {1.0f, 2.0f}) {
    for (const std::string& name : UiArt::names()) {
      SCOPED_TRACE(name + " at " + std::to_string(ppu));
      const Sprite sprite = UiArt::make(name, ppu);
      ASSERT_TRUE(sprite.valid());
      // Nominal sizes may give a fraction of a pixel once scaled, so the expected side is rounded
      // to the nearest whole pixel, as the rect must be.
      const glm::vec2 size = UiArt::nominalSize(name) * ppu;
      EXPECT_EQ(sprite.rect.z, std::round(size.x));
      EXPECT_EQ(sprite.rect.w, std::round(size.y));
      EXPECT_EQ(sprite.texture->width, static_cast<int>(sprite.rect.z));
      // One pixel above half alpha is enough: a byte of 128 passes and 127 does not. Soft glows
      // can therefore pass without being fully opaque anywhere.
      EXPECT_GT(maxAlpha(*sprite.texture), 0.5f) << "nothing drawn";
    }
  }
}

// Borders are counted in texture pixels, so they must grow with the scale or the corners would
// change size on screen. The odd scale 1.3 catches borders that are right only at whole scales;
// the one pixel of tolerance leaves room for rounding.
TEST(UiArt, NineSliceBordersScaleWithPixelsPerUnit) {
  for (const char* name : SLICED_PICTURES) {
    SCOPED_TRACE(name);
    const Sprite one = UiArt::make(name, 1.0f), two = UiArt::make(name, 2.0f), odd = UiArt::make(name, 1.3f);
    ASSERT_TRUE(one.sliced());
    for (int side = 0; side < 4; ++side) {
      EXPECT_NEAR(two.border[side], 2.0f * one.border[side], 1.0f);
      EXPECT_NEAR(odd.border[side], 1.3f * one.border[side], 1.0f);
    }
    // Something is left in the middle to stretch.
    EXPECT_LT(two.border.x + two.border.z, two.rect.z);
    // The border's x and z lie on the horizontal axis, y and w on the vertical one, so each pair
    // is held against its own side of the rect.
    EXPECT_LT(two.border.y + two.border.w, two.rect.w);
  }
  // A press swaps the picture: nothing may move.
  for (const char* button : {"button/primary", "button/pill", "button/circle"}) {
    // Both states are drawn at the same scale, and the pressed one is found by its name suffix, so
    // a new button needs both names to join this list.
    const Sprite up = UiArt::make(button, 1.5f), down = UiArt::make(std::string(button) + "_pressed", 1.5f);
    EXPECT_EQ(up.border, down.border) << button;
    EXPECT_EQ(up.rect, down.rect) << button;
  }
  // A round badge as wide as it is tall is all corners: drawn at its size, a circle.
  const Sprite dot = UiArt::make("badge/dot", 1.0f);
  // The left and right borders together take 40 pixels at one pixel per unit, leaving no width to
  // stretch when the badge is shown 40 units wide.
  EXPECT_FLOAT_EQ(dot.border.x + dot.border.z, 40.0f);
}

/// Rows (or columns) from the picture's edge to its first solid pixel along its middle.
int solidFrom(const Texture& texture, bool fromTop) {
  // The answer equals the number of pixels skipped: 0 means the very edge is solid. Alpha must
  // pass 0.9, so a soft shadow around the face is walked over and not taken for the face.
  for (int i = 0; i < (fromTop ? texture.height : texture.width); ++i) {
    // Scanning along the middle keeps rounded corners out of the measure; on a circle this is
    // where the face reaches furthest.
    const int x = fromTop ? texture.width / 2 : i, y = fromTop ? i : texture.height / 2;
    if (texture.get(x, y).a > 0.9f) return i;
  }
  // No solid pixel on the whole line; kept apart from 0, which is a real answer.
  return -1;
}

// Ties the drawn shadow margins to the UiTheme constants. Changing an inset in the theme without
// redrawing the picture, or the other way round, shifts the visible face off its element and fails
// here.
TEST(UiArt, ShadowedPicturesShowTheirFaceInsideTheThemesInsets) {
  // Screens lay these out grown by the insets; the face must land on the element's edges.
  struct Case {
    const char* name;
    // Insets in layout units, multiplied by the scale before they are compared with pixel counts.
    float side, top;
  };
  const Case cases[] = {
      {"panel/card", UiTheme::SHADOW_INSET_CARD_SIDE, UiTheme::SHADOW_INSET_CARD_TOP},
      {"button/primary", UiTheme::SHADOW_INSET_BUTTON_SIDE, UiTheme::SHADOW_INSET_BUTTON_TOP},
      {"button/pill", UiTheme::SHADOW_INSET_BUTTON_SIDE, UiTheme::SHADOW_INSET_BUTTON_TOP},
      {"button/circle", UiTheme::SHADOW_INSET_BUTTON_SIDE, UiTheme::SHADOW_INSET_BUTTON_TOP},
  };
  for (const Case& c : cases) {
    for (float ppu : {1.0f, 2.0f}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(ppu));
      const Sprite sprite = UiArt::make(c.name, ppu);
      EXPECT_NEAR(solidFrom(*sprite.texture, true), c.top * ppu, 1.0f);
      EXPECT_NEAR(solidFrom(*sprite.texture, false), c.side * ppu, 1.0f);
    }
  }
  // Pressed, the face sinks by the press depth.
  const Sprite pressed = UiArt::make("button/primary_pressed", 1.0f);
  // Only the top is measured: the face moves down inside a rect and borders that stay the same as
  // in the unpressed picture.
  EXPECT_NEAR(solidFrom(*pressed.texture, true), UiTheme::SHADOW_INSET_BUTTON_TOP + UiTheme::BUTTON_PRESS_DEPTH, 1.0f);
}

// A tint multiplies the picture's colour, so any hue in it would shift the result. Equal red,
// green and blue is the test for grey, with a difference of 2 out of 255 allowed.
TEST(UiArt, PicturesTheUiTintsAreWhiteOrGrey) {
  for (const char* name : TINTED_PICTURES) {
    SCOPED_TRACE(name);
    const Sprite sprite = UiArt::make(name, 1.0f);
    const Texture& texture = *sprite.texture;
    for (std::size_t i = 0; i < texture.pixels.size(); i += 4) {
      // Only nearly opaque pixels are judged, from alpha 250 up.
      if (texture.pixels[i + 3] < 250) continue;  // rims over soft shadows keep a touch of their blue
      ASSERT_NEAR(texture.pixels[i], texture.pixels[i + 1], 2);
      ASSERT_NEAR(texture.pixels[i], texture.pixels[i + 2], 2);
    }
  }
  const Sprite dim = UiArt::make("bg/dim", 1.0f);
  // The dimming picture is stricter: every byte, alpha included, is 255, so its darkness and its
  // transparency both have to come from the tint.
  for (std::uint8_t byte : dim.texture->pixels) ASSERT_EQ(byte, 255);
}

// Names match exactly, case included, as one family and one picture. A known family with an
// unknown picture, a family alone and a name with a part too many are all refused, and has(),
// make() and nominalSize() must agree on it.
TEST(UiArt, UnknownNamesMakeNothing) {
  for (const char* name : {"icon/nope", "icon/", "icon", "", "panel/card/extra", "nothing/coin", "ICON/COIN"}) {
    EXPECT_FALSE(UiArt::has(name)) << name;
    EXPECT_FALSE(UiArt::make(name, 1.0f).valid()) << name;
    EXPECT_EQ(UiArt::nominalSize(name), glm::vec2(0.0f)) << name;
  }
}

// A scale that is zero, negative, not a number or huge still gives a usable picture instead of an
// invalid one. The tall backdrop is used because its 1280 units reach the texture limit early.
TEST(UiArt, WildScalesStayWithinTextureLimits) {
  const float scales[] = {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          1e9f};
  for (float scale : scales) {
    SCOPED_TRACE(scale);
    const Sprite backdrop = UiArt::make("bg/menu", scale);
    ASSERT_TRUE(backdrop.valid());
    EXPECT_LE(std::max(backdrop.rect.z, backdrop.rect.w), UiArt::MAX_TEXTURE_SIZE);
    EXPECT_TRUE(std::isfinite(backdrop.pixelsPerUnit));
    // The scale stored in the sprite must be the one really used, finite and above zero, since
    // layout sizes are pixels divided by it.
    EXPECT_GT(backdrop.pixelsPerUnit, 0.0f);
  }
}

TEST(UiArt, RegistersEveryFamilyWithTheSpriteLibrary) {
  UiArt::registerAll();
  SpriteLibrary& library = SpriteLibrary::instance();
  // The library is shared by the whole process, so pictures kept by earlier tests are dropped and
  // the ones below come from the makers just registered.
  library.clearCache();
  for (const char* family : {"icon", "panel", "button", "bar", "frame", "badge", "bg", "fx", "logo"}) {
    EXPECT_TRUE(library.hasMaker(family)) << family;
  }
  // The reference is last read before the next get(), so the test does not depend on it outliving
  // a change to the cache.
  const Sprite& card = library.get("panel/card", 2.0f);
  ASSERT_TRUE(card.valid());
  EXPECT_EQ(card.border, UiArt::make("panel/card", 2.0f).border);
  EXPECT_EQ(library.get("icon/coin", 0.5f).rect, glm::vec4(0, 0, 50, 50));
  // A registered family does not make every name in it valid: the library passes the maker's
  // refusal on as an invalid sprite.
  EXPECT_FALSE(library.get("icon/nope", 1.0f).valid());
  EXPECT_FALSE(library.get("logo/nope", 1.0f).valid());
}

}  // namespace
