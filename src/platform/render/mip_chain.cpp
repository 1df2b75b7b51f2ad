/*
 * Builds the chain by repeated halving: below checks the picture, then calls half on the level
 * made last, so each level is averaged from its parent and not from the full picture. Averages are
 * rounded at every step, channel by channel, with alpha treated like the colours. The texture is
 * only read, and no state is kept between calls.
 */
#include "platform/render/mip_chain.h"

#include <algorithm>

#include "platform/render/texture.h"

namespace MipChain {

namespace {

MipLevel half(const std::uint8_t* pixels, int width, int height) {
  MipLevel level;
  level.width = std::max(1, width / 2);
  level.height = std::max(1, height / 2);
  level.pixels.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  for (int y = 0; y < level.height; ++y) {
    // Each output pixel averages the source pixels it covers: 2 x 2, or 3 along an odd
    // side's last pixel, or 1 where a side is already 1.
    const int y0 = std::min(2 * y, height - 1);
    // A height of 5 gives 2 rows: row 0 covers source rows 0 to 1, row 1 covers rows 2 to 4.
    const int y1 = y == level.height - 1 ? height - 1 : std::min(2 * y + 1, height - 1);
    for (int x = 0; x < level.width; ++x) {
      const int x0 = std::min(2 * x, width - 1);
      const int x1 = x == level.width - 1 ? width - 1 : std::min(2 * x + 1, width - 1);
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0, count = 0;
        for (int sy = y0; sy <= y1; ++sy) {
          for (int sx = x0; sx <= x1; ++sx) {
            sum += pixels[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
            ++count;
          }
        }
        // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives (7 + 2) / 4 = 2.
        level.pixels[(static_cast<std::size_t>(y) * level.width + x) * 4 + c] =
            static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> below(const Texture& texture) {
  std::vector<MipLevel> levels;
  // An empty picture, or a buffer shorter than its size claims, gives no levels, so half never
  // reads past the end.
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < static_cast<std::size_t>(texture.width) * texture.height * 4) {
    return levels;
  }
  const std::uint8_t* pixels = texture.pixels.data();
  int width = texture.width, height = texture.height;
  while (width > 1 || height > 1) {
    levels.push_back(half(pixels, width, height));
    // Taken afresh after each push_back, so the next pass reads the level just stored.
    pixels = levels.back().pixels.data();
    width = levels.back().width;
    height = levels.back().height;
  }
  return levels;
}

}  // namespace MipChain
