/*
 * Turns colours and gradient stops into premultiplied colours ready for blending. The factories
 * store the geometry and, for gradients, have buildTable sample the stops into a fixed table. A
 * query then maps a point to a parameter t and reads the table through lookup, so its cost does
 * not depend on the number of stops.
 */
#include "content/ui/paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamps alpha to 0..1 but leaves red, green and blue unclamped.
glm::vec4 premultiply(const glm::vec4& c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {c.r * a, c.g * a, c.b * a, a};
}

}  // namespace

Paint Paint::solid(const glm::vec4& color) {
  Paint paint;
  paint._solid = premultiply(color);
  return paint;
}

Paint Paint::linear(const glm::vec2& from, const glm::vec2& to, const std::vector<ColorStop>& stops) {
  Paint paint;
  paint._kind = Kind::Linear;
  paint._origin = from;
  const glm::vec2 direction = to - from;
  const float lengthSquared = std::max(glm::dot(direction, direction), 1e-12f);
  // Dividing by the squared length makes dot(p - from, _axis) run from 0 at `from` to 1 at `to`.
  // From (0, 6) to (0, 94) the axis is (0, 1/88), so y = 50 gives 44/88 = 0.5. If both ends
  // coincide the axis is zero and the first colour fills everything.
  paint._axis = direction / lengthSquared;
  paint.buildTable(stops);
  return paint;
}

Paint Paint::radial(const glm::vec2& centre, float radius, const std::vector<ColorStop>& stops) {
  return radial(centre, radius, radius, stops);
}

Paint Paint::radial(const glm::vec2& centre, float rx, float ry, const std::vector<ColorStop>& stops) {
  Paint paint;
  paint._kind = Kind::Radial;
  paint._origin = centre;
  paint._inverseRadii = {1.0f / std::max(rx, 1e-6f), 1.0f / std::max(ry, 1e-6f)};
  paint.buildTable(stops);
  return paint;
}

void Paint::buildTable(const std::vector<ColorStop>& stops) {
  if (stops.empty()) {
    _table.fill(glm::vec4(0.0f));
    return;
  }
  for (int i = 0; i < LUT_SIZE; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(LUT_SIZE - 1);
    // Finds the first stop at or after t, so stops must be in ascending order. With stops at 0,
    // 0.5 and 1, entry 64 has t = 0.251 and mixes the first two at k = 0.502. Two stops at the
    // same position give a hard edge.
    auto upper = std::find_if(stops.begin(), stops.end(), [&](const ColorStop& s) { return s.at >= t; });
    if (upper == stops.begin()) {
      _table[static_cast<std::size_t>(i)] = premultiply(stops.front().color);
    } else if (upper == stops.end()) {
      _table[static_cast<std::size_t>(i)] = premultiply(stops.back().color);
    } else {
      const ColorStop& lower = *(upper - 1);
      const float span = std::max(upper->at - lower.at, 1e-6f);
      const float k = (t - lower.at) / span;
      _table[static_cast<std::size_t>(i)] = glm::mix(premultiply(lower.color), premultiply(upper->color), k);
    }
  }
  // Gives premultipliedSolid() a defined value for a gradient too: its first table entry.
  _solid = _table[0];
}

Paint Paint::withOpacity(float opacity) const {
  Paint paint = *this;
  // Colour is already multiplied by alpha, so all four channels must scale together.
  paint._solid *= opacity;
  for (glm::vec4& c : paint._table) c *= opacity;
  return paint;
}

void Paint::premultipliedRow(glm::vec2 start, const glm::vec2& step, int count, glm::vec4* out) const {
  switch (_kind) {
    case Kind::Solid:
      std::fill_n(out, count, _solid);
      return;
    case Kind::Linear: {
      // Along a row the gradient's parameter grows by the same amount every pixel.
      float t = glm::dot(start - _origin, _axis);
      const float dt = glm::dot(step, _axis);
      for (int i = 0; i < count; ++i, t += dt) out[i] = lookup(t);
      return;
    }
    case Kind::Radial:
      // Distance does not grow evenly along a row, so it is measured anew for each point; `out`
      // needs room for `count` colours.
      for (int i = 0; i < count; ++i, start += step) out[i] = lookup(glm::length((start - _origin) * _inverseRadii));
      return;
  }
}

glm::vec4 Paint::premultipliedAt(const glm::vec2& point) const {
  switch (_kind) {
    case Kind::Solid:
      return _solid;
    case Kind::Linear:
      return lookup(glm::dot(point - _origin, _axis));
    case Kind::Radial:
      return lookup(glm::length((point - _origin) * _inverseRadii));
  }
  return _solid;
}

glm::vec4 Paint::lookup(float t) const {
  const float index = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(LUT_SIZE - 1);
  // Between two table entries linearly, so a long gradient shows no bands.
  const int i = std::min(static_cast<int>(index), LUT_SIZE - 2);
  const float k = index - static_cast<float>(i);
  const glm::vec4& a = _table[static_cast<std::size_t>(i)];
  return a + (_table[static_cast<std::size_t>(i) + 1] - a) * k;
}
