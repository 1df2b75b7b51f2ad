// Contacts and trigger overlaps: found after every substep by comparing Bullet's contact
// manifolds with the substep before, gathered as events, and sent to the components'
// hooks once the step is done (never from inside Bullet).
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/physics/physics_internal.h"
#include "platform/scene/game_object.h"

namespace {

// A solid pair starts touching within this gap and stays touching while Bullet keeps any
// contact point, so a resting or rolling contact does not flicker on and off.
constexpr float kTouchDistance = 0.01f;

// A body's contact index picks the child shape, and `parts` is kept in the same order, so the
// index leads straight to the collider. An index outside the list falls back to the first part.
// The result is null for a body without parts, which `diffContacts` checks before it stores a
// contact.
Collider* partCollider(const PhysicsEntry& entry, int index) {
  if (entry.kind != PhysicsEntry::Kind::BODY) return entry.standalone;
  if (index < 0 || static_cast<std::size_t>(index) >= entry.parts.size()) {
    return entry.parts.empty() ? nullptr : entry.parts.front();
  }
  return entry.parts[static_cast<std::size_t>(index)];
}

// Adds the turning speed at `point` to the speed of the centre of mass, both from before the
// substep. A ball moving at (-1, 0, 0) with spin (0, 0, 10) touches 0.1 below its centre: the
// cross product gives (1, 0, 0), so the touching point is at rest, as in pure rolling. Static
// colliders and triggers have no rigid body and count as standing still.
Vector3 velocityAt(const PhysicsEntry& entry, const btVector3& point) {
  if (entry.rigid == nullptr) return Vector3(0);
  return fromBt(entry.preVelocity + entry.preSpin.cross(point - entry.rigid->getCenterOfMassPosition()));
}

template <typename Call>
void sendTo(GameObject& object, Call call) {
  if (!object.activeInHierarchy()) return;
  // The pointers are copied first, so the loop does not walk the object's own list while hooks
  // run. Each component's state is read just before its call, so one that an earlier hook disabled
  // is left out.
  std::vector<Component*> components;
  components.reserve(object.components().size());
  for (const auto& component : object.components()) components.push_back(component.get());
  for (Component* component : components) {
    if (component->isActiveAndEnabled()) call(*component);
  }
}

}  // namespace

// Has to run before the substep: the solver changes both velocities on impact, and `velocityAt`
// would then report the speed after the bounce.
void PhysicsWorld::Impl::rememberVelocities() {
  for (auto& [id, entry] : entries) {
    if (entry->rigid == nullptr) continue;
    entry->preVelocity = entry->rigid->getLinearVelocity();
    entry->preSpin = entry->rigid->getAngularVelocity();
  }
}

