// Keeping Bullet in step with the scene: entries for new, edited and removed bodies and
// colliders, Transform -> body poses before a step and body -> Transform after it.
#include <algorithm>

#include "platform/physics/physics_internal.h"
#include "platform/scene/game_object.h"

namespace {

// Colliders that make up `body`: on its object and on descendants without a body of
// their own.
void gatherParts(const GameObject& object, const RigidBody& body, std::vector<Collider*>& parts) {
  for (Collider* collider : object.getComponents<Collider>()) {
    // Triggers never join a body's compound; processDirtyColliders gives them entries of their
    // own.
    if (collider->isActiveAndEnabled() && !collider->isTrigger()) parts.push_back(collider);
  }
  for (Transform* child : object.transform().children()) {
    const GameObject& childObject = child->gameObject();
    if (!childObject.activeInHierarchy()) continue;
    const RigidBody* own = childObject.getComponent<RigidBody>();
    // Stops at a child that has an active body, together with all below it. A child whose own body
    // is disabled is still searched, so its colliders count towards `body`.
    if (own != nullptr && own != &body && own->isActiveAndEnabled()) continue;
    gatherParts(childObject, body, parts);
  }
}

}  // namespace

// Leaves scale out, since a rigid transform can't hold it; buildBody works scale into the offsets
// instead. Bodies need `* comOffset` on top of this.
btTransform PhysicsWorld::Impl::objectPose(const GameObject& object) const {
  return btTransform(toBt(object.transform().rotation()), toBt(object.transform().position()));
}

// Makes the bookkeeping only: there is no Bullet object yet and nothing is in the world. The entry
// lives on the heap, so the returned reference, `_record` and Bullet's user pointer stay good
// until destroyEntry.
PhysicsEntry& PhysicsWorld::Impl::createEntry(PhysicsEntry::Kind kind, GameObject& object) {
  auto entry = std::make_unique<PhysicsEntry>();
  entry->id = nextId++;
  entry->kind = kind;
  entry->object = &object;
  entry->layer = object.layer();
  PhysicsEntry& ref = *entry;
  entries.emplace(ref.id, std::move(entry));
  return ref;
}

void PhysicsWorld::Impl::forgetPairs(int id) {
  std::erase_if(touching, [id](const auto& item) { return item.first.first == id || item.first.second == id; });
  std::erase_if(events, [id](const PhysicsEvent& e) { return e.pair.first == id || e.pair.second == id; });
}

// For a collider that leaves while its body's entry lives on: other contacts of that body are
// kept, which forgetPairs would drop too. Pointers are only compared here, never followed.
void PhysicsWorld::Impl::forgetCollider(const Collider* collider) {
  std::erase_if(touching, [collider](const auto& item) {
    return item.second.colliderA == collider || item.second.colliderB == collider;
  });
  std::erase_if(events, [collider](const PhysicsEvent& e) {
    return e.contact.colliderA == collider || e.contact.colliderB == collider;
  });
}

// Undoes each link to the entry before freeing it, so `entry` is a dangling reference once this
// returns. It must leave the Bullet world first, because the entry owns the collision object.
void PhysicsWorld::Impl::destroyEntry(PhysicsEntry& entry) {
  ++bodyEpoch;
  if (entry.inWorld) remove(entry);
  forgetPairs(entry.id);
  for (auto& [id, other] : entries) {
    if (other->rider == &entry) other->rider = nullptr;
  }
  for (Collider* part : entry.parts) {
    auto found = colliderEntry.find(part);
    // buildBody may already have handed this collider to another entry; that newer link must
    // survive.
    if (found != colliderEntry.end() && found->second == &entry) colliderEntry.erase(found);
  }
  if (entry.standalone != nullptr) {
    auto found = colliderEntry.find(entry.standalone);
    if (found != colliderEntry.end() && found->second == &entry) colliderEntry.erase(found);
  }
  if (entry.body != nullptr) entry.body->_record = nullptr;
  entries.erase(entry.id);
}

void PhysicsWorld::Impl::insert(PhysicsEntry& entry) {
  if (entry.inWorld || !entry.collisionObject) return;
  // Read again at each insertion because the layer filter decides pairs from this copy, not from
  // the object.
  entry.layer = entry.object->layer();
  if (entry.rigid != nullptr) {
    world->addRigidBody(entry.rigid);
  } else {
    world->addCollisionObject(entry.collisionObject.get());
  }
  entry.inWorld = true;
  changedThisStep = true;
}

