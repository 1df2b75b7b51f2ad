// An outline to fill or stroke: contours of lines, quadratic and cubic Béziers and arcs,
// plus the rounded shapes the menus are made of. Arcs are kept as cubic Béziers so that a
// transformed path stays exact; flattening to polygons happens in pixel space at draw time.
#pragma once

#include <vector>

#include "content/ui/affine.h"

/// One contour of a flattened path. Fills treat every contour as closed; strokes leave an
/// open contour's ends open.
struct Polyline {
  std::vector<glm::vec2> points;
  bool closed = false;
};

class Path {
 public:
  Path& moveTo(const glm::vec2& p);
  Path& lineTo(const glm::vec2& p);
  Path& quadTo(const glm::vec2& control, const glm::vec2& end);
  Path& cubicTo(const glm::vec2& control1, const glm::vec2& control2, const glm::vec2& end);
  /// An arc of the circle (`centre`, `radius`) from `startDegrees` to `endDegrees` (0 points
  /// right, 90 down; a larger end goes clockwise on screen). Joins the open contour with a
  /// line, or starts a contour when there is none.
  Path& arc(const glm::vec2& centre, float radius, float startDegrees, float endDegrees);
  /// Elliptical arc with radii `rx`, `ry`.
  Path& ellipseArc(const glm::vec2& centre, float rx, float ry, float startDegrees, float endDegrees);
  /// Ends the contour (every contour is filled as closed; this only starts a fresh one).
  Path& close();

  Path& addCircle(const glm::vec2& centre, float radius);
  Path& addEllipse(const glm::vec2& centre, float rx, float ry);
  Path& addRect(const glm::vec2& min, const glm::vec2& size);
  /// Corner radii clockwise from the top left; each is limited to half the shorter side.
  Path& addRoundedRect(const glm::vec2& min, const glm::vec2& size, float topLeft, float topRight,
                       float bottomRight, float bottomLeft);
  Path& addRoundedRect(const glm::vec2& min, const glm::vec2& size, float radius) {
    return addRoundedRect(min, size, radius, radius, radius, radius);
  }
  Path& addPolygon(const std::vector<glm::vec2>& points);
  /// Every contour of `other` (a union under the non-zero rule when both wind alike).
  Path& add(const Path& other);

  Path transformed(const Affine& transform) const;
  bool empty() const { return _verbs.empty(); }

  /// Polygons that stay within `tolerance` of the curves (same units as the points).
  std::vector<Polyline> flatten(float tolerance) const;

 private:
  enum class Verb { Move, Line, Quad, Cubic, Close };
  std::vector<Verb> _verbs;
  std::vector<glm::vec2> _points;
  bool _open = false;
  glm::vec2 _current{0, 0};
};
