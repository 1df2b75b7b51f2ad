// RigidBody: settings, velocities, forces and moves, held here until the body is in a
// world and handed to Bullet once it is.
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/physics/physics_internal.h"
#include "platform/scene/game_object.h"

namespace {

btRigidBody* live(PhysicsEntry* record) { return record != nullptr ? record->rigid : nullptr; }

// Settings that are not patched in Bullet one by one go through here, so the world takes the whole
// body again. A disabled body is skipped, since onEnable reports it with whatever settings it has
// by then.
void rebuild(RigidBody& body) {
  if (!body.isActiveAndEnabled()) return;
  if (PhysicsWorld* world = PhysicsWorld::current()) world->bodyChanged(body);
}

}  // namespace

RigidBody::RigidBody(const RigidBodyDef& def) : _def(def) {}

RigidBody::~RigidBody() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->bodyRemoved(*this);
}

void RigidBody::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) {
    world->bodyChanged(*this);
    // Colliders below that were scenery until now become this body's parts.
    std::vector<Collider*> colliders;
    // Depth-first walk over this object and everything below it, with an explicit stack. It does
    // not stop at children that have a body of their own; their enabled colliders are reported
    // too.
    std::vector<const Transform*> open{&transform()};
    while (!open.empty()) {
      const Transform* at = open.back();
      open.pop_back();
      for (Collider* collider : at->gameObject().getComponents<Collider>()) {
        if (collider->isActiveAndEnabled()) world->colliderChanged(*collider);
      }
      for (const Transform* child : at->children()) open.push_back(child);
    }
  }
}

void RigidBody::onDisable() {
  if (_record != nullptr && _record->rigid != nullptr) {
    // Saved before bodyRemoved, because velocity() and angularVelocity() answer from these fields
    // when there is no Bullet body to ask.
    _velocity = fromBt(_record->rigid->getLinearVelocity());
    _angularVelocity = fromBt(_record->rigid->getAngularVelocity());
  }
  if (PhysicsWorld* world = PhysicsWorld::current()) world->bodyRemoved(*this);
}

void RigidBody::setMass(float kilograms) {
  // The floor keeps later divisions by the mass finite: setMass(0) stores 0.0001.
  _def.mass = std::max(kilograms, 1e-4f);
  rebuild(*this);
}

void RigidBody::setKinematic(bool isKinematic) {
  // Repeating the current state has to end here, or it would wipe the velocities and the forces
  // gathered for the next step.
  if (_def.isKinematic == isKinematic) return;
  _def.isKinematic = isKinematic;
  _velocity = Vector3(0);
  _angularVelocity = Vector3(0);
  _force = Vector3(0);
  _torque = Vector3(0);
  if (_record != nullptr && PhysicsWorld::current() != nullptr) {
    PhysicsWorld::current()->impl().applyKinematicState(*_record);
  }
}

