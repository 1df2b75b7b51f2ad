// What the physics reports to components: a contact between two solid colliders, a ray
// hit, and how a force is applied.
#pragma once

#include "platform/core/math.h"

class Collider;
class GameObject;
class RigidBody;

/// One contact as seen from one side: everything is about the *other* object.
struct Collision {
  Collider* collider = nullptr;      ///< the other collider
  GameObject* gameObject = nullptr;  ///< the other collider's object
  RigidBody* rigidbody = nullptr;    ///< the other object's body; null for static scenery
  Vector3 point{0, 0, 0};            ///< a contact point in world space (units)
  Vector3 normal{0, 1, 0};           ///< from the other object toward this one
  /// The other object's velocity minus this one's at first contact (units/s).
  Vector3 relativeVelocity{0, 0, 0};
};

/// The nearest solid collider along a ray.
struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* rigidbody = nullptr;
  Vector3 point{0, 0, 0};   ///< world space (units)
  Vector3 normal{0, 1, 0};  ///< surface normal at the hit
  float distance = 0.0f;    ///< from the ray's origin (units)
};

/// How `RigidBody::addForce` applies its vector.
enum class ForceMode {
  FORCE,            ///< newtons, over one fixed step (mass matters)
  ACCELERATION,     ///< units/s², over one fixed step (mass ignored)
  IMPULSE,          ///< newton-seconds, at once (mass matters)
  VELOCITY_CHANGE,  ///< units/s, at once (mass ignored)
};
