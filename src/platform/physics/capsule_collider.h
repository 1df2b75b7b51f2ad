// A capsule collider: a cylinder with round ends along one axis.
#pragma once

#include "platform/physics/collider.h"

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ColliderGeometry::Kind::CAPSULE) {}
  CapsuleCollider(float radius, float height, int axis = 1) : CapsuleCollider() {
    setRadius(radius);
    setHeight(height);
    setAxis(axis);
  }
  float radius() const { return geometry().radius; }
  float height() const { return geometry().height; }
  void setRadius(float radius) { editGeometry().radius = radius; }
  /// Full height, caps included (units); never less than twice the radius.
  void setHeight(float height) { editGeometry().height = height; }
  /// 0 x, 1 y, 2 z.
  void setAxis(int axis) { editGeometry().axis = axis; }
};
