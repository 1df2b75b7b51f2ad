// The mipmap levels made on the CPU: halved sizes down to 1 x 1, each pixel the average
// of the block it covers, odd sides included.
#include <gtest/gtest.h>

#include "platform/render/mip_chain.h"
#include "platform/render/texture.h"

namespace {

Texture grey(int width, int height, std::uint8_t (*value)(int x, int y)) {
  Texture texture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &texture.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = p[1] = p[2] = value(x, y);
      p[3] = 255;
    }
  }
  return texture;
}

}  // namespace

TEST(MipChain, HalvesDownToOnePixel) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {512, 512, {{256, 256}, {128, 128}, {64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    const auto levels = MipChain::below(Texture(c.width, c.height));
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(std::make_pair(levels[i].width, levels[i].height), c.sizes[i]) << c.width << "x" << c.height;
      EXPECT_EQ(levels[i].pixels.size(), static_cast<std::size_t>(levels[i].width) * levels[i].height * 4);
    }
  }
}

TEST(MipChain, EachPixelAveragesTheBlockItCoversOddSidesIncluded) {
  // Columns 0, 1, 2 of 0, 90, 30: the last output column takes the odd third column too.
  const Texture stripes = grey(3, 2, [](int x, int) { return static_cast<std::uint8_t>(x == 1 ? 90 : x * 15); });
  const auto levels = MipChain::below(stripes);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].pixels[0], 40);  // (0 + 90 + 30) * 2 rows / 6 pixels
  EXPECT_EQ(levels[0].pixels[3], 255);
  const Texture checker = grey(4, 4, [](int x, int y) { return static_cast<std::uint8_t>((x + y) % 2 ? 200 : 100); });
  for (const MipLevel& level : MipChain::below(checker)) {
    for (std::size_t i = 0; i < level.pixels.size(); i += 4) EXPECT_EQ(level.pixels[i], 150);
  }
}
