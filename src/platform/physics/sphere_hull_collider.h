// A sphere-hull collider: the smooth convex hull around a few spheres on a line, round
// in every cross-section (a turned pin's belly or its neck and head). Cheap to test:
// its outline is a handful of spheres, not a mesh of points.
#pragma once

#include <utility>
#include <vector>

#include "platform/physics/collider.h"

struct HullSphere {
  Vector3 center{0, 0, 0};  ///< relative to the collider's center (units)
  float radius = 0.5f;      ///< units
};

class SphereHullCollider : public Collider {
 public:
  SphereHullCollider() : Collider(ColliderGeometry::Kind::SPHERE_HULL) {}
  explicit SphereHullCollider(const std::vector<HullSphere>& spheres) : SphereHullCollider() { setSpheres(spheres); }
  /// At least one sphere.
  void setSpheres(const std::vector<HullSphere>& spheres) {
    ColliderGeometry& g = editGeometry();
    g.points.clear();
    g.radii.clear();
    for (const HullSphere& s : spheres) {
      g.points.push_back(s.center);
      g.radii.push_back(s.radius);
    }
  }
};
