// Points of Bézier curves in Bernstein form: the backswing, the computer bowler's route
// and the fly-over camera all move along them.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

class Bezier {
 public:
  /// The point at `mu` of the curve whose control points are all of `points` (degree
  /// size - 1). mu >= 1 gives the last point exactly; mu is not clamped below 0; no
  /// points give the zero vector.
  static Vector3 GetPosition(std::span<const Vector3> points, float mu);
  /// The point at `mu` of the curve of degree `n` over points[0..n].
  static Vector3 GetPosition(std::span<const Vector3> points, int n, float mu);
};
