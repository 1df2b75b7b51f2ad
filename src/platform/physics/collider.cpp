// Collider: joining and leaving the world, and edits that rebuild its shape.
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"

// The world must not keep a pointer to a destroyed collider. There may be no current world, hence
// the check here and in the hooks below.
Collider::~Collider() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->colliderRemoved(*this);
}

namespace {
// Edits to an inactive collider are not reported; they are stored all the same, and onEnable()
// hands the collider over with its values of that moment.
void changed(Collider& collider) {
  if (!collider.isActiveAndEnabled()) return;
  if (PhysicsWorld* world = PhysicsWorld::current()) world->colliderChanged(collider);
}
}  // namespace

void Collider::setTrigger(bool isTrigger) {
  // Setting the same value again spares the world a rebuild.
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  changed(*this);
}

void Collider::setMaterial(const PhysicsMaterial& material) {
  _material = material;
  changed(*this);
}

void Collider::setFriction(float friction) {
  _material.friction = friction;
  changed(*this);
}

void Collider::setRestitution(float restitution) {
  _material.restitution = restitution;
  changed(*this);
}

void Collider::setRollingFriction(float rollingFriction) {
  _material.rollingFriction = rollingFriction;
  changed(*this);
}

void Collider::setCenter(const Vector3& center) {
  _geometry.center = center;
  changed(*this);
}

// Fetch the reference anew for each edit: a later write through a kept one would not be reported.
ColliderGeometry& Collider::editGeometry() {
  changed(*this);  // the world reads the geometry when it next syncs, after this edit
  return _geometry;
}

RigidBody* Collider::attachedRigidbody() const {
  for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
    RigidBody* body = at->gameObject().getComponent<RigidBody>();
    // A disabled body is passed over and the climb goes on, so the collider can belong to an
    // active body further up.
    if (body != nullptr && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

void Collider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->colliderChanged(*this);
}

void Collider::onDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->colliderRemoved(*this);
}
