// Route points to Bézier pieces.
#include "lane/ball_route.h"

#include "lane/bezier.h"

namespace BallRoute {

// Builds a smooth curve through route points and finds positions on it. Both handles of a bend lie
// on one line through it, which keeps the direction steady where pieces meet. For points at 0, 1
// and 4 on a line, the handles of the middle one are 0.5 and 2.5. setBezierPoints() stores each
// bend twice, as the end of one piece and the start of the next, and segmentPosition() relies on
// that layout.
std::array<Vector3, 2> getControlPosition(const Vector3& current, const Vector3& forward, const Vector3& backward) {
  const float d1 = glm::length(current - forward);
  const float d2 = glm::length(current - backward);
  if (d1 + d2 <= 0.0f) return {current, current};  // all three points coincide
  const Vector3 v = backward - forward;
  return {current - v * (d1 / (d1 + d2) * 0.5f), current + v * (d2 / (d1 + d2) * 0.5f)};
}

std::vector<Vector3> setBezierPoints(std::span<const Vector3> route) {
  std::vector<Vector3> list;
  const std::size_t n = route.size();
  if (n < 3) return list;
  list.reserve(4 * n - 6);
  list.push_back(route[0]);
  auto handles = getControlPosition(route[1], route[0], route[2]);
  list.push_back(handles[0]);
  list.push_back(route[1]);
  for (std::size_t i = 1; i + 2 < n; ++i) {
    list.push_back(route[i]);
    // The outgoing handle of this bend must be stored before the next line replaces the pair with
    // that of the following bend.
    list.push_back(handles[1]);
    handles = getControlPosition(route[i + 1], route[i], route[i + 2]);
    list.push_back(handles[0]);
    list.push_back(route[i + 1]);
  }
  list.push_back(route[n - 2]);
  list.push_back(handles[1]);
  list.push_back(route[n - 1]);
  return list;
}

int middleSegments(std::size_t controlPoints) {
  return (static_cast<int>(controlPoints) - 6) / 4;  // truncated toward zero
}

bool segmentPosition(std::span<const Vector3> controls, int segment, float mu, Vector3& position) {
  const int m = middleSegments(controls.size());
  // The size check is needed as well: the truncated division gives 0 middle pieces for 3 to 5
  // points, too.
  if (controls.size() < 6 || segment < 0 || segment > m + 1) return false;
  if (segment == 0) {
    position = Bezier::GetPosition(controls.subspan(0, 3), mu);
  } else if (segment <= m) {
    // Three points of the first piece precede the groups of four, so piece 1 starts at 3 and piece
    // 2 at 7.
    position = Bezier::GetPosition(controls.subspan(static_cast<std::size_t>(4 * segment - 1), 4), mu);
  } else {
    position = Bezier::GetPosition(controls.subspan(controls.size() - 3, 3), mu);
  }
  return true;
}

}  // namespace BallRoute
