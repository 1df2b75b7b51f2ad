// A convex collider: the hull of a set of points (a turned pin's section, a ramp).
#pragma once

#include <utility>
#include <vector>

#include "platform/physics/collider.h"

/// The convex hull of a set of points (a turned pin's section, a ramp).
class ConvexCollider : public Collider {
 public:
  ConvexCollider() : Collider(ColliderGeometry::Kind::CONVEX) {}
  explicit ConvexCollider(std::vector<Vector3> points) : ConvexCollider() { setPoints(std::move(points)); }
  const std::vector<Vector3>& points() const { return geometry().points; }
  /// Hull points relative to the collider's center (units); at least four, not all in a plane.
  void setPoints(std::vector<Vector3> points) { editGeometry().points = std::move(points); }
};
