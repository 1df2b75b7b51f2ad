// A picture drawn from vector shapes: fills, strokes, soft shadows and clips composed
// source-over, smooth-edged at any scale. Drawing calls take layout units; the current
// transform (usually a scale of pixels per unit) maps them onto pixels, y down.
//
//   VectorCanvas canvas(96, 96);
//   canvas.setTransform(Affine::scale(0.96f));          // draw in a 100-unit box
//   canvas.fill(Path().addCircle({50, 50}, 40), Paint::solid({1, 1, 1, 1}));
//   Texture texture = canvas.toTexture();
#pragma once

#include <optional>
#include <vector>

#include "content/ui/coverage_mask.h"
#include "content/ui/paint.h"
#include "content/ui/path.h"
#include "content/ui/scanline_rasterizer.h"
#include "content/ui/stroker.h"
#include "platform/render/texture.h"

/// How a shape meets what is already drawn.
enum class Blend {
  Over,   ///< painted on top (source-over)
  Erase,  ///< rubs out by the paint's alpha (destination-out): holes in glyphs
};

class VectorCanvas {
 public:
  VectorCanvas(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }

  void setTransform(const Affine& transform) { _state.transform = transform; }
  const Affine& transform() const { return _state.transform; }
  /// Applies `local` before the current transform (a child space inside the current one).
  void concat(const Affine& local) { _state.transform = _state.transform * local; }
  void setBlend(Blend blend) { _state.blend = blend; }
  /// Keeps the transform, clip and blend until the matching restore.
  void save() { _saved.push_back(_state); }
  void restore();

  void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
  /// Draws `path`'s lines with a pen `width` units wide.
  void stroke(const Path& path, float width, const Paint& paint, LineCap cap = LineCap::Round);
  /// The shape's silhouette blurred by `blur` units and moved by `offset` units, in `color`.
  void shadow(const Path& path, float blur, const glm::vec2& offset, const glm::vec4& color,
              FillRule rule = FillRule::NonZero);
  /// Rubs out what lies under the shape (its alpha scaled by 1 - `amount`).
  void erase(const Path& path, float amount = 1.0f, FillRule rule = FillRule::NonZero);
  /// Later drawing stays inside `path` (and inside any clip already set).
  void clip(const Path& path, FillRule rule = FillRule::NonZero);

  /// Straight-alpha colour of a pixel.
  glm::vec4 pixel(int x, int y) const;
  /// The picture as a UI texture: straight alpha, clamped, no mipmaps.
  Texture toTexture() const;
  /// Writes the picture into `target` with its top left at (x, y).
  void copyInto(Texture& target, int x, int y) const;

 private:
  struct State {
    Affine transform;
    std::optional<CoverageMask> clip;
    Blend blend = Blend::Over;
  };
  static constexpr float TOLERANCE = 0.2f;  // pixels a flattened curve may stray

  CoverageMask coverage(const Path& path, FillRule rule, const PixelBox& bounds) const;
  void composite(CoverageMask& mask, const Paint& paint);
  PixelBox bounds() const { return {0, 0, _width, _height}; }
  glm::vec4 edgeColour(int x, int y) const;

  int _width;
  int _height;
  std::vector<glm::vec4> _pixels;  // premultiplied RGBA, rows from the top
  State _state;
  std::vector<State> _saved;
  std::vector<glm::vec4> _row;  // paint colours of the row being composited
};