void PhysicsWorld::Impl::remove(PhysicsEntry& entry) {
  if (!entry.inWorld) return;
  if (entry.rigid != nullptr) {
    world->removeRigidBody(entry.rigid);
  } else {
    world->removeCollisionObject(entry.collisionObject.get());
  }
  entry.inWorld = false;
  changedThisStep = true;
}

// Sorts each changed collider into the kind of entry it now needs. Colliders for bodies only mark
// the body here; the link in colliderEntry is made when buildBody gathers its parts.
void PhysicsWorld::Impl::processDirtyColliders() {
  std::vector<Collider*> pending;
  // Swapped out first, so the list being walked can't change under the loop.
  pending.swap(dirtyColliders);
  for (Collider* collider : pending) {
    if (!collider->isActiveAndEnabled()) continue;
    RigidBody* owner = collider->attachedRigidbody();
    auto found = colliderEntry.find(collider);
    PhysicsEntry* existing = found == colliderEntry.end() ? nullptr : found->second;
    // Trigger is tested before owner: a trigger on an object with a body still gets a TRIGGER
    // entry, not a place in the BODY.
    const PhysicsEntry::Kind wanted = collider->isTrigger() ? PhysicsEntry::Kind::TRIGGER
                                      : owner != nullptr   ? PhysicsEntry::Kind::BODY
                                                           : PhysicsEntry::Kind::STATIC;
    // The collider changed role or owner. A body loses one part and is rebuilt without it, while a
    // static or trigger entry stands for this collider alone and goes entirely.
    if (existing != nullptr && (existing->kind != wanted || (wanted == PhysicsEntry::Kind::BODY && existing->body != owner))) {
      if (existing->kind == PhysicsEntry::Kind::BODY) {
        std::erase(existing->parts, collider);
        existing->shapeDirty = true;
        colliderEntry.erase(collider);
        forgetCollider(collider);
      } else {
        destroyEntry(*existing);
      }
      existing = nullptr;
    }
    if (existing != nullptr) {
      existing->shapeDirty = true;
      continue;
    }
    if (wanted == PhysicsEntry::Kind::BODY) {
      // A collider can be handled before its body has been. The record made here is then found and
      // reused by processDirtyBodies, so a body never gets two.
      if (owner->_record == nullptr) {
        PhysicsEntry& entry = createEntry(PhysicsEntry::Kind::BODY, owner->gameObject());
        entry.body = owner;
        owner->_record = &entry;
      }
      owner->_record->shapeDirty = true;
    } else {
      PhysicsEntry& entry = createEntry(wanted, collider->gameObject());
      entry.standalone = collider;
      colliderEntry[collider] = &entry;
    }
  }
}

void PhysicsWorld::Impl::processDirtyBodies() {
  std::vector<RigidBody*> pending;
  pending.swap(dirtyBodies);
  for (RigidBody* body : pending) {
    if (!body->isActiveAndEnabled()) continue;
    if (body->_record == nullptr) {
      PhysicsEntry& entry = createEntry(PhysicsEntry::Kind::BODY, body->gameObject());
      entry.body = body;
      body->_record = &entry;
    }
    body->_record->shapeDirty = true;
  }
}

