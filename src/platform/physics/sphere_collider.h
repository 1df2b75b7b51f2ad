// A sphere collider: the ball, and the reach of its power.
#pragma once

#include "platform/physics/collider.h"

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderGeometry::Kind::SPHERE) {}
  explicit SphereCollider(float radius, const Vector3& center = Vector3(0, 0, 0)) : SphereCollider() {
    setRadius(radius);
    setCenter(center);
  }
  float radius() const { return geometry().radius; }
  /// Radius before the object's scale (units); the largest scale axis scales it.
  void setRadius(float radius) { editGeometry().radius = radius; }
};
