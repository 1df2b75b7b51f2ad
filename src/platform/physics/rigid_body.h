// A body the physics moves: dynamic (pushed by forces and contacts) or kinematic (moved
// by the game, pushing dynamic bodies out of its way). Its shape is every collider on
// its object and on children that have no body of their own. The body's pose and its
// Transform are kept in step: the physics writes a dynamic body's pose after each step;
// a kinematic body follows its Transform (or movePosition / moveRotation).
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collision.h"
#include "platform/scene/component.h"

struct PhysicsEntry;

/// A body's settings; every field can be changed later through RigidBody's setters.
struct RigidBodyDef {
  float mass = 1.0f;                    ///< kg; ignored while kinematic
  bool isKinematic = false;             ///< moved by the game, not by forces
  bool useGravity = true;
  float linearDamping = 0.0f;           ///< fraction of linear velocity lost per second, 0..1
  float angularDamping = 0.05f;         ///< fraction of angular velocity lost per second, 0..1
  bool continuousCollision = false;     ///< swept tests for fast, thin bodies
  Vector3 centerOfMass{0, 0, 0};        ///< in the object's frame, before scale (units)
  float sleepLinearSpeed = 0.3f;        ///< units/s below which the body may fall asleep
  float sleepAngularSpeed = 0.5f;       ///< rad/s below which the body may fall asleep
  bool canSleep = true;
  /// A body set down at rest (a pin on its spot) sleeps until something touches it,
  /// each time it is made dynamic.
  bool startAsleep = false;
};

class RigidBody : public Component {
 public:
  explicit RigidBody(const RigidBodyDef& def = RigidBodyDef());
  ~RigidBody() override;

  const RigidBodyDef& def() const { return _def; }

  float mass() const { return _def.mass; }
  void setMass(float kilograms);

  bool isKinematic() const { return _def.isKinematic; }
  /// Switching re-inserts the body into the world so it starts fresh in its new role;
  /// a body made dynamic starts at rest.
  void setKinematic(bool isKinematic);

  bool useGravity() const { return _def.useGravity; }
  void setUseGravity(bool useGravity);

  void setDamping(float linear, float angular);
  void setContinuousCollision(bool enabled);
  /// In the object's frame before scale (units).
  void setCenterOfMass(const Vector3& local);
  /// World position of the centre of mass (units).
  Vector3 worldCenterOfMass() const;

  /// units/s
  Vector3 velocity() const;
  void setVelocity(const Vector3& velocity);
  /// rad/s about world axes.
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& radiansPerSecond);
  /// Velocity of the body's material at a world point (units/s).
  Vector3 pointVelocity(const Vector3& worldPoint) const;

  /// Moves a kinematic body there over the next step (it pushes what is in the way); a
  /// dynamic body is placed there at once. The Transform follows.
  void movePosition(const Vector3& position);
  void moveRotation(const Quaternion& rotation);

  /// Forces last one fixed step; impulses and velocity changes act at once.
  void addForce(const Vector3& force, ForceMode mode = ForceMode::FORCE);
  void addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::FORCE);
  /// N·m about world axes (or the matching impulse / change for the other modes).
  void addTorque(const Vector3& torque, ForceMode mode = ForceMode::FORCE);
  /// A radial push from `center`: nothing when the body's nearest point is farther than
  /// `radius` (a radius of 0 reaches everywhere with no fall-off); otherwise
  /// `force * (1 - d / radius)` for one fixed step, along the line from `center` to the
  /// centre of mass, at the body's point nearest `center`, so it spins the body too.
  /// `upwardsModifier` lowers the centre by that many units for the direction only,
  /// lifting what it pushes.
  void addExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::FORCE);

  bool isSleeping() const;
  void sleep();
  void wakeUp();
  /// Disallows sleeping (a ball under player control).
  void setCanSleep(bool canSleep);

  // Engine hooks.
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;

  RigidBodyDef _def;
  // State kept while the body is not in a world (before its first step, or disabled).
  Vector3 _velocity{0, 0, 0};
  Vector3 _angularVelocity{0, 0, 0};
  // Forces gathered during the frame for the next step.
  Vector3 _force{0, 0, 0};
  Vector3 _torque{0, 0, 0};
  bool _hasMoveTarget = false;
  Vector3 _movePosition{0, 0, 0};
  bool _hasMoveRotation = false;
  Quaternion _moveRotation{1, 0, 0, 0};
  PhysicsEntry* _record = nullptr;  ///< the world's bookkeeping while inserted
};
