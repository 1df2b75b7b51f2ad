// A picture in memory, 8-bit RGBA rows from the top: procedural art and rendered text.
// Textures are immutable once shared; the GL renderer uploads each one on first use.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  ///< width * height * 4 bytes, RGBA
  /// Tiles when the coordinates leave 0..1 (wood boards) rather than clamping (text).
  bool repeat = true;
  /// Smooth at a distance (the lane seen at a grazing angle); text does without.
  bool mipmaps = true;
  /// Pictures that change after sharing (the UI's atlas pages) count their changes here;
  /// the GL renderer uploads again when it differs from what it uploaded. Rows dirtyTop
  /// to dirtyBottom (exclusive) hold every change made since revision `dirtySince`, so a
  /// renderer that has that revision uploads only them.
  std::uint64_t revision = 0;
  std::uint64_t dirtySince = 0;
  int dirtyTop = 0;
  int dirtyBottom = 0;
  /// Made all zero and changed only in its dirty rows since (dirtySince 0): a renderer
  /// that has never seen it uploads those rows alone, not the whole picture.
  bool startsBlank = false;

  Texture() = default;
  Texture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 255) {}

  void set(int x, int y, const glm::vec4& rgba) {
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(glm::clamp(rgba[c], 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  glm::vec4 get(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  }
};
