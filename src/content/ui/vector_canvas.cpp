/*
 * Composes vector shapes into a buffer of premultiplied float pixels and converts it to a
 * straight-alpha texture at the end. Fills, strokes, shadows and erasures each become a coverage
 * mask in pixel space, which composite() limits by the clip and blends with the paint. Transform,
 * clip and blend mode live in one state that save() and restore() stack, so each drawing call
 * depends on what was set before it.
 */
#include "content/ui/vector_canvas.h"

#include <algorithm>
#include <cmath>

// A size below 1 becomes 1, so the buffer is never empty. It is sized from _width and _height,
// which must stay declared before _pixels.
VectorCanvas::VectorCanvas(int width, int height)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(static_cast<std::size_t>(_width) * _height, glm::vec4(0.0f)) {}

// A restore without a matching save leaves the state as it is.
void VectorCanvas::restore() {
  if (_saved.empty()) return;
  _state = std::move(_saved.back());
  _saved.pop_back();
}

// The path is transformed before it is flattened, so TOLERANCE counts in pixels and curves stay
// equally smooth at every scale.
CoverageMask VectorCanvas::coverage(const Path& path, FillRule rule, const PixelBox& bounds) const {
  return ScanlineRasterizer::rasterize(path.transformed(_state.transform).flatten(TOLERANCE), rule, bounds);
}

// Changes the caller's mask by multiplying the clip into it, so a mask serves for one call.
void VectorCanvas::composite(CoverageMask& mask, const Paint& paint) {
  if (_state.clip) mask.multiply(*_state.clip);
  const PixelBox box = mask.box().intersect(bounds());
  if (box.empty()) return;
  const Affine toPaint = _state.transform.inverse();
  const glm::vec2 step(toPaint.a, toPaint.b);  // one pixel to the right, in the paint's units
  const bool erasing = _state.blend == Blend::Erase;
  _row.resize(static_cast<std::size_t>(box.width));
  for (int y = box.y; y < box.y + box.height; ++y) {
    // A shadow's mask may begin left of the canvas: with the mask at x = -5 and the box at 0, the
    // row is read from its sixth value.
    const float* cover = mask.row(y) + (box.x - mask.box().x);
    // Only the covered span of the row needs its paint worked out.
    int first = 0, last = box.width;
    while (first < last && cover[first] <= 0.0f) ++first;
    while (last > first && cover[last - 1] <= 0.0f) --last;
    if (first == last) continue;
    // Paint is sampled at pixel centres, hence the halves, and mapped back to layout units so that
    // gradients follow the art's transform.
    const glm::vec2 start = toPaint.apply({static_cast<float>(box.x + first) + 0.5f, static_cast<float>(y) + 0.5f});
    paint.premultipliedRow(start, step, last - first, _row.data());
    glm::vec4* out = &_pixels[static_cast<std::size_t>(y) * _width + box.x];
    for (int x = first; x < last; ++x) {
      const float c = cover[x];
      if (c <= 0.0f) continue;
      const glm::vec4 source = _row[static_cast<std::size_t>(x - first)] * std::min(c, 1.0f);
      // Both forms scale colour and alpha together, which keeps the pixel premultiplied. White at
      // half coverage over opaque black gives 0.5 + 0 x 0.5 = 0.5 grey with alpha 0.5 + 1 x 0.5 =
      // 1.
      out[x] = erasing ? out[x] * (1.0f - source.a) : source + out[x] * (1.0f - source.a);
    }
  }
}

void VectorCanvas::fill(const Path& path, const Paint& paint, FillRule rule) {
  CoverageMask mask = coverage(path, rule, bounds());
  composite(mask, paint);
}

void VectorCanvas::stroke(const Path& path, float width, const Paint& paint, LineCap cap) {
  const std::vector<Polyline> lines = path.transformed(_state.transform).flatten(TOLERANCE);
  const float pixels = width * _state.transform.scaleFactor();
  // All pieces go into a single mask, so translucent paint does not darken where they overlap.
  CoverageMask mask =
      ScanlineRasterizer::rasterize(Stroker::outline(lines, pixels, cap, TOLERANCE), FillRule::NonZero, bounds());
  composite(mask, paint);
}

void VectorCanvas::shadow(const Path& path, float blur, const glm::vec2& offset, const glm::vec4& color,
                          FillRule rule) {
  const float scale = _state.transform.scaleFactor();
  const float radius = blur * scale;
  // The offset is applied in unit space before the transform, so it scales with the art.
  const Affine saved = _state.transform;
  _state.transform = _state.transform * Affine::translate(offset.x, offset.y);
  const int margin = static_cast<int>(std::ceil(radius * 1.5f)) + 2;
  // The mask reaches past the canvas so that a shape just outside still blurs into view: a blur of
  // 4 units at 2.5 pixels per unit is 10 pixels, with a margin of 15 + 2 = 17.
  CoverageMask mask = coverage(path, rule, bounds().grow(margin)).blurred(radius);
  _state.transform = saved;
  composite(mask, Paint::solid(color));
}

void VectorCanvas::erase(const Path& path, float amount, FillRule rule) {
  const Blend blend = _state.blend;
  _state.blend = Blend::Erase;
  fill(path, Paint::solid({1, 1, 1, std::clamp(amount, 0.0f, 1.0f)}), rule);
  _state.blend = blend;
}

// The mask is fixed in pixels at this moment, so later transforms do not move it. Clips can only
// narrow; widening one again takes a restore().
void VectorCanvas::clip(const Path& path, FillRule rule) {
  CoverageMask mask = coverage(path, rule, bounds());
  if (_state.clip) mask.multiply(*_state.clip);
  _state.clip = std::move(mask);
}

// Points outside the canvas read as clear, which edgeColour() relies on at the borders.
glm::vec4 VectorCanvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return glm::vec4(0.0f);
  const glm::vec4& p = _pixels[static_cast<std::size_t>(y) * _width + x];
  if (p.a <= 0.0f) return glm::vec4(0.0f);
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

glm::vec4 VectorCanvas::edgeColour(int x, int y) const {
  // Straight alpha is filtered colour and alpha apart: a clear pixel beside a white edge
  // must be white too, or the edge grows a dark fringe when the texture is magnified.
  const glm::vec4 own = pixel(x, y);
  if (own.a > 0.0f) return own;
  glm::vec4 sum(0.0f);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const glm::vec4 near = pixel(x + dx, y + dy);
      // Weighting by alpha lets solid neighbours count more: opaque white and half-clear red sum
      // to (1.5, 1, 1, 1.5), giving colour (1, 0.67, 0.67).
      sum += glm::vec4(glm::vec3(near) * near.a, near.a);
    }
  }
  if (sum.a <= 0.0f) return glm::vec4(0.0f);
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 0.0f};
}

Texture VectorCanvas::toTexture() const {
  Texture texture(_width, _height);
  texture.repeat = false;
  texture.mipmaps = false;
  copyInto(texture, 0, 0);
  return texture;
}

// Overwrites the target's pixels instead of blending with them, and skips whatever falls outside
// it.
void VectorCanvas::copyInto(Texture& target, int x0, int y0) const {
  for (int y = 0; y < _height; ++y) {
    const int ty = y0 + y;
    if (ty < 0 || ty >= target.height) continue;
    for (int x = 0; x < _width; ++x) {
      const int tx = x0 + x;
      if (tx < 0 || tx >= target.width) continue;
      const glm::vec4 p = edgeColour(x, y);
      std::uint8_t* out = &target.pixels[(static_cast<std::size_t>(ty) * target.width + tx) * 4];
      for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(std::clamp(p[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
}
