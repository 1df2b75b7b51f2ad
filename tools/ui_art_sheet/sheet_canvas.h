// The contact sheet's page: an opaque picture that UI sprites are drawn onto the way the
// UI draws them (stretched, nine-sliced, tinted, blended over), filtered bilinearly.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/sprite.h"

class SheetCanvas {
 public:
  SheetCanvas(int width, int height, const glm::vec4& background);

  int width() const { return _width; }
  int height() const { return _height; }

  /// Draws `sprite` into `rect` (x, y, width, height in sheet pixels), its colour times
  /// `tint`. A sliced sprite keeps its borders at their own pixel size.
  void drawSprite(const Sprite& sprite, const glm::vec4& rect, const glm::vec4& tint = {1, 1, 1, 1});
  /// Draws a whole texture at its own size with its top left at (x, y).
  void blit(const Texture& texture, int x, int y);
  /// Keeps only the first `height` rows.
  void cropHeight(int height);
  /// 8-bit RGBA rows from the top.
  std::vector<std::uint8_t> rgba() const;

 private:
  glm::vec4 sample(const Texture& texture, float x, float y) const;
  void blend(int x, int y, const glm::vec4& premultiplied);

  int _width;
  int _height;
  std::vector<glm::vec4> _pixels;  // premultiplied
};
