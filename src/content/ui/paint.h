// What a shape is filled with: one colour, or a linear or radial gradient through colour
// stops. Colours are straight (not premultiplied) RGBA in 0..1; gradients blend in
// premultiplied form so a fade to transparent never darkens.
#pragma once

#include <array>
#include <vector>

#include "content/ui/affine.h"

struct ColorStop {
  float at;  ///< 0..1 along the gradient
  glm::vec4 color;
};

class Paint {
 public:
  static Paint solid(const glm::vec4& color);
  /// From `from` (first stop) to `to` (last stop); beyond them the end colours continue.
  static Paint linear(const glm::vec2& from, const glm::vec2& to, const std::vector<ColorStop>& stops);
  /// Circles round `centre`: the first stop at the centre, the last at `radius`.
  static Paint radial(const glm::vec2& centre, float radius, const std::vector<ColorStop>& stops);
  /// Ellipses round `centre` with radii `rx`, `ry`.
  static Paint radial(const glm::vec2& centre, float rx, float ry, const std::vector<ColorStop>& stops);

  /// The same paint with every alpha scaled by `opacity`.
  Paint withOpacity(float opacity) const;

  /// Premultiplied colour at `point` given in the paint's own units.
  glm::vec4 premultipliedAt(const glm::vec2& point) const;
  /// Premultiplied colours of `count` points from `start`, `step` apart (a pixel row).
  void premultipliedRow(glm::vec2 start, const glm::vec2& step, int count, glm::vec4* out) const;
  bool isSolid() const { return _kind == Kind::Solid; }
  const glm::vec4& premultipliedSolid() const { return _solid; }

 private:
  enum class Kind { Solid, Linear, Radial };
  static constexpr int LUT_SIZE = 256;
  void buildTable(const std::vector<ColorStop>& stops);
  /// The gradient's colour at parameter `t` (clamped to 0..1).
  glm::vec4 lookup(float t) const;

  Kind _kind = Kind::Solid;
  glm::vec4 _solid{0, 0, 0, 0};
  glm::vec2 _origin{0, 0};
  glm::vec2 _axis{1, 0};        // linear: direction divided by its squared length
  glm::vec2 _inverseRadii{1, 1};  // radial
  std::array<glm::vec4, LUT_SIZE> _table{};
};
