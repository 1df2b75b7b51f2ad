// One fixed step's work around Bullet: bringing entries up to date, moving kinematic
// bodies and riding triggers substep by substep, and writing poses back.
#include <algorithm>

#include "platform/physics/physics_internal.h"
#include "platform/scene/game_object.h"

namespace {

bool samePose(const Vector3& p, const Quaternion& q, const Vector3& p2, const Quaternion& q2) {
  return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

}  // namespace

bool PoseStamp::matches(const Transform& transform) const {
  const Transform* at = &transform;
  for (const Link& link : links) {
    if (at != link.transform || at->localPosition() != link.position || at->localScale() != link.scale) return false;
    const Quaternion& q = at->localRotation();
    if (q.x != link.rotation.x || q.y != link.rotation.y || q.z != link.rotation.z || q.w != link.rotation.w) {
      return false;
    }
    at = at->parent();
  }
  return !links.empty() && at == nullptr;
}

void PoseStamp::take(const Transform& transform) {
  links.clear();
  for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
    links.push_back(Link{at, at->localPosition(), at->localRotation(), at->localScale()});
  }
}

void PhysicsWorld::Impl::buildStandalone(PhysicsEntry& entry) {
  Collider& collider = *entry.standalone;
  GameObject& object = collider.gameObject();
  btTransform pose;
  float volume = 0.0f;
  auto shape = makeShape(collider, object, pose, volume);
  auto compound = std::make_unique<btCompoundShape>(false, 1);
  compound->addChildShape(pose, shape.get());
  remove(entry);
  if (!entry.collisionObject) {
    if (entry.isTrigger()) {
      auto ghost = std::make_unique<btPairCachingGhostObject>();
      ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // An idle trigger must still notice a body that wakes up inside it.
      ghost->forceActivationState(DISABLE_DEACTIVATION);
      entry.collisionObject = std::move(ghost);
    } else {
      entry.collisionObject = std::make_unique<btCollisionObject>();
      entry.collisionObject->setCollisionFlags(entry.collisionObject->getCollisionFlags() |
                                               btCollisionObject::CF_STATIC_OBJECT);
      // Asleep like Bullet's own static bodies: a resting pin and the floor under it are
      // then left alone until something wakes the pin.
      entry.collisionObject->setActivationState(ISLAND_SLEEPING);
    }
    entry.collisionObject->setUserPointer(&entry);
  }
  entry.collisionObject->setCollisionShape(compound.get());
  entry.compound = std::move(compound);
  entry.shapes.clear();
  entry.shapes.push_back(std::move(shape));
  const PhysicsMaterial& material = collider.material();
  entry.collisionObject->setFriction(material.friction);
  entry.collisionObject->setRestitution(material.restitution);
  entry.collisionObject->setRollingFriction(material.rollingFriction);
  entry.collisionObject->setSpinningFriction(material.spinningFriction);
  entry.collisionObject->setWorldTransform(objectPose(object));
  entry.syncedPosition = object.transform().position();
  entry.syncedRotation = object.transform().rotation();
  entry.builtScale = object.transform().lossyScale();
  entry.syncedStamp.take(object.transform());
  entry.shapeDirty = false;
  insert(entry);
}

void PhysicsWorld::Impl::sync() {
  processDirtyColliders();
  processDirtyBodies();
  // Most steps nothing needs building again: look first, cheaply.
  bool rebuild = false;
  for (auto& [id, entryPtr] : entries) {
    PhysicsEntry& entry = *entryPtr;
    const Transform& transform = entry.object->transform();
    entry.stampMatches = entry.syncedStamp.matches(transform);
    if (!entry.shapeDirty && !entry.stampMatches && transform.lossyScale() != entry.builtScale) {
      entry.shapeDirty = true;
    }
    rebuild = rebuild || entry.shapeDirty || (entry.object->layer() != entry.layer && entry.inWorld);
  }
  if (rebuild) {
    rebuildEntries();
    for (auto& [id, entry] : entries) entry->stampMatches = entry->syncedStamp.matches(entry->object->transform());
  }
  for (auto& [id, entry] : entries) syncEntryPose(*entry);
}

void PhysicsWorld::Impl::rebuildEntries() {
  // By id, in creation order: a rebuild may take colliders from, or destroy, others.
  rebuildIds.clear();
  for (const auto& [id, entry] : entries) rebuildIds.push_back(id);
  for (int id : rebuildIds) {
    auto found = entries.find(id);
    if (found == entries.end()) continue;
    PhysicsEntry& entry = *found->second;
    if (entry.shapeDirty) {
      if (entry.kind == PhysicsEntry::Kind::BODY) {
        buildBody(entry);
      } else {
        buildStandalone(entry);
      }
    } else if (entry.object->layer() != entry.layer && entry.inWorld) {
      // Pairs are filtered when found: a new layer needs a fresh start in the broadphase.
      remove(entry);
      insert(entry);
    }
  }
}

