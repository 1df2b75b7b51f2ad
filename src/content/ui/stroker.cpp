/*
 * Turns flattened lines into closed polygons that together cover the stroke: a quad per segment, a
 * filler at corners and discs at round ends. The pieces overlap freely and `addPiece` gives them
 * one winding, so the result has to be filled with the non-zero rule; even-odd would cut holes at
 * the overlaps.
 */
#include "content/ui/stroker.h"

#include <algorithm>
#include <cmath>

namespace {

float signedArea(const std::vector<glm::vec2>& points) {
  float area = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2& a = points[i];
    const glm::vec2& b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return 0.5f * area;
}

glm::vec2 normalOf(const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  // Coincident points have no direction. The zero normal collapses their quad to no area, and
  // `addPiece` drops it.
  if (length < 1e-9f) return {0, 0};
  return {-d.y / length, d.x / length};
}

}  // namespace

void Stroker::addPiece(std::vector<Polyline>& out, std::vector<glm::vec2> points) {
  const float area = signedArea(points);
  if (std::fabs(area) < 1e-9f) return;
  if (area < 0.0f) std::reverse(points.begin(), points.end());
  out.push_back({std::move(points), true});
}

void Stroker::addDisc(std::vector<Polyline>& out, const glm::vec2& centre, float radius, float tolerance) {
  // The widest step whose chord strays from the circle by no more than the tolerance. Radius 5 and
  // tolerance 0.1 give 2 * acos(0.98), about 0.40 radians, so 16 corners; the limits of 8 and 256
  // apply after that.
  const float step = 2.0f * std::acos(std::clamp(1.0f - tolerance / std::max(radius, 1e-3f), -1.0f, 1.0f));
  const int n = std::clamp(static_cast<int>(std::ceil(glm::two_pi<float>() / std::max(step, 1e-3f))), 8, 256);
  std::vector<glm::vec2> points;
  points.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  addPiece(out, std::move(points));
}

std::vector<Polyline> Stroker::outline(const std::vector<Polyline>& lines, float width, LineCap cap,
                                       float tolerance) {
  std::vector<Polyline> out;
  const float half = 0.5f * width;
  if (half <= 0.0f) return out;
  for (const Polyline& line : lines) {
    const std::vector<glm::vec2>& p = line.points;
    const std::size_t count = p.size();
    const std::size_t segments = line.closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      const glm::vec2& a = p[i];
      const glm::vec2& b = p[(i + 1) % count];
      const glm::vec2 n = normalOf(a, b) * half;
      addPiece(out, {a + n, b + n, b - n, a - n});
    }
    // Corners: where the outer sides of two quads part, fill the gap. A slight turn leaves a
    // thin wedge a triangle closes; a sharp one gets a disc, so corners come out round.
    const std::size_t firstCorner = line.closed ? 0 : 1;
    const std::size_t lastCorner = line.closed ? count : count - 1;
    // An open line skips its two ends, which are left to the caps; a closed one wraps round.
    // Adding `count` before subtracting keeps the unsigned index from going below zero.
    for (std::size_t i = firstCorner; i < lastCorner; ++i) {
      const glm::vec2& before = p[(i + count - 1) % count];
      const glm::vec2& at = p[i];
      const glm::vec2& after = p[(i + 1) % count];
      const glm::vec2 n0 = normalOf(before, at), n1 = normalOf(at, after);
      const float turn = std::acos(std::clamp(glm::dot(n0, n1), -1.0f, 1.0f));
      // The turn times the half width is the length of the gap along the outer edge. With half
      // width 5 and tolerance 0.1, turns under 0.08 radians, about 4.6 degrees, get triangles.
      if (turn * half < tolerance * 4.0f) {
        // Both sides: the inner wedge lies under the quads anyway.
        addPiece(out, {at, at + n0 * half, at + n1 * half});
        addPiece(out, {at, at - n0 * half, at - n1 * half});
      } else {
        addDisc(out, at, half, tolerance);
      }
    }
    // An open line of a single point has no segments or corners, so with round caps these discs
    // alone draw it as a dot.
    if (!line.closed && cap == LineCap::Round) {
      addDisc(out, p.front(), half, tolerance);
      addDisc(out, p.back(), half, tolerance);
    }
  }
  return out;
}
