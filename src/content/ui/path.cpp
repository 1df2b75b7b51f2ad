/*
 * Records outlines as a list of verbs plus a flat list of points, and turns them into polylines on
 * request. A move or line uses one point, a quadratic two, a cubic three and a close none, so both
 * lists must grow together and be read in step. Arcs, circles and rounded corners are stored as
 * cubics. _open tells whether a contour is running; the add methods close a running one before
 * starting their own. flatten walks the verbs and cuts curves into chords fine enough for the
 * given tolerance.
 */
#include "content/ui/path.h"

#include <algorithm>
#include <cmath>

Path& Path::moveTo(const glm::vec2& p) {
  _verbs.push_back(Verb::Move);
  _points.push_back(p);
  _open = true;
  _current = p;
  return *this;
}

Path& Path::lineTo(const glm::vec2& p) {
  // Without a running contour the point becomes a start and no line is drawn, whereas quadTo and
  // cubicTo start from _current. This keeps a Move at the head of each contour, which flatten
  // relies on.
  if (!_open) return moveTo(p);
  _verbs.push_back(Verb::Line);
  _points.push_back(p);
  _current = p;
  return *this;
}

Path& Path::quadTo(const glm::vec2& control, const glm::vec2& end) {
  if (!_open) moveTo(_current);
  _verbs.push_back(Verb::Quad);
  _points.push_back(control);
  _points.push_back(end);
  _current = end;
  return *this;
}

Path& Path::cubicTo(const glm::vec2& control1, const glm::vec2& control2, const glm::vec2& end) {
  if (!_open) moveTo(_current);
  _verbs.push_back(Verb::Cubic);
  _points.push_back(control1);
  _points.push_back(control2);
  _points.push_back(end);
  _current = end;
  return *this;
}

Path& Path::arc(const glm::vec2& centre, float radius, float startDegrees, float endDegrees) {
  return ellipseArc(centre, radius, radius, startDegrees, endDegrees);
}

Path& Path::ellipseArc(const glm::vec2& centre, float rx, float ry, float startDegrees, float endDegrees) {
  auto at = [&](float radians) { return centre + glm::vec2(rx * std::cos(radians), ry * std::sin(radians)); };
  const float start = glm::radians(startDegrees);
  const float sweep = glm::radians(endDegrees - startDegrees);
  // In a running contour the arc is joined by a straight line from the current point, which is how
  // addRoundedRect and the lock's shackle link sides and curves.
  if (_open) {
    lineTo(at(start));
  } else {
    moveTo(at(start));
  }
  // Quarter turns or less: the cubic stays within a ten-thousandth of the radius.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (glm::half_pi<float>() + 1e-4f))));
  const float step = sweep / static_cast<float>(pieces);
  // Handle length, as a share of the radius, that makes a cubic follow the arc: about 0.5523 for a
  // quarter turn. A negative sweep makes both step and k negative, so arcs run backwards correctly
  // too.
  const float k = 4.0f / 3.0f * std::tan(step / 4.0f);
  for (int i = 0; i < pieces; ++i) {
    const float a0 = start + step * static_cast<float>(i);
    const float a1 = a0 + step;
    const glm::vec2 p0 = at(a0), p1 = at(a1);
    const glm::vec2 d0(-rx * std::sin(a0), ry * std::cos(a0));
    const glm::vec2 d1(-rx * std::sin(a1), ry * std::cos(a1));
    cubicTo(p0 + d0 * k, p1 - d1 * k, p1);
  }
  return *this;
}

Path& Path::close() {
  // Does nothing when no contour is running, so shapes can call it first without adding a stray
  // verb. It leaves _current at the last point given, not at the contour's start.
  if (_open) _verbs.push_back(Verb::Close);
  _open = false;
  return *this;
}

Path& Path::addCircle(const glm::vec2& centre, float radius) { return addEllipse(centre, radius, radius); }

Path& Path::addEllipse(const glm::vec2& centre, float rx, float ry) {
  close();
  ellipseArc(centre, rx, ry, 0.0f, 360.0f);
  return close();
}

Path& Path::addRect(const glm::vec2& min, const glm::vec2& size) {
  // Runs clockwise with y pointing down, the same way round as circles and rounded rectangles.
  return addPolygon({min, min + glm::vec2(size.x, 0), min + size, min + glm::vec2(0, size.y)});
}