void RigidBody::setUseGravity(bool useGravity) {
  _def.useGravity = useGravity;
  btRigidBody* rigid = live(_record);
  if (rigid == nullptr || PhysicsWorld::current() == nullptr) return;
  if (useGravity) {
    // Bullet passes world gravity only to bodies without this flag, so it is cleared for later
    // changes to arrive, and today's value is set by hand. A sleeping body would not start to
    // fall, hence the activate.
    rigid->setFlags(rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(toBt(PhysicsWorld::current()->gravity()));
    rigid->activate(true);
  } else {
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(btVector3(0, 0, 0));
  }
}

void RigidBody::setDamping(float linear, float angular) {
  _def.linearDamping = std::clamp(linear, 0.0f, 1.0f);
  _def.angularDamping = std::clamp(angular, 0.0f, 1.0f);
  if (btRigidBody* rigid = live(_record)) rigid->setDamping(_def.linearDamping, _def.angularDamping);
}

void RigidBody::setContinuousCollision(bool enabled) {
  if (_def.continuousCollision == enabled) return;
  _def.continuousCollision = enabled;
  rebuild(*this);
}

void RigidBody::setCenterOfMass(const Vector3& local) {
  _def.centerOfMass = local;
  rebuild(*this);
}

Vector3 RigidBody::worldCenterOfMass() const {
  if (btRigidBody* rigid = live(_record)) return fromBt(rigid->getCenterOfMassPosition());
  return transform().transformPoint(_def.centerOfMass);
}

Vector3 RigidBody::velocity() const {
  if (btRigidBody* rigid = live(_record)) return fromBt(rigid->getLinearVelocity());
  return _velocity;
}

void RigidBody::setVelocity(const Vector3& velocity) {
  _velocity = velocity;
  btRigidBody* rigid = live(_record);
  if (rigid == nullptr || _def.isKinematic) return;
  rigid->setLinearVelocity(toBt(velocity));
  // Zero does not wake the body, so stopping one that is asleep leaves it asleep.
  if (velocity != Vector3(0)) rigid->activate(true);
}

Vector3 RigidBody::angularVelocity() const {
  if (btRigidBody* rigid = live(_record)) return fromBt(rigid->getAngularVelocity());
  return _angularVelocity;
}

void RigidBody::setAngularVelocity(const Vector3& radiansPerSecond) {
  _angularVelocity = radiansPerSecond;
  btRigidBody* rigid = live(_record);
  if (rigid == nullptr || _def.isKinematic) return;
  rigid->setAngularVelocity(toBt(radiansPerSecond));
  if (radiansPerSecond != Vector3(0)) rigid->activate(true);
}

Vector3 RigidBody::pointVelocity(const Vector3& worldPoint) const {
  btRigidBody* rigid = live(_record);
  // Linear velocity plus spin cross arm: turning at (0, 2, 0) rad/s, a point 1 unit along +x from
  // the centre of mass gains (0, 0, -2) units/s.
  if (rigid == nullptr) return _velocity + glm::cross(_angularVelocity, worldPoint - worldCenterOfMass());
  // Despite its name, Bullet's call takes the offset from the centre of mass along world axes, so
  // the point is not rotated into the body's frame.
  return fromBt(rigid->getVelocityInLocalPoint(toBt(worldPoint) - rigid->getCenterOfMassPosition()));
}

void RigidBody::movePosition(const Vector3& position) {
  // Only notes the target; neither the Transform nor Bullet changes here, and a second call before
  // it is used replaces the first.
  _hasMoveTarget = true;
  _movePosition = position;
}

void RigidBody::moveRotation(const Quaternion& rotation) {
  _hasMoveRotation = true;
  _moveRotation = glm::normalize(rotation);
}

void RigidBody::addForce(const Vector3& force, ForceMode mode) {
  if (_def.isKinematic) return;
  switch (mode) {
    case ForceMode::FORCE: _force += force; return;
    // Force is mass times acceleration, so both modes share one sum: 3 units/s² on a 2 kg body
    // adds 6.
    case ForceMode::ACCELERATION: _force += force * _def.mass; return;
    // Reading and writing through velocity() and setVelocity() makes this work with or without a
    // Bullet body. An impulse of 6 on 2 kg adds 3 units/s.
    case ForceMode::IMPULSE: setVelocity(velocity() + force / _def.mass); return;
    case ForceMode::VELOCITY_CHANGE: setVelocity(velocity() + force); return;
  }
}

void RigidBody::addTorque(const Vector3& torque, ForceMode mode) {
  if (_def.isKinematic) return;
  btRigidBody* rigid = live(_record);
  switch (mode) {
    case ForceMode::FORCE: _torque += torque; return;
    case ForceMode::ACCELERATION:
      // Angular acceleration needs the inertia; without a built body use the mass.
      if (rigid != nullptr) {
        // Inverting the inverse inertia gives the inertia tensor about world axes; multiplied by
        // the angular acceleration it yields a torque, which is what this variable holds.
        const btVector3 inertia = rigid->getInvInertiaTensorWorld().inverse() * toBt(torque);
        _torque += fromBt(inertia);
      } else {
        _torque += torque * _def.mass;
      }
      return;
    case ForceMode::IMPULSE:
      if (rigid != nullptr) {
        rigid->applyTorqueImpulse(toBt(torque));
        rigid->activate(true);
      } else {
        _angularVelocity += torque / _def.mass;
      }
      return;
    case ForceMode::VELOCITY_CHANGE: setAngularVelocity(angularVelocity() + torque); return;
  }
}

void RigidBody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  if (_def.isKinematic) return;
  const Vector3 arm = worldPoint - worldCenterOfMass();
  btRigidBody* rigid = live(_record);
  switch (mode) {
    case ForceMode::FORCE:
    case ForceMode::ACCELERATION: {
      const Vector3 f = mode == ForceMode::FORCE ? force : force * _def.mass;
      _force += f;
      // A force off the centre of mass also turns the body: arm (1, 0, 0) with force (0, 2, 0)
      // gives torque (0, 0, 2). A force through the centre gives none.
      _torque += glm::cross(arm, f);
      return;
    }
    case ForceMode::IMPULSE:
    case ForceMode::VELOCITY_CHANGE: {
      const Vector3 impulse = mode == ForceMode::IMPULSE ? force : force * _def.mass;
      if (rigid != nullptr) {
        rigid->applyImpulse(toBt(impulse), toBt(arm));
        rigid->activate(true);
      } else {
        _velocity += impulse / _def.mass;
      }
      return;
    }
  }
}

