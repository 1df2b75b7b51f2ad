// The atlas gathers small pictures onto shared pages; when the pages run full it starts
// afresh at the next frame.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/ui_atlas.h"

namespace {

std::shared_ptr<const Texture> picture(int width, int height, std::uint8_t red = 200) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->repeat = false;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &texture->pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = red;
      p[1] = static_cast<std::uint8_t>(x);
      p[2] = static_cast<std::uint8_t>(y);
    }
  }
  return texture;
}

// The page pixel (x, y) as RGBA bytes.
std::array<std::uint8_t, 4> pixel(const Texture& page, int x, int y) {
  const std::uint8_t* p = &page.pixels[(static_cast<std::size_t>(y) * page.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

constexpr float PAGE = UiAtlas::PAGE_SIZE;

}  // namespace

TEST(UiAtlas, PacksPicturesWithPaddedEdges) {
  UiAtlas atlas;
  atlas.beginFrame();
  const auto coin = picture(40, 30, 10), star = picture(20, 50, 20);
  const auto a = atlas.find(coin);
  const auto b = atlas.find(star);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->page, b->page);
  EXPECT_EQ(atlas.pageCount(), 1);
  // Side by side on the first shelf, each inside its padding.
  const float p = UiAtlas::PADDING;
  EXPECT_NEAR(a->uv.x, p / PAGE, 1e-6f);
  EXPECT_NEAR(a->uv.z, (p + 40) / PAGE, 1e-6f);
  EXPECT_NEAR(a->uv.w, (p + 30) / PAGE, 1e-6f);
  EXPECT_NEAR(b->uv.x, (40 + 3 * p) / PAGE, 1e-6f);
  EXPECT_NEAR(b->uv.y, p / PAGE, 1e-6f);
  // The pixels are copied, and the edge pixels repeated into the padding.
  const Texture& page = *a->page;
  const int x0 = UiAtlas::PADDING, y0 = UiAtlas::PADDING;
  EXPECT_EQ(pixel(page, x0 + 7, y0 + 5), pixel(*coin, 7, 5));
  EXPECT_EQ(pixel(page, x0 - 2, y0 + 5), pixel(*coin, 0, 5));
  EXPECT_EQ(pixel(page, x0 + 39 + 2, y0 + 29 + 2), pixel(*coin, 39, 29));
  EXPECT_EQ(pixel(page, x0 + 7, y0 - 1), pixel(*coin, 7, 0));
  // The same picture again is found where it is.
  const auto again = atlas.find(coin);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->uv, a->uv);
  EXPECT_EQ(atlas.entryCount(), 2u);
  // The page tells the renderer which rows changed.
  EXPECT_EQ(page.dirtyTop, 0);
  EXPECT_EQ(page.dirtyBottom, 50 + 2 * UiAtlas::PADDING);
}

TEST(UiAtlas, LeavesOutWhatDoesNotBelong) {
  UiAtlas atlas;
  atlas.beginFrame();
  EXPECT_FALSE(atlas.find(nullptr));
  EXPECT_FALSE(atlas.find(std::make_shared<Texture>()));
  EXPECT_FALSE(atlas.find(picture(UiAtlas::MAX_ITEM + 1, 10)));  // a backdrop draws on its own
  auto tiled = std::make_shared<Texture>(16, 16);
  tiled->repeat = true;  // a tiling picture needs its own texture to repeat
  EXPECT_FALSE(atlas.find(tiled));
  auto torn = std::make_shared<Texture>(16, 16);
  torn->pixels.resize(10);
  EXPECT_FALSE(atlas.find(torn));
  EXPECT_EQ(atlas.entryCount(), 0u);
  EXPECT_TRUE(atlas.find(picture(UiAtlas::MAX_ITEM, UiAtlas::MAX_ITEM)));
}

TEST(UiAtlas, ForgetsPicturesNoOneHolds) {
  UiAtlas atlas;
  atlas.beginFrame();
  auto text = picture(100, 20);
  ASSERT_TRUE(atlas.find(text));
  text.reset();
  atlas.beginFrame();
  EXPECT_EQ(atlas.entryCount(), 0u);
}

TEST(UiAtlas, StartsAfreshWhenFull) {
  UiAtlas atlas;
  atlas.beginFrame();
  // 600 x 600 pictures: three by three on each page, two pages.
  std::vector<std::shared_ptr<const Texture>> pictures;
  for (int i = 0; i < 2 * 9 + 1; ++i) pictures.push_back(picture(600, 600, static_cast<std::uint8_t>(i)));
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(atlas.find(pictures[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(atlas.pageCount(), UiAtlas::MAX_PAGES);
  // The nineteenth draws on its own this frame; small pictures still fit beside.
  EXPECT_FALSE(atlas.find(pictures[18]));
  EXPECT_TRUE(atlas.find(picture(8, 8)));
  // Next frame everything goes in again from the top of the first page.
  atlas.beginFrame();
  EXPECT_EQ(atlas.entryCount(), 0u);
  const auto first = atlas.find(pictures[18]);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->uv.x, UiAtlas::PADDING / PAGE, 1e-6f);
  EXPECT_NEAR(first->uv.y, UiAtlas::PADDING / PAGE, 1e-6f);
  EXPECT_EQ(pixel(*first->page, UiAtlas::PADDING, UiAtlas::PADDING), pixel(*pictures[18], 0, 0));
  EXPECT_EQ(atlas.pageCount(), UiAtlas::MAX_PAGES);  // the pages are kept, not made again
}