// Builds the set of pairs touching now and compares it with `touching`: pairs only in the new set
// enter, pairs only in the old one exit or are held for a while. Both are ordered maps, so events
// of one substep come out in key order, enters before exits.
void PhysicsWorld::Impl::diffContacts() {
  std::map<PairKey, PairContact> now;
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    PhysicsEntry* a = entryOf(manifold->getBody0());
    PhysicsEntry* b = entryOf(manifold->getBody1());
    if (a == nullptr || b == nullptr || a == b) continue;
    // Distance is negative when shapes overlap, so the smallest one is the deepest. Distances of
    // 0.004, -0.002 and 0.001 select index 1, and that one point stands for the whole manifold.
    int deepest = 0;
    for (int j = 1; j < points; ++j) {
      if (manifold->getContactPoint(j).getDistance() < manifold->getContactPoint(deepest).getDistance()) deepest = j;
    }
    const btManifoldPoint& point = manifold->getContactPoint(deepest);
    // Bullet may list the two bodies in either order, but the key needs the low id first. Ids 7
    // and 3 give a key starting 3, 7 with the parts exchanged too; otherwise one pair could appear
    // under two keys and seem to part and meet again.
    const bool swapped = a->id > b->id;
    const int partA = a->kind == PhysicsEntry::Kind::BODY ? std::max(0, point.m_index0) : 0;
    const int partB = b->kind == PhysicsEntry::Kind::BODY ? std::max(0, point.m_index1) : 0;
    const PairKey key = swapped ? PairKey{b->id, a->id, partB, partA} : PairKey{a->id, b->id, partA, partB};
    if (now.count(key) != 0) continue;
    const bool trigger = a->isTrigger() || b->isTrigger();
    const bool wasTouching = touching.count(key) != 0;
    // At a gap of 0.005 a solid pair starts touching, while a trigger needs a real overlap or
    // exact touch. At 0.03 a solid pair continues only if it was touching before.
    const bool isTouching = trigger ? point.getDistance() <= 0.0f
                                    : point.getDistance() <= kTouchDistance || wasTouching;
    if (!isTouching) continue;
    PairContact contact;
    contact.colliderA = partCollider(*a, point.m_index0);
    contact.colliderB = partCollider(*b, point.m_index1);
    contact.point = fromBt(point.getPositionWorldOnB());
    contact.normalOnB = fromBt(point.m_normalWorldOnB);  // from body 1 toward body 0
    contact.velocityA = velocityAt(*a, point.getPositionWorldOnB());
    contact.velocityB = velocityAt(*b, point.getPositionWorldOnB());
    // The contact must follow the key's order. The normal is turned round as well, so it still
    // points from the second entry toward the first.
    if (swapped) {
      std::swap(contact.colliderA, contact.colliderB);
      std::swap(contact.velocityA, contact.velocityB);
      contact.normalOnB = -contact.normalOnB;
    }
    if (contact.colliderA == nullptr || contact.colliderB == nullptr) continue;
    now.emplace(key, contact);
  }
  auto isTriggerPair = [this](const PairKey& key) {
    auto a = entries.find(key.first);
    auto b = entries.find(key.second);
    return (a != entries.end() && a->second->isTrigger()) || (b != entries.end() && b->second->isTrigger());
  };
  for (const auto& [key, contact] : now) {
    if (touching.count(key) != 0) continue;
    const auto type = isTriggerPair(key) ? PhysicsEvent::Type::TRIGGER_ENTER : PhysicsEvent::Type::COLLISION_ENTER;
    events.push_back(PhysicsEvent{type, key, contact});
  }
  for (const auto& [key, contact] : touching) {
    if (now.count(key) != 0) continue;
    const bool trigger = isTriggerPair(key);
    // A rolling or sliding contact loses its point now and then for a substep while
    // Bullet replaces it: a solid pair only counts as parted after a whole step without
    // one, however many substeps the step has.
    const int partingSubsteps = std::max(1, static_cast<int>(std::lround(stepSeconds / subStepSeconds)));
    // With 4 parting substeps, the pair is held with `missing` at 1, 2 and 3, and the fourth
    // substep without a point sends the exit. Finding a point earlier stores a fresh contact,
    // which starts again from 0. Triggers exit at once.
    if (!trigger && contact.missing + 1 < partingSubsteps) {
      PairContact held = contact;
      ++held.missing;
      now.emplace(key, held);
      continue;
    }
    const auto type = trigger ? PhysicsEvent::Type::TRIGGER_EXIT : PhysicsEvent::Type::COLLISION_EXIT;
    // The exit carries the last contact that was found, since there is no current point to report.
    events.push_back(PhysicsEvent{type, key, contact});
  }
  touching.swap(now);
}