void RigidBody::addExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (_def.isKinematic) return;
  const Vector3 com = worldCenterOfMass();
  Vector3 nearest = com;
  float distance = glm::length(com - center);
  if (_record != nullptr) {
    Vector3 closest;
    float d = 0.0f;
    if (closestPointOnBody(*_record, center, closest, d)) {
      nearest = closest;
      distance = d;
    }
  }
  // Keeps the scale below from going negative, which would pull the body in. With radius 4 and
  // distance 1 the scale is 0.75, so a force of 100 pushes with 75; at distance 4 it is 0.
  if (radius > 0.0f && distance > radius) return;
  const float scale = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  // The direction is normalized, so a lowered centre tilts the push without strengthening it: with
  // a modifier of 1, a body 1 unit to the side at the same height is pushed 45 degrees upward.
  Vector3 direction = com - (center - Vector3(0, upwardsModifier, 0));
  const float length = glm::length(direction);
  // Straight up when the lowered centre coincides with the centre of mass, where there is no
  // direction to normalize.
  direction = length > 1e-6f ? direction / length : Vector3(0, 1, 0);
  addForceAtPosition(direction * (force * scale), nearest, mode);
}

bool RigidBody::isSleeping() const {
  btRigidBody* rigid = live(_record);
  return rigid != nullptr && rigid->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::sleep() {
  btRigidBody* rigid = live(_record);
  if (rigid == nullptr || _def.isKinematic) return;
  rigid->setLinearVelocity(btVector3(0, 0, 0));
  rigid->setAngularVelocity(btVector3(0, 0, 0));
  // Bullet ignores this call on a body in DISABLE_DEACTIVATION, the state setCanSleep(false) sets,
  // so such a body is stopped but stays awake.
  rigid->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
  if (btRigidBody* rigid = live(_record)) rigid->activate(true);
}

void RigidBody::setCanSleep(bool canSleep) {
  _def.canSleep = canSleep;
  btRigidBody* rigid = live(_record);
  if (rigid == nullptr || _def.isKinematic) return;
  // Forced, because the plain setter cannot leave DISABLE_DEACTIVATION. The activate call after it
  // restarts the sleep countdown from zero.
  rigid->forceActivationState(canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  rigid->activate(true);
}
