// A 2D affine transform for the UI art: drawing code works in layout units and the canvas
// maps them to texture pixels (y down, like texture rows).
#pragma once

#include <cmath>

#include "platform/core/math.h"

struct Affine {
  // x' = a x + c y + e,  y' = b x + d y + f
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  glm::vec2 apply(const glm::vec2& p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  /// This transform after `first`: (this * first)(p) == this(first(p)).
  Affine operator*(const Affine& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b, a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.e + c * first.f + e, b * first.e + d * first.f + f};
  }
  Affine inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * f - d * e) * inv, (b * e - a * f) * inv};
  }
  /// How much lengths grow on average (the square root of the area factor).
  float scaleFactor() const { return std::sqrt(std::fabs(a * d - b * c)); }

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine scale(float s) { return scale(s, s); }
  /// Rotation by `degrees` about `centre`; positive turns clockwise on screen (y is down).
  static Affine rotate(float degrees, const glm::vec2& centre = {0, 0}) {
    const float r = glm::radians(degrees);
    const float cs = std::cos(r), sn = std::sin(r);
    return translate(centre.x, centre.y) * Affine{cs, sn, -sn, cs, 0, 0} * translate(-centre.x, -centre.y);
  }
};