void PhysicsWorld::Impl::findRider(PhysicsEntry& trigger) {
  // The body a trigger rides on changes only with the bodies or the trigger's parents.
  bool same = trigger.riderEpoch == bodyEpoch;
  std::size_t depth = 0;
  const Transform* at = &trigger.object->transform();
  for (; same && at != nullptr; at = at->parent(), ++depth) {
    same = depth < trigger.riderChain.size() && trigger.riderChain[depth] == at;
  }
  if (same && depth == trigger.riderChain.size()) return;
  RigidBody* owner = trigger.standalone->attachedRigidbody();
  trigger.rider = owner != nullptr && owner->_record != nullptr && owner->_record->rigid != nullptr ? owner->_record
                                                                                                      : nullptr;
  trigger.riderChain.clear();
  for (at = &trigger.object->transform(); at != nullptr; at = at->parent()) trigger.riderChain.push_back(at);
  trigger.riderEpoch = bodyEpoch;
}

void PhysicsWorld::Impl::syncEntryPose(PhysicsEntry& entry) {
  const Transform& transform = entry.object->transform();
  entry.moving = false;
  if (entry.kind == PhysicsEntry::Kind::BODY && entry.rigid != nullptr) {
    const RigidBody& body = *entry.body;
    if (!body._hasMoveTarget && !body._hasMoveRotation && entry.stampMatches) {
      entry.activeThisStep = entry.rigid->isActive();
      return;  // where it was, and nothing asked of it
    }
  }
  if (entry.isTrigger()) findRider(entry);
  if (entry.kind != PhysicsEntry::Kind::BODY && entry.rider == nullptr && entry.stampMatches) return;
  const Vector3 position = transform.position();
  const Quaternion rotation = transform.rotation();
  const bool moved = !samePose(position, rotation, entry.syncedPosition, entry.syncedRotation);
  if (entry.kind == PhysicsEntry::Kind::BODY) {
    RigidBody& body = *entry.body;
    if (entry.rigid == nullptr) return;
    btTransform target(toBt(rotation), toBt(position));
    const bool commanded = body._hasMoveTarget || body._hasMoveRotation;
    if (body._hasMoveTarget) target.setOrigin(toBt(body._movePosition));
    if (body._hasMoveRotation) target.setRotation(toBt(body._moveRotation));
    body._hasMoveTarget = false;
    body._hasMoveRotation = false;
    const btTransform pose = target * entry.comOffset;
    if (body._def.isKinematic) {
      entry.moveFrom = entry.rigid->getWorldTransform();
      entry.moveTo = pose;
      entry.moving = commanded || moved;
    } else if (commanded || moved) {
      // The game placed a dynamic body: it jumps there and keeps its velocity.
      changedThisStep = true;
      entry.rigid->setWorldTransform(pose);
      entry.rigid->setInterpolationWorldTransform(pose);
      entry.rigid->activate(true);
      if (commanded) {
        entry.moveTo = pose;
        entry.moving = true;  // written to the Transform after the step
      }
    }
    entry.syncedPosition = position;
    entry.syncedRotation = rotation;
    entry.syncedStamp.take(transform);
    entry.activeThisStep = entry.rigid->isActive();
    return;
  }
  if (entry.rider != nullptr) {
    const btTransform riderPose = objectPose(*entry.rider->object) * entry.rider->comOffset;
    entry.riderOffset = riderPose.inverse() * btTransform(toBt(rotation), toBt(position));
  }
  if (moved && entry.collisionObject) {
    // A trigger riding a body already follows it substep by substep: only what the game
    // itself moves is a change that a skipped step would miss.
    if (entry.rider == nullptr) changedThisStep = true;
    entry.collisionObject->setWorldTransform(btTransform(toBt(rotation), toBt(position)));
    world->updateSingleAabb(entry.collisionObject.get());
    entry.syncedPosition = position;
    entry.syncedRotation = rotation;
    entry.syncedStamp.take(transform);
  } else if (!moved) {
    entry.syncedStamp.take(transform);  // the synced pose is this chain's
  }
}

void PhysicsWorld::Impl::applyBodyInputs(PhysicsEntry& entry) {
  RigidBody& body = *entry.body;
  entry.stepForce = toBt(body._force);
  entry.stepTorque = toBt(body._torque);
  body._force = Vector3(0);
  body._torque = Vector3(0);
  if (body._def.isKinematic) {
    entry.stepForce.setZero();
    entry.stepTorque.setZero();
  } else if (!entry.stepForce.fuzzyZero() || !entry.stepTorque.fuzzyZero()) {
    entry.rigid->activate(true);
    entry.activeThisStep = true;
  }
}

