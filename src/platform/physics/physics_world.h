// The physics of the running game on Bullet: one world per Engine, taking its turn in
// every fixed step. Each step it picks up added, removed and edited bodies and colliders,
// moves kinematic bodies to their Transforms, runs 0.02 s of simulation in small
// substeps, writes dynamic poses back to the Transforms and then calls the contact and
// trigger hooks of the components involved, in the order the contacts happened.
//
// Contacts are compared substep by substep, so a trigger crossed within one substep
// still reports its enter and its exit. Same scene, same inputs: same results (no
// wall clock, no address-ordered containers).
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/physics/collision.h"
#include "platform/scene/engine.h"

class Collider;
class RigidBody;

struct PhysicsWorldDef {
  Vector3 gravity{0.0f, -9.81f, 0.0f};  ///< units/s²
  int maxSubSteps = 4;                   ///< substeps per fixed step at most
  float subStep = 0.005f;                ///< seconds of one substep
  int solverIterations = 10;             ///< contact solver passes per substep
  /// The solver stops before its last pass once a pass changes the contact impulses by
  /// no more than this (their squares summed, (kg·units/s)²): resting and gently
  /// touching bodies settle in a few passes, hard hits still get them all. 0: every pass.
  float solverTolerance = 1e-4f;
  /// Seconds a body must stay below its sleep speeds before it falls asleep.
  float sleepDelay = 2.0f;
  /// A step in which nothing can move (every body asleep, kinematic or held still
  /// without gravity) is not simulated; contacts and trigger stays report as if it were.
  bool skipIdleSteps = true;
};

class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(const PhysicsWorldDef& def = PhysicsWorldDef());
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The world bodies and colliders join when they are enabled (the latest one created
  /// and not yet destroyed), or null. Create it before the scene content.
  static PhysicsWorld* current();

  /// Gravity in units/s².
  Vector3 gravity() const;
  void setGravity(const Vector3& gravity);

  /// Whether objects on these two layers touch (both ways). Everything collides until told.
  void setLayerCollision(int layerA, int layerB, bool collide);
  /// By layer names ("Ball", "GhostBall", ...); an unknown name changes nothing and
  /// returns false.
  bool ignoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore = true);
  bool layersCollide(int layerA, int layerB) const;
  /// Every layer touches every other again.
  void resetLayerCollisions();

  /// The nearest solid collider hit by the ray within `maxDistance` (units) on layers in
  /// `layerMask` (bit n = layer n). Triggers are not hit.
  bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               unsigned layerMask = 0xFFFFFFFFu);

  /// Seconds below the sleep speeds before a body falls asleep (this world's bodies).
  void setSleepDelay(float seconds);
  void setSkipIdleSteps(bool skip);
  /// Seconds of one substep from the next fixed step on (at most `maxSubSteps` a step).
  void setSubStep(float seconds);
  float subStep() const;
  /// Contact solver passes per substep from the next fixed step on (at least 1).
  void setSolverIterations(int iterations);
  int solverIterations() const;
  /// Fixed steps so far that were not simulated because nothing could move.
  long long skippedSteps() const;

  /// Brings Bullet up to date with the scene now (a fixed step does it by itself).
  void syncScene();

  /// One fixed step of `seconds` (normally 0.02), then the contact and trigger hooks.
  void fixedStep(float seconds) override;

  /// Number of bodies and colliders in the simulation (tests, tools).
  int objectCount() const;

  // Registration, called by the components.
  void bodyChanged(RigidBody& body);
  void bodyRemoved(RigidBody& body);
  void colliderChanged(Collider& collider);
  void colliderRemoved(Collider& collider);

  struct Impl;
  Impl& impl() { return *_impl; }

 private:
  std::unique_ptr<Impl> _impl;
  PhysicsWorld* _previous = nullptr;
};
