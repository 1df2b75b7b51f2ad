// A cylinder collider: round across, flat at both ends (a pin's foot standing on the deck).
#pragma once

#include "platform/physics/collider.h"

class CylinderCollider : public Collider {
 public:
  CylinderCollider() : Collider(ColliderGeometry::Kind::CYLINDER) {}
  CylinderCollider(float radius, float height, const Vector3& center = Vector3(0, 0, 0), int axis = 1)
      : CylinderCollider() {
    setRadius(radius);
    setHeight(height);
    setCenter(center);
    setAxis(axis);
  }
  float radius() const { return geometry().radius; }
  float height() const { return geometry().height; }
  void setRadius(float radius) { editGeometry().radius = radius; }
  /// Full height along the axis (units).
  void setHeight(float height) { editGeometry().height = height; }
  /// 0 x, 1 y, 2 z.
  void setAxis(int axis) { editGeometry().axis = axis; }
};