void PhysicsWorld::Impl::beforeSubStep(int index, int count) {
  const float t = static_cast<float>(index + 1) / static_cast<float>(count);
  for (auto& [id, entryPtr] : entries) {
    PhysicsEntry& entry = *entryPtr;
    if (!entry.inWorld) continue;
    if (entry.rigid != nullptr) {
      if (entry.body->_def.isKinematic) {
        if (!entry.moving) continue;
        // Bullet derives the kinematic velocity from the last pose to this one, so a
        // moving obstacle pushes with its true speed.
        btTransform pose;
        pose.setOrigin(entry.moveFrom.getOrigin().lerp(entry.moveTo.getOrigin(), t));
        pose.setRotation(entry.moveFrom.getRotation().slerp(entry.moveTo.getRotation(), t));
        entry.rigid->setWorldTransform(pose);
      } else if (!entry.stepForce.isZero() || !entry.stepTorque.isZero()) {
        entry.rigid->applyCentralForce(entry.stepForce);
        entry.rigid->applyTorque(entry.stepTorque);
      }
    } else if (entry.rider != nullptr && entry.rider->rigid != nullptr) {
      entry.collisionObject->setWorldTransform(entry.rider->rigid->getWorldTransform() * entry.riderOffset);
    }
  }
}

void PhysicsWorld::Impl::writeBack() {
  for (auto& [id, entryPtr] : entries) {
    PhysicsEntry& entry = *entryPtr;
    if (entry.rigid == nullptr || !entry.inWorld) continue;
    const bool kinematic = entry.body->_def.isKinematic;
    btTransform pose;
    if (kinematic || (entry.moving && !entry.rigid->isActive())) {
      if (!entry.moving) continue;
      pose = entry.moveTo;
    } else {
      if (!entry.activeThisStep && !entry.rigid->isActive()) continue;
      pose = entry.rigid->getWorldTransform();
    }
    entry.stepForce.setZero();
    entry.stepTorque.setZero();
    const btTransform objectFrame = pose * entry.comOffset.inverse();
    Transform& transform = entry.object->transform();
    transform.setPosition(fromBt(objectFrame.getOrigin()));
    transform.setRotation(fromBt(objectFrame.getRotation()));
    entry.syncedPosition = transform.position();
    entry.syncedRotation = transform.rotation();
    entry.syncedStamp.take(transform);
    entry.moving = false;
  }
}

bool PhysicsWorld::Impl::nothingCanMove() const {
  if (changedThisStep) return false;
  for (const auto& [id, entryPtr] : entries) {
    const PhysicsEntry& entry = *entryPtr;
    if (!entry.inWorld || entry.rigid == nullptr) continue;
    if (entry.body->_def.isKinematic) {
      if (entry.moving) return false;
      // Bullet gives a kinematic body the speed of its last move; the first step after
      // the move sets it back to rest, and sleeping bodies it touches feel that.
      if (!entry.rigid->getLinearVelocity().isZero() || !entry.rigid->getAngularVelocity().isZero()) return false;
      continue;
    }
    const btRigidBody& rigid = *entry.rigid;
    if (!rigid.isActive()) continue;  // asleep until something touches it
    // An awake body is still only when nothing acts on it at all: no speed, no gravity,
    // no force of this step.
    if (!rigid.getLinearVelocity().isZero() || !rigid.getAngularVelocity().isZero()) return false;
    if (!rigid.getGravity().isZero() || !entry.stepForce.isZero() || !entry.stepTorque.isZero()) return false;
  }
  // An awake body held still (no speed, no gravity) that presses into something would
  // still be pushed out by the solver's penetration recovery.
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
    const bool awake0 = manifold.getBody0()->isActive() && !manifold.getBody0()->isStaticOrKinematicObject();
    const bool awake1 = manifold.getBody1()->isActive() && !manifold.getBody1()->isStaticOrKinematicObject();
    if (!awake0 && !awake1) continue;
    // A trigger volume overlaps the ball waiting inside it without pushing it.
    if (!manifold.getBody0()->hasContactResponse() || !manifold.getBody1()->hasContactResponse()) continue;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      if (manifold.getContactPoint(p).getDistance() < 0.0f) return false;
    }
  }
  // A contact that has lost its point is still counting down to its exit.
  for (const auto& [key, contact] : touching) {
    if (contact.missing > 0) return false;
  }
  // Bullet wakes a sleeping body whose box overlaps an awake one's: that step must run.
  const btBroadphasePairArray& pairs = world->getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const auto* a = btRigidBody::upcast(static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    const auto* b = btRigidBody::upcast(static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (a == nullptr || b == nullptr || a->isStaticOrKinematicObject() || b->isStaticOrKinematicObject()) continue;
    if (a->isActive() || b->isActive()) return false;
  }
  return true;
}
