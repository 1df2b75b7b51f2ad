// A collision shape on an object. A collider on an object with a RigidBody, or on a
// child of one without its own body, becomes part of that body's shape; any other
// collider is static scenery (or a trigger volume) that follows its Transform.
//
// Trigger colliders detect and never push: they report onTriggerEnter / Stay / Exit to
// their own object and to the object that entered.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class RigidBody;

/// Surface response of a collider.
struct PhysicsMaterial {
  float friction = 0.6f;         ///< Coulomb coefficient, 0 = ice
  float restitution = 0.0f;      ///< bounce, 0 = none, 1 = elastic
  float rollingFriction = 0.0f;  ///< resists rolling (units of length: lever arm)
  float spinningFriction = 0.0f; ///< resists spinning about the contact normal
};

/// The shape a collider stands for, in its object's local frame before scaling.
struct ColliderGeometry {
  enum class Kind { BOX, SPHERE, CAPSULE, CONVEX };
  Kind kind = Kind::BOX;
  Vector3 center{0, 0, 0};     ///< offset from the object's origin (units)
  Vector3 size{1, 1, 1};       ///< box: full extents (units)
  float radius = 0.5f;         ///< sphere and capsule (units)
  float height = 2.0f;         ///< capsule: full height including both caps (units)
  int axis = 1;                ///< capsule: 0 x, 1 y, 2 z
  std::vector<Vector3> points; ///< convex: hull points, relative to `center` (units)
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  /// A trigger detects overlaps and never pushes.
  void setTrigger(bool isTrigger);

  const PhysicsMaterial& material() const { return _material; }
  void setMaterial(const PhysicsMaterial& material);
  void setFriction(float friction);
  void setRestitution(float restitution);
  void setRollingFriction(float rollingFriction);

  const Vector3& center() const { return _geometry.center; }
  void setCenter(const Vector3& center);

  const ColliderGeometry& geometry() const { return _geometry; }
  /// The body this collider is part of (its own object's or the nearest ancestor's), or null.
  RigidBody* attachedRigidbody() const;

  // Engine hooks.
  void onEnable() override;
  void onDisable() override;

 protected:
  explicit Collider(ColliderGeometry::Kind kind) { _geometry.kind = kind; }
  /// Geometry edits rebuild the shape before the next physics step.
  ColliderGeometry& editGeometry();

 private:
  ColliderGeometry _geometry;
  PhysicsMaterial _material;
  bool _isTrigger = false;
};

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

/// The convex hull of a set of points (a turned pin's section, a ramp).
class ConvexCollider : public Collider {
 public:
  ConvexCollider() : Collider(ColliderGeometry::Kind::CONVEX) {}
  explicit ConvexCollider(std::vector<Vector3> points) : ConvexCollider() { setPoints(std::move(points)); }
  const std::vector<Vector3>& points() const { return geometry().points; }
  /// Hull points relative to the collider's center (units); at least four, not all in a plane.
  void setPoints(std::vector<Vector3> points) { editGeometry().points = std::move(points); }
};
