// The smaller copies of a picture that a mipmapped texture samples at a distance, made
// on the CPU by averaging each 2 x 2 block. Uploading them ready-made spares the software
// rasterizer its own mipmap pass, which on first use compiles blit shaders and costs the
// first frame more than the whole scene's drawing.
#pragma once

#include <cstdint>
#include <vector>

struct Texture;

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  ///< RGBA rows from the top
};

namespace MipChain {

/// Levels 1 .. down to 1 x 1 (level 0 is the texture itself). An odd side keeps its last
/// row or column in the average, so no pixel of the picture is dropped.
std::vector<MipLevel> below(const Texture& texture);

}  // namespace MipChain