// Rebuilds the whole body from its current colliders, scale and settings, keeping the btRigidBody
// if there is one. Taking over a static collider destroys that collider's entry, so references to
// other entries must not be held across this call.
void PhysicsWorld::Impl::buildBody(PhysicsEntry& entry) {
  RigidBody& body = *entry.body;
  GameObject& object = body.gameObject();
  std::vector<Collider*> parts;
  gatherParts(object, body, parts);
  // Colliders that move into this body leave the scenery or another body.
  for (Collider* part : parts) {
    auto found = colliderEntry.find(part);
    if (found != colliderEntry.end() && found->second != &entry) {
      PhysicsEntry& other = *found->second;
      colliderEntry.erase(found);
      if (other.kind == PhysicsEntry::Kind::BODY) {
        std::erase(other.parts, part);
        other.shapeDirty = true;
      } else {
        destroyEntry(other);
      }
    }
    colliderEntry[part] = &entry;
  }
  // Colliders that were parts before and are no longer: unlink them unless they already belong
  // elsewhere, and drop their contacts.
  for (Collider* old : entry.parts) {
    if (std::find(parts.begin(), parts.end(), old) != parts.end()) continue;
    auto found = colliderEntry.find(old);
    if (found != colliderEntry.end() && found->second == &entry) colliderEntry.erase(found);
    forgetCollider(old);
  }
  entry.parts = parts;

  const Vector3 scale = object.transform().lossyScale();
  entry.builtScale = scale;
  // Bullet puts a body's origin at its centre of mass, so the shapes shift the other way. With
  // centerOfMass (0, 1, 0) and scale 2, com is (0, 2, 0) and a shape at the object's origin goes
  // to (0, -2, 0).
  const Vector3 com = body._def.centerOfMass * scale;
  entry.comOffset.setIdentity();
  entry.comOffset.setOrigin(toBt(com));

  // The compound only points at its children; `shapes` owns them. Children are added in the order
  // of `parts`, and raycast relies on that to turn a child index into a collider.
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<float> volumes;
  std::vector<btTransform> poses;
  float totalVolume = 0.0f;
  for (Collider* part : parts) {
    btTransform pose;
    float volume = 0.0f;
    shapes.push_back(makeShape(*part, object, pose, volume));
    pose.setOrigin(pose.getOrigin() - toBt(com));
    poses.push_back(pose);
    volumes.push_back(volume);
    totalVolume += volume;
  }
  if (shapes.empty()) {  // a body without colliders still needs something to hold its mass
    shapes.push_back(std::make_unique<btSphereShape>(0.05f));
    poses.push_back(btTransform::getIdentity());
    volumes.push_back(1.0f);
    totalVolume = 1.0f;
  }
  // Inertia about the centre of mass: each part's own plus its offset (parallel axes),
  // the mass shared by volume.
  btVector3 inertia(0, 0, 0);
  // Bullet takes a mass of zero to mean a static body, hence the floor.
  const float mass = std::max(body._def.mass, 1e-4f);
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    compound->addChildShape(poses[i], shapes[i].get());
    // Mass 6 over volumes 1 and 2 gives shares of 2 and 4. If no part has volume, all get equal
    // shares, which avoids dividing by zero.
    const float share = totalVolume > 0.0f ? mass * volumes[i] / totalVolume : mass / static_cast<float>(shapes.size());
    btVector3 own;
    shapes[i]->calculateLocalInertia(share, own);
    const btVector3 d = poses[i].getOrigin();
    // A share of 2 at d = (3, 0, 0) adds (0, 18, 18): nothing about the x axis it lies on, 2 * 9
    // about the others.
    inertia += own + share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                       d.x() * d.x() + d.y() * d.y());
  }

  // Out of the world before the shape changes, so no broadphase pair or cached contact outlives
  // the old shape.
  remove(entry);
  btVector3 velocity = toBt(body._velocity);
  btVector3 spin = toBt(body._angularVelocity);
  // The simulated velocity wins over the one stored on the component. Both are read now because
  // applyKinematicState zeroes them.
  if (entry.rigid != nullptr) {
    velocity = entry.rigid->getLinearVelocity();
    spin = entry.rigid->getAngularVelocity();
  }
  if (entry.rigid == nullptr) {
    ++bodyEpoch;  // a trigger on this object may ride on it from now on
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    auto rigid = std::make_unique<btRigidBody>(info);
    // A plain view of the object that collisionObject owns. It stays null for entries that are not
    // bodies, which is how insert and remove tell them apart.
    entry.rigid = rigid.get();
    entry.collisionObject = std::move(rigid);
    entry.collisionObject->setUserPointer(&entry);
  } else {
    entry.rigid->setCollisionShape(compound.get());
  }
  entry.compound = std::move(compound);  // after the body stops pointing at the old one
  entry.shapes = std::move(shapes);
  // Kept so that applyKinematicState can restore it when a kinematic body turns dynamic.
  entry.inertia = inertia;
  entry.rigid->setMassProps(mass, inertia);
  entry.rigid->updateInertiaTensor();

  // One material serves the whole body: that of the first part, so the body's own object comes
  // before its descendants.
  const PhysicsMaterial material = parts.empty() ? PhysicsMaterial() : parts.front()->material();
  entry.rigid->setFriction(material.friction);
  entry.rigid->setRestitution(material.restitution);
  entry.rigid->setRollingFriction(material.rollingFriction);
  entry.rigid->setSpinningFriction(material.spinningFriction);
  entry.rigid->setDamping(body._def.linearDamping, body._def.angularDamping);
  entry.rigid->setSleepingThresholds(body._def.sleepLinearSpeed, body._def.sleepAngularSpeed);
  if (body._def.continuousCollision) {
    btVector3 low, high;
    entry.compound->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    const float thinnest = std::min({extent.x(), extent.y(), extent.z()});
    // A thinnest side of 0.2 starts sweeping once a step moves the body more than 0.1, with a
    // sphere of radius 0.08 that fits inside the shape.
    entry.rigid->setCcdMotionThreshold(thinnest * 0.5f);
    entry.rigid->setCcdSweptSphereRadius(thinnest * 0.4f);
  } else {
    // Zero switches the sweep off in Bullet.
    entry.rigid->setCcdMotionThreshold(0.0f);
  }
  const btTransform pose = objectPose(object) * entry.comOffset;
  entry.rigid->setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two poses, so both must
  // be set or the placement would count as motion.
  entry.rigid->setInterpolationWorldTransform(pose);
  entry.syncedPosition = object.transform().position();
  entry.syncedRotation = object.transform().rotation();
  entry.syncedStamp.take(object.transform());
  entry.builtKinematic = !body._def.isKinematic;  // forces the flags below to be set
  applyKinematicState(entry);
  if (!body._def.isKinematic) {
    entry.rigid->setLinearVelocity(velocity);
    entry.rigid->setAngularVelocity(spin);
    // A body rebuilt on the move (new size, new mass) goes on moving.
    if (!velocity.fuzzyZero() || !spin.fuzzyZero()) entry.rigid->activate(true);
  }
  entry.shapeDirty = false;
  // Last, because Bullet files a body as static or dynamic by its flags at the moment it is added.
  insert(entry);
}

