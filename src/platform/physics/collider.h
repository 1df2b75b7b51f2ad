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
  enum class Kind { BOX, SPHERE, CAPSULE, CONVEX, CYLINDER, SPHERE_HULL };
  Kind kind = Kind::BOX;
  Vector3 center{0, 0, 0};     ///< offset from the object's origin (units)
  Vector3 size{1, 1, 1};       ///< box: full extents (units)
  float radius = 0.5f;         ///< sphere, capsule and cylinder (units)
  float height = 2.0f;         ///< capsule: full height including both caps; cylinder: full height (units)
  int axis = 1;                ///< capsule and cylinder: 0 x, 1 y, 2 z
  std::vector<Vector3> points; ///< convex: hull points; sphere hull: sphere centres; relative to `center` (units)
  std::vector<float> radii;    ///< sphere hull: one radius per centre in `points` (units)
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

// The shapes, so that one include serves.
#include "platform/physics/box_collider.h"      // IWYU pragma: export
#include "platform/physics/capsule_collider.h"  // IWYU pragma: export
#include "platform/physics/convex_collider.h"   // IWYU pragma: export
#include "platform/physics/cylinder_collider.h" // IWYU pragma: export
#include "platform/physics/sphere_hull_collider.h"  // IWYU pragma: export
#include "platform/physics/sphere_collider.h"   // IWYU pragma: export