Path& Path::addRoundedRect(const glm::vec2& min, const glm::vec2& size, float topLeft, float topRight,
                           float bottomRight, float bottomLeft) {
  // Half the shorter side is the most two neighbouring corners can share. A 14 x 48 box with
  // radius 7 gets half-circle ends, and larger radii are cut to 7. The size must not be negative,
  // since std::clamp needs its upper bound at or above the lower.
  const float limit = 0.5f * std::min(size.x, size.y);
  auto clampRadius = [&](float r) { return std::clamp(r, 0.0f, limit); };
  const float tl = clampRadius(topLeft), tr = clampRadius(topRight);
  const float br = clampRadius(bottomRight), bl = clampRadius(bottomLeft);
  const glm::vec2 max = min + size;
  close();
  moveTo({min.x + tl, min.y});
  lineTo({max.x - tr, min.y});
  if (tr > 0) arc({max.x - tr, min.y + tr}, tr, -90.0f, 0.0f);
  lineTo({max.x, max.y - br});
  if (br > 0) arc({max.x - br, max.y - br}, br, 0.0f, 90.0f);
  lineTo({min.x + bl, max.y});
  if (bl > 0) arc({min.x + bl, max.y - bl}, bl, 90.0f, 180.0f);
  lineTo({min.x, min.y + tl});
  if (tl > 0) arc({min.x + tl, min.y + tl}, tl, 180.0f, 270.0f);
  return close();
}

Path& Path::addPolygon(const std::vector<glm::vec2>& points) {
  // Returns before close(), so an empty list leaves a running contour untouched.
  if (points.empty()) return *this;
  close();
  moveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
  return close();
}

Path& Path::add(const Path& other) {
  close();
  // `other` must not be this path itself, because a vector cannot insert its own range. The open
  // state is taken over below, so an appended open contour can be continued.
  _verbs.insert(_verbs.end(), other._verbs.begin(), other._verbs.end());
  _points.insert(_points.end(), other._points.begin(), other._points.end());
  _open = other._open;
  _current = other._current;
  return *this;
}

Path Path::transformed(const Affine& transform) const {
  Path out = *this;
  // Moving the control points is enough: an affine map of a Bézier curve is the curve of the
  // mapped points.
  for (glm::vec2& p : out._points) p = transform.apply(p);
  out._current = transform.apply(_current);
  return out;
}

namespace {

int pieceCount(float deviation, float tolerance) {
  // The error falls with the square of the piece count, hence the root: deviation 4 at tolerance
  // 0.25 needs 4 pieces. A straight curve gives 0, raised to 1 so its end point is still added.
  const float n = std::ceil(std::sqrt(deviation / std::max(tolerance, 1e-4f)));
  return std::clamp(static_cast<int>(n), 1, 512);
}

// The points are taken by value on purpose: p0 comes from out.back(), and a reference to it would
// dangle once push_back reallocates. p0 is already in `out`, so the loop starts at 1.
void flattenQuad(std::vector<glm::vec2>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, float tolerance) {
  // A quadratic's distance from its chords falls as 1/n^2: |p0 - 2 p1 + p2| / (4 n^2).
  const int n = pieceCount(glm::length(p0 - 2.0f * p1 + p2) * 0.25f, tolerance);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
    out.push_back(u * u * p0 + 2.0f * u * t * p1 + t * t * p2);
  }
}

void flattenCubic(std::vector<glm::vec2>& out, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float tolerance) {
  const float bend = std::max(glm::length(p0 - 2.0f * p1 + p2), glm::length(p1 - 2.0f * p2 + p3));
  // A cubic strays from its chords by at most 0.75 * bend / n^2. A quarter circle of radius 40 has
  // a bend of about 18.4, so tolerance 0.1 gives 12 pieces.
  const int n = pieceCount(bend * 0.75f, tolerance);
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
    out.push_back(u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3);
  }
}

}  // namespace

std::vector<Polyline> Path::flatten(float tolerance) const {
  std::vector<Polyline> contours;
  std::size_t next = 0;
  // Drops a contour with fewer than two points, such as a lone moveTo or one that shrank to a
  // point on closing. It runs at the next Move and once after the loop, so the last contour is
  // checked as well.
  auto finish = [&] {
    if (!contours.empty() && contours.back().points.size() < 2) contours.pop_back();
  };
  for (Verb verb : _verbs) {
    switch (verb) {
      case Verb::Move:
        finish();
        contours.push_back({{_points[next++]}, false});
        break;
      case Verb::Line:
        contours.back().points.push_back(_points[next++]);
        break;
      case Verb::Quad: {
        std::vector<glm::vec2>& points = contours.back().points;
        flattenQuad(points, points.back(), _points[next], _points[next + 1], tolerance);
        next += 2;
        break;
      }
      case Verb::Cubic: {
        std::vector<glm::vec2>& points = contours.back().points;
        flattenCubic(points, points.back(), _points[next], _points[next + 1], _points[next + 2], tolerance);
        next += 3;
        break;
      }
      case Verb::Close: {
        Polyline& contour = contours.back();
        contour.closed = true;
        // A closing point on the start adds nothing but a zero-length edge.
        if (contour.points.size() > 1 && glm::length(contour.points.back() - contour.points.front()) < 1e-6f) {
          contour.points.pop_back();
        }
        break;
      }
    }
  }
  finish();
  return contours;
}