// Adds a stay event for each trigger pair that is still overlapping and did not enter during this
// step, then sends everything in the order gathered, stays last.
void PhysicsWorld::Impl::dispatchEvents() {
  std::set<PairKey> entered;
  for (const PhysicsEvent& event : events) {
    if (event.type == PhysicsEvent::Type::TRIGGER_ENTER) entered.insert(event.pair);
  }
  for (const auto& [key, contact] : touching) {
    if (entered.count(key) != 0) continue;
    auto a = entries.find(key.first);
    auto b = entries.find(key.second);
    if (a == entries.end() || b == entries.end()) continue;
    if (a->second->isTrigger() || b->second->isTrigger()) {
      events.push_back(PhysicsEvent{PhysicsEvent::Type::TRIGGER_STAY, key, contact});
    }
  }
  std::vector<PhysicsEvent> pending;
  // Emptying `events` before the first hook runs means the loop walks a local list that hooks
  // cannot reach.
  pending.swap(events);
  // A hook may hide, move or destroy anything; every event is checked again before it
  // is sent.
  auto alive = [this](int id, const Collider* collider) -> PhysicsEntry* {
    auto found = entries.find(id);
    if (found == entries.end()) return nullptr;
    // The collider pointer is only used as a lookup key here, so it can be tested before anything
    // reads through it. A collider that has since passed to another entry also drops the event.
    auto owner = colliderEntry.find(collider);
    if (owner == colliderEntry.end() || owner->second != found->second.get()) return nullptr;
    return found->second.get();
  };
  for (const PhysicsEvent& event : pending) {
    PhysicsEntry* a = alive(event.pair.first, event.contact.colliderA);
    PhysicsEntry* b = alive(event.pair.second, event.contact.colliderB);
    if (a == nullptr || b == nullptr) continue;
    Collider& colliderA = *event.contact.colliderA;
    Collider& colliderB = *event.contact.colliderB;
    const bool isCollision =
        event.type == PhysicsEvent::Type::COLLISION_ENTER || event.type == PhysicsEvent::Type::COLLISION_EXIT;
    if (isCollision) {
      const bool enter = event.type == PhysicsEvent::Type::COLLISION_ENTER;
      auto tell = [enter](PhysicsEntry& self, Collider& own, PhysicsEntry& other, Collider& otherCollider,
                          const Vector3& point, const Vector3& normal, const Vector3& relative) {
        Collision collision;
        collision.collider = &otherCollider;
        collision.gameObject = &otherCollider.gameObject();
        collision.rigidbody = other.body;
        collision.point = point;
        collision.normal = normal;
        collision.relativeVelocity = relative;
        auto call = [&](Component& c) {
          if (enter) {
            c.onCollisionEnter(collision);
          } else {
            c.onCollisionExit(collision);
          }
        };
        // A part may sit on a child object: that object hears first, then the body's own object.
        // When they are the same, the hooks run once.
        sendTo(own.gameObject(), call);
        if (self.object != &own.gameObject()) sendTo(*self.object, call);
      };
      const PairContact& c = event.contact;
      // Each side gets a normal pointing toward itself and the other's velocity relative to its
      // own. If A hits a resting B at (2, 0, 0), A is told (-2, 0, 0) and B is told (2, 0, 0).
      tell(*a, colliderA, *b, colliderB, c.point, c.normalOnB, c.velocityB - c.velocityA);
      // The hooks of the first side may have removed either collider, so both are looked up again
      // before the second side is told.
      if (alive(event.pair.first, &colliderA) && alive(event.pair.second, &colliderB)) {
        tell(*b, colliderB, *a, colliderA, c.point, -c.normalOnB, c.velocityA - c.velocityB);
      }
      continue;
    }
    // If both entries are triggers, the one with the lower id takes the trigger's role.
    PhysicsEntry& trigger = a->isTrigger() ? *a : *b;
    PhysicsEntry& other = a->isTrigger() ? *b : *a;
    Collider& triggerCollider = a->isTrigger() ? colliderA : colliderB;
    Collider& otherCollider = a->isTrigger() ? colliderB : colliderA;
    auto call = [&event](Collider& with) {
      return [&event, &with](Component& c) {
        switch (event.type) {
          case PhysicsEvent::Type::TRIGGER_ENTER: c.onTriggerEnter(with); break;
          case PhysicsEvent::Type::TRIGGER_STAY: c.onTriggerStay(with); break;
          default: c.onTriggerExit(with); break;
        }
      };
    };
    (void)trigger;
    sendTo(triggerCollider.gameObject(), call(otherCollider));
    if (!alive(other.id, &otherCollider)) continue;
    sendTo(otherCollider.gameObject(), call(triggerCollider));
    if (other.object != &otherCollider.gameObject()) sendTo(*other.object, call(triggerCollider));
  }
}
