// Turns the canvas's elements into the frame's UI draw list: quads in window pixels with
// their pictures looked up in the atlas, the current clip rectangle and group alpha.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/render/ui_draw_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

class UiAtlas;

/// The clip, alpha and tint in force while the painter walks the tree, one level per
/// nested element. A painter is made every frame, so the levels live in place instead of
/// on the heap; trees nest far less than DEPTH deep, and deeper levels share the last one.
template <typename T>
class PaintStack {
 public:
  static constexpr std::size_t DEPTH = 64;
  explicit PaintStack(const T& base) { _items[0] = base; }
  void push(const T& value) {
    if (_size < DEPTH) _items[_size] = value;
    ++_size;
  }
  void pop() {
    if (_size > 1) --_size;
  }
  const T& back() const { return _items[std::min(_size, DEPTH) - 1]; }
  std::size_t size() const { return _size; }

 private:
  std::array<T, DEPTH> _items{};
  std::size_t _size = 1;
};

class UiPainter {
 public:
  /// `canvasHeight` in canvas units; `pixelsPerUnit` window pixels per canvas unit.
  UiPainter(UiDrawList& list, UiAtlas* atlas, float canvasHeight, float pixelsPerUnit);

  float pixelsPerUnit() const { return _pixelsPerUnit; }
  /// A canvas point (origin bottom left, y up) as window pixels (origin top left).
  Vector2 toPixels(Vector2 canvas) const { return {canvas.x * _pixelsPerUnit, (_canvasHeight - canvas.y) * _pixelsPerUnit}; }

  // ---- State kept while walking the tree ----
  void pushClip(const UiRect& canvasRect);
  void popClip();
  void pushAlpha(float alpha) { _alpha.push(_alpha.back() * alpha); }
  void popAlpha() { _alpha.pop(); }
  float alpha() const { return _alpha.back(); }
  /// A colour that multiplies everything drawn until popped (a pressed button and its label).
  void pushTint(const glm::vec4& tint) { _tint.push(_tint.back() * tint); }
  void popTint() { _tint.pop(); }
  /// The clip rectangle in canvas units; nothing is clipped while it is unbounded.
  bool clipped() const { return _clipCanvas.size() > 1; }
  const UiRect& clipRect() const { return _clipCanvas.back(); }

  // ---- Drawing ----
  /// A solid rectangle.
  void fill(const UiRect& rect, const glm::vec4& color);
  /// A frame of `width` canvas units just outside `rect` (the focused button's ring).
  void ring(const UiRect& rect, const glm::vec4& color, float width);
  /// A plain picture stretched over `rect` (canvas units), part `uv` of its rectangle.
  void sprite(const Sprite& sprite, const UiRect& rect, const glm::vec4& color, glm::vec4 uv = {0, 0, 1, 1});
  /// A nine-slice picture: corners at their own size (scaled by `borderScale`).
  void sliced(const Sprite& sprite, const UiRect& rect, const glm::vec4& color, float borderScale);
  /// A picture (or a solid colour when `sprite` is invalid) filled around a centre point
  /// from `startAngle` (degrees, 0 up, clockwise) over `sweep` degrees.
  void radial(const Sprite& sprite, const UiRect& rect, const glm::vec4& color, float startAngle, float sweep);
  /// A text picture with its top-left corner at window pixels (x, y), with its shadow and,
  /// when `outline` is given, that picture (the text grown by `outlineRadius` pixels) under it.
  void textQuads(const std::shared_ptr<const Texture>& texture, float x, float y, const glm::vec4& color,
                 const std::shared_ptr<const Texture>& outline, float outlineRadius, const glm::vec4& outlineColor,
                 Vector2 shadow, const glm::vec4& shadowColor);

 private:
  /// Chooses the texture for the next quads: its atlas page when it went in, returning
  /// the uv rectangle of the whole picture there.
  glm::vec4 bind(const std::shared_ptr<const Texture>& texture);
  void pixelQuad(float x0, float y0, float x1, float y1, glm::vec4 uv, const glm::vec4& color);
  glm::vec4 pixelClip() const;

  UiDrawList& _list;
  UiAtlas* _atlas;
  float _canvasHeight;
  float _pixelsPerUnit;
  std::shared_ptr<const Texture> _white;
  PaintStack<UiRect> _clipCanvas{UiRect{-1e9f, -1e9f, 2e9f, 2e9f}};  // unbounded at the root
  PaintStack<float> _alpha{1.0f};
  PaintStack<glm::vec4> _tint{glm::vec4(1.0f)};
};
