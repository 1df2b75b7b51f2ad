/*
 * Paints pictures onto a page of float colours and hands the page out as 8-bit pixels. For a
 * sprite, each page pixel's centre is mapped back into the picture, sampled, tinted and blended
 * over what is there; a plain texture goes pixel for pixel through the same blend. Colours stay
 * multiplied by their alpha until the final conversion. Later drawing covers earlier, so the order
 * of calls matters, and cropping belongs after the drawing.
 */
#include "sheet_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

/// Where a sheet position `d` (0..length) along one axis of a sliced picture falls in the
/// picture (0..source): the borders keep their size, the middle stretches. Borders that do
/// not fit the length shrink together, as the UI does.
float sliceAxis(float d, float length, float source, float before, float after) {
  // Borders of 20 and 40 on a length of 30 get a fit of 0.5 and show as 10 and 20; position 5 then
  // reads the picture at 10.
  const float fit = (before + after) > length ? length / (before + after) : 1.0f;
  const float shownBefore = before * fit, shownAfter = after * fit;
  if (d < shownBefore) return d / fit;
  if (d > length - shownAfter) return source - (length - d) / fit;
  const float middle = length - shownBefore - shownAfter;
  if (middle <= 0.0f) return before;
  // With length 100, source 50 and borders of 10, position 50 gives 10 + 40 / 80 * 30 = 25, the
  // middle of the picture.
  return before + (d - shownBefore) / middle * (source - before - after);
}

}  // namespace

// The background is stored as given, so it has to be premultiplied already, as an opaque colour
// is.
SheetCanvas::SheetCanvas(int width, int height, const glm::vec4& background)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, background) {}

glm::vec4 SheetCanvas::sample(const Texture& texture, float x, float y) const {
  x = std::clamp(x, 0.0f, static_cast<float>(texture.width - 1));
  y = std::clamp(y, 0.0f, static_cast<float>(texture.height - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, texture.width - 1), y1 = std::min(y0 + 1, texture.height - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // Texels are multiplied by alpha before mixing, so the hidden colour of transparent ones does
  // not tint the edges.
  auto premultiplied = [&](int px, int py) {
    const glm::vec4 c = texture.get(px, py);
    return glm::vec4(glm::vec3(c) * c.a, c.a);
  };
  return glm::mix(glm::mix(premultiplied(x0, y0), premultiplied(x1, y0), fx),
                  glm::mix(premultiplied(x0, y1), premultiplied(x1, y1), fx), fy);
}

void SheetCanvas::blend(int x, int y, const glm::vec4& source) {
  // Clipping here lets the drawing loops run past the page.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  glm::vec4& out = _pixels[static_cast<std::size_t>(y) * _width + x];
  out = source + out * (1.0f - source.a);
}

void SheetCanvas::drawSprite(const Sprite& sprite, const glm::vec4& rect, const glm::vec4& tint) {
  if (!sprite.valid() || rect.z <= 0.0f || rect.w <= 0.0f) return;
  const Texture& texture = *sprite.texture;
  const glm::vec4 premultipliedTint(glm::vec3(tint) * tint.a, tint.a);
  // The range is rounded outwards and the centre tests below trim it: x 10.6 with width 3 visits
  // 10 to 13 and skips 10, whose centre lies left of the rectangle.
  const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.z)), y1 = static_cast<int>(std::ceil(rect.y + rect.w));
  for (int y = y0; y < y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - rect.y;
    if (dy < 0.0f || dy > rect.w) continue;
    // Rows run downwards and borders are stored left, bottom, right, top, so the top one (w) comes
    // before the bottom one (y).
    const float sy = sprite.sliced() ? sliceAxis(dy, rect.w, sprite.rect.w, sprite.border.w, sprite.border.y)
                                     : dy / rect.w * sprite.rect.w;
    for (int x = x0; x < x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - rect.x;
      if (dx < 0.0f || dx > rect.z) continue;
      const float sx = sprite.sliced() ? sliceAxis(dx, rect.z, sprite.rect.z, sprite.border.x, sprite.border.z)
                                       : dx / rect.z * sprite.rect.z;
      // Texel centres lie at half positions, so 0.5 is taken off to get an index: position 0.5
      // reads texel 0 alone.
      blend(x, y, sample(texture, sprite.rect.x + sx - 0.5f, sprite.rect.y + sy - 0.5f) * premultipliedTint);
    }
  }
}

void SheetCanvas::blit(const Texture& texture, int x, int y) {
  for (int ty = 0; ty < texture.height; ++ty) {
    for (int tx = 0; tx < texture.width; ++tx) {
      const glm::vec4 c = texture.get(tx, ty);
      blend(x + tx, y + ty, glm::vec4(glm::vec3(c) * c.a, c.a));
    }
  }
}

void SheetCanvas::cropHeight(int height) {
  // The page can only shrink, and to no less than one row.
  _height = std::clamp(height, 1, _height);
  _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

std::vector<std::uint8_t> SheetCanvas::rgba() const {
  std::vector<std::uint8_t> bytes(_pixels.size() * 4);
  for (std::size_t i = 0; i < _pixels.size(); ++i) {
    const glm::vec4& p = _pixels[i];
    // Undoes the premultiplying; zero alpha is set apart to avoid dividing by it.
    const glm::vec4 straight = p.a > 0.0f ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.0f);
    for (int c = 0; c < 4; ++c) {
      bytes[i * 4 + c] = static_cast<std::uint8_t>(std::clamp(straight[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return bytes;
}
