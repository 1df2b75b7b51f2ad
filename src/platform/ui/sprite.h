// A picture the UI draws: a region of a texture, its nine-slice borders and how many
// texture pixels it spends per layout unit. Art is made for the size it is shown at
// (pixelsPerUnit follows the window's scale), so icons and panel corners stay crisp.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/texture.h"

struct Sprite {
  std::shared_ptr<const Texture> texture;
  /// x, y, width, height of the picture inside `texture`, in texture pixels from the top left.
  glm::vec4 rect{0, 0, 0, 0};
  /// Nine-slice borders in texture pixels: left, bottom, right, top. All 0 for a plain picture.
  glm::vec4 border{0, 0, 0, 0};
  /// Texture pixels per layout unit: a border of 24 pixels at 2 per unit covers 12 units.
  float pixelsPerUnit = 1.0f;

  bool valid() const { return texture != nullptr && rect.z > 0 && rect.w > 0; }
  bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
  /// The whole of `texture` as one picture.
  static Sprite whole(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 1.0f) {
    Sprite sprite;
    if (texture != nullptr) sprite.rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite.texture = std::move(texture);
    sprite.pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }
};
