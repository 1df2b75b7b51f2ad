/*
 * Decides whether a UI draw list opens with one opaque, axis-aligned quad that holds the window.
 * find() tests the first command's indices, then its corners, and asks the `opaque` callback only
 * once the geometry has passed. A failed test returns a default Cover, whose zero indices mean
 * that nothing is hidden. isOpaque() is separate: it scans the alpha bytes of a picture in memory.
 */
#include "platform/render/ui_cover.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace UiCover {

namespace {

// The order UiDrawList::quad gives a quad's indices: two triangles on the diagonal 0-2.
constexpr std::array<std::uint32_t, 6> QUAD_ORDER{0, 1, 2, 0, 2, 3};
constexpr std::uint32_t OPAQUE_ALPHA = 0xFFu << 24;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

}  // namespace

bool isOpaque(const Texture& texture) {
  const std::vector<std::uint8_t>& pixels = texture.pixels;
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
    if (pixels[alpha] != 255) return false;
  }
  // A texture without pixels has nothing to hide behind it with, so it counts as not opaque.
  return !pixels.empty();
}

Cover find(const UiDrawList& list, int width, int height,
           const std::function<bool(const std::shared_ptr<const Texture>&)>& opaque) {
  const auto count = static_cast<std::uint32_t>(QUAD_ORDER.size());
  if (list.commands.empty() || width <= 0 || height <= 0) return {};
  // Only the first six indices matter; a command holding two quads (indexCount 12) still yields a
  // cover of 6.
  const UiDrawCommand& first = list.commands.front();
  // A clipped command may leave parts of the window uncovered.
  if (first.clip.z > 0 || first.indexCount < count || first.firstIndex + count > list.indices.size()) return {};
  const std::uint32_t base = list.indices[first.firstIndex];
  if (base + 4 > list.vertices.size()) return {};
  for (std::uint32_t i = 0; i < count; ++i) {
    // With base 8 the indices must read 8, 9, 10, 8, 10, 11; this is what lets the code below
    // treat four consecutive vertices as the corners.
    if (list.indices[first.firstIndex + i] != base + QUAD_ORDER[i]) return {};
  }
  const UiVertex* corners = &list.vertices[base];
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (int i = 0; i < 4; ++i) {
    if ((corners[i].color & OPAQUE_ALPHA) != OPAQUE_ALPHA) return {};
    left = std::min(left, corners[i].x);
    right = std::max(right, corners[i].x);
    top = std::min(top, corners[i].y);
    bottom = std::max(bottom, corners[i].y);
  }
  // Each vertex on its own corner of one axis-aligned rectangle, 0 and 2 opposite, so
  // the two triangles fill it; and the rectangle holds the window.
  int seen = 0;
  std::array<int, 4> corner{};
  for (int i = 0; i < 4; ++i) {
    const UiVertex& v = corners[i];
    if ((v.x != left && v.x != right) || (v.y != top && v.y != bottom)) return {};
    // Bit 0 is right and bit 1 is bottom, so UiDrawList::quad gives 0, 1, 3, 2. A rectangle
    // without width sets bit 0 on all four corners, and `seen` then misses two values.
    corner[static_cast<std::size_t>(i)] = (v.x == right ? 1 : 0) | (v.y == bottom ? 2 : 0);
    seen |= 1 << corner[static_cast<std::size_t>(i)];
  }
  if (seen != 0b1111 || (corner[0] ^ corner[2]) != 3) return {};
  // Overhang is accepted: -10,-10 to 1290,730 covers a 1280x720 window, but `whole` is then false.
  if (left > 0 || top > 0 || right < static_cast<float>(width) || bottom < static_cast<float>(height)) return {};
  if (!opaque(first.texture)) return {};
  Cover cover{count, left == 0 && top == 0 && right == static_cast<float>(width) && bottom == static_cast<float>(height)};
  for (int i = 0; i < 4; ++i) {
    const UiVertex& v = corners[i];
    // A tinted, cropped or mirrored picture still covers the window; it only loses `whole`.
    const float u = v.x == right ? 1.0f : 0.0f, t = v.y == bottom ? 1.0f : 0.0f;
    if (v.color != WHITE || v.u != u || v.v != t) cover.whole = false;
  }
  return cover;
}

}  // namespace UiCover