void PhysicsWorld::Impl::applyKinematicState(PhysicsEntry& entry) {
  if (entry.rigid == nullptr) return;
  RigidBody& body = *entry.body;
  const bool kinematic = body._def.isKinematic;
  // With the role unchanged, nothing below runs, gravity and sleep settings included; buildBody
  // flips builtKinematic to get past this.
  if (entry.builtKinematic == kinematic) return;
  // Flags alone leave a body frozen or falling through the floor: take it out of the
  // world, change its role, and put it back.
  const bool wasInWorld = entry.inWorld;
  if (wasInWorld) remove(entry);
  btRigidBody& rigid = *entry.rigid;
  const btTransform pose = objectPose(body.gameObject()) * entry.comOffset;
  rigid.setWorldTransform(pose);
  rigid.setInterpolationWorldTransform(pose);
  entry.syncedPosition = body.transform().position();
  entry.syncedRotation = body.transform().rotation();
  // Switched at any time, perhaps just after a new scale: the next step looks afresh.
  entry.syncedStamp.clear();
  rigid.setLinearVelocity(btVector3(0, 0, 0));
  rigid.setAngularVelocity(btVector3(0, 0, 0));
  rigid.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  rigid.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  rigid.clearForces();
  entry.moving = false;
  if (kinematic) {
    // Zero mass means zero inverse mass, so contacts can't push the body.
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body that fell asleep would stop passing its moves on to what it touches.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const float mass = std::max(body._def.mass, 1e-4f);
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(mass, entry.inertia);
    rigid.updateInertiaTensor();
    if (body._def.canSleep && body._def.startAsleep) {
      // Forced because the plain setter refuses to leave DISABLE_DEACTIVATION, the state a
      // kinematic body was in.
      rigid.forceActivationState(ISLAND_SLEEPING);
    } else {
      rigid.forceActivationState(body._def.canSleep ? ACTIVE_TAG : DISABLE_DEACTIVATION);
      rigid.activate(true);
    }
  }
  if (body._def.useGravity) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Comes after setMassProps, since Bullet turns the acceleration into a force using the current
    // mass.
    rigid.setGravity(world->getGravity());
  } else {
    // Without this flag addRigidBody would give the body the world's gravity again on insertion.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
  rigid.updateInertiaTensor();
  entry.builtKinematic = kinematic;
  // When called from buildBody the body is already out, so it stays out and buildBody inserts it.
  if (wasInWorld) insert(entry);
}
