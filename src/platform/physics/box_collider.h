// A box collider: an axis-aligned box in its object's frame.
#pragma once

#include "platform/physics/collider.h"

/// An axis-aligned box in the object's frame.
class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderGeometry::Kind::BOX) {}
  explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3(0, 0, 0)) : BoxCollider() {
    setSize(size);
    setCenter(center);
  }
  const Vector3& size() const { return geometry().size; }
  /// Full extents along x, y, z (units).
  void setSize(const Vector3& size) { editGeometry().size = size; }
};
