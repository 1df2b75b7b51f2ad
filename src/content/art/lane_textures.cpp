// Procedural maple boards.
#include "content/art/lane_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content/art/cached_texture.h"
#include "content/art/noise.h"
#include "content_version/wood.h"

namespace LaneTextures {

namespace {

std::shared_ptr<Texture> drawWood(const glm::vec3& tone, int seed, int boards) {
  constexpr int W = 512, H = 512;
  auto texture = std::make_shared<Texture>(W, H);
  const float boardWidth = static_cast<float>(W) / static_cast<float>(boards);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const int board = static_cast<int>(static_cast<float>(x) / boardWidth);
      const float inBoard = static_cast<float>(x) / boardWidth - static_cast<float>(board);
      // Each board has its own shade and its own grain line pattern; the grain tiles
      // along the lane because the noise wraps at the texture's height.
      const float shade = 0.9f + 0.2f * Noise::hash(board, 0, 0, seed);
      const float v = static_cast<float>(y) / H;
      const float angle = v * 6.2831853f;
      const Vector3 around(std::cos(angle) * 2.0f, std::sin(angle) * 2.0f, static_cast<float>(board) * 3.7f);
      const float warp = Noise::fbm3(around + Vector3(inBoard * 2.0f, 0, 0), 4, seed + 7);
      const float grain = 0.5f + 0.5f * std::sin((inBoard * 7.0f + warp * 9.0f) * 3.14159f);
      const float fleck = Noise::fbm3(Vector3(around.x * 8.0f, around.y * 8.0f, static_cast<float>(x) * 0.4f), 2, seed + 3);
      float light = shade * (0.86f + 0.1f * grain + 0.08f * (fleck - 0.5f));
      // Seams between boards.
      const float edge = std::min(inBoard, 1.0f - inBoard) * boardWidth;
      if (edge < 0.7f) light *= 0.78f;
      texture->set(x, y, glm::vec4(tone * light, 1.0f));
    }
  }
  return texture;
}

std::string woodKey(const glm::vec3& tone, int seed, int boards) {
  auto part = [](float value) { return std::to_string(std::lround(value * 10000.0f)); };
  return "wood-" + part(tone.r) + "-" + part(tone.g) + "-" + part(tone.b) + "-" + std::to_string(seed) + "-" +
         std::to_string(boards) + ".rgba";
}

}  // namespace

std::shared_ptr<const Texture> wood(const glm::vec3& tone, int seed, int boards) {
  // Drawing the grain takes tens of milliseconds per lane type: later start-ups read it back.
  return CachedTexture::get(woodKey(tone, seed, boards), WOOD_CONTENT_VERSION, [&] { return drawWood(tone, seed, boards); });
}

}  // namespace LaneTextures
