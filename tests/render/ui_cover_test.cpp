// When a UI begins with an opaque picture over the whole window, which lets the renderer
// leave out the scene under it and copy the picture instead of blending it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/ui_cover.h"

namespace {

// The window's size and also that of the test picture, so a quad over the whole window shows the
// picture pixel for pixel.
constexpr int W = 720, H = 1280;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

// Byte 7 is the alpha of the second pixel, so any value below 255 spoils the picture in a single
// place.
std::shared_ptr<const Texture> picture(std::uint8_t alpha) {
  auto texture = std::make_shared<Texture>(W, H);
  texture->pixels[7] = alpha;  // one pixel's alpha
  return texture;
}

// The opacity test handed to UiCover::find. A quad without a texture passes, which leaves its
// colour to decide.
bool byAlpha(const std::shared_ptr<const Texture>& texture) { return texture == nullptr || UiCover::isOpaque(*texture); }

// The half-transparent quad on top must not matter, since only the start of the list is judged.
// The cover is 6 indices: the two triangles of the first quad.
TEST(UiCover, AMenuBackdropCoversTheWindowAndIsCopiedWhole) {
  UiDrawList list;
  list.use(picture(255), {0, 0, 0, 0});
  list.quad(0, 0, W, H, 0, 0, 1, 1, WHITE);
  list.use(nullptr, {0, 0, 0, 0});
  list.quad(10, 10, 100, 100, 0, 0, 1, 1, 0x80FFFFFFu);
  const UiCover::Cover cover = UiCover::find(list, W, H, byAlpha);
  EXPECT_EQ(cover.indices, 6u);
  EXPECT_TRUE(cover.whole);
}

// indices is 0 where nothing covers. A clip of all zeros means no clipping, while any other clip
// rules a cover out, even one as large as the window.
struct Case {
  std::string what;
  float x0, y0, x1, y1;
  float u1;
  std::uint32_t color;
  std::uint8_t textureAlpha;
  glm::vec4 clip;
  std::uint32_t indices;
  bool whole;
};

// Covering and copying whole are separate answers. An opaque tint or an oversized quad still hides
// the scene (6 indices), but whole also needs the exact window, the full picture and plain white.
// Alpha is the colour's top byte, so 0xFE already fails to cover.
TEST(UiCover, OnlyAnOpaqueUnclippedPictureOverEveryPixelCovers) {
  const Case cases[] = {
      {"the window exactly", 0, 0, W, H, 1, WHITE, 255, {0, 0, 0, 0}, 6, true},
      {"beyond the window (a wider backdrop)", -40, -10, W + 40, H + 10, 1, WHITE, 255, {0, 0, 0, 0}, 6, false},
      {"tinted", 0, 0, W, H, 1, 0xFF8080FFu, 255, {0, 0, 0, 0}, 6, false},
      {"part of its picture", 0, 0, W, H, 0.5f, WHITE, 255, {0, 0, 0, 0}, 6, false},
      {"a pixel short on the right", 0, 0, W - 1, H, 1, WHITE, 255, {0, 0, 0, 0}, 0, false},
      {"a pixel short at the top", 0, 1, W, H, 1, WHITE, 255, {0, 0, 0, 0}, 0, false},
      {"faded by its colour", 0, 0, W, H, 1, 0xFEFFFFFFu, 255, {0, 0, 0, 0}, 0, false},
      {"one see-through pixel in its picture", 0, 0, W, H, 1, WHITE, 254, {0, 0, 0, 0}, 0, false},
      {"clipped", 0, 0, W, H, 1, WHITE, 255, {0, 0, W, H}, 0, false},
  };
  for (const Case& c : cases) {
    UiDrawList list;
    list.use(picture(c.textureAlpha), c.clip);
    list.quad(c.x0, c.y0, c.x1, c.y1, 0, 0, c.u1, 1, c.color);
    const UiCover::Cover cover = UiCover::find(list, W, H, byAlpha);
    EXPECT_EQ(cover.indices, c.indices) << c.what;
    EXPECT_EQ(cover.whole, c.whole) << c.what;
  }
}

TEST(UiCover, ShapesThatAreNotOneWholeRectangleDoNotCover) {
  UiDrawList empty;
  EXPECT_EQ(UiCover::find(empty, W, H, byAlpha).indices, 0u);

  // A fan (a radial gauge) over the window's corners is not a rectangle of two halves.
  UiDrawList fan;
  fan.use(nullptr, {0, 0, 0, 0});
  // The centre comes first, then the four corners. The points span the whole window, so a check of
  // their bounds alone would wrongly accept them.
  fan.fan({{W / 2.0f, H / 2.0f, 0, 0, WHITE}, {0, 0, 0, 0, WHITE}, {W, 0, 0, 0, WHITE}, {W, H, 0, 0, WHITE}, {0, H, 0, 0, WHITE}});
  EXPECT_EQ(UiCover::find(fan, W, H, byAlpha).indices, 0u);

  // The same triangle twice leaves half the window open.
  UiDrawList half;
  half.use(nullptr, {0, 0, 0, 0});
  half.quad(0, 0, W, H, 0, 0, 1, 1, WHITE);
  // Still six indices, and three corners of a rectangle already span its bounds, so the two
  // triangles themselves have to be compared.
  half.indices = {0, 1, 2, 0, 1, 2};
  EXPECT_EQ(UiCover::find(half, W, H, byAlpha).indices, 0u);

  // Broken indices are not followed.
  UiDrawList broken;
  broken.use(nullptr, {0, 0, 0, 0});
  broken.quad(0, 0, W, H, 0, 0, 1, 1, WHITE);
  // The list holds the vertices of one quad, so 90 to 93 lie past its end and must be refused
  // before any vertex is read.
  broken.indices = {90, 91, 92, 90, 92, 93};
  EXPECT_EQ(UiCover::find(broken, W, H, byAlpha).indices, 0u);
}

TEST(UiCover, OpacityLooksAtEveryPixel) {
  EXPECT_TRUE(UiCover::isOpaque(*picture(255)));
  EXPECT_FALSE(UiCover::isOpaque(*picture(0)));
  // A texture without pixels is not opaque, though a loop over its pixels would find nothing
  // see-through.
  EXPECT_FALSE(UiCover::isOpaque(Texture{}));
}

}  // namespace
