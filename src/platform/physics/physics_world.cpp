// PhysicsWorld: the public face of the Bullet world and the order of one fixed step.
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace {

PhysicsWorld* gCurrent = nullptr;

// Decides which broadphase pairs Bullet looks at: the layer matrix, and nothing between
// two pieces of scenery (static colliders and triggers) or two triggers.
class LayerFilter : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(PhysicsWorld::Impl& impl) : _impl(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const auto* a = _impl.entryOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const auto* b = _impl.entryOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a == nullptr || b == nullptr) {
      return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
             (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    }
    return _impl.pairWanted(*a, *b);
  }

 private:
  PhysicsWorld::Impl& _impl;
};

void tickCallback(btDynamicsWorld* world, btScalar) {
  static_cast<PhysicsWorld::Impl*>(world->getWorldUserInfo())->diffContacts();
}

}  // namespace

PhysicsWorld::Impl::Impl(const PhysicsWorldDef& worldDef) : def(worldDef) {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                    configuration.get());
  ghostCallback = std::make_unique<btGhostPairCallback>();
  broadphase->getOverlappingPairCache()->setInternalGhostPairCallback(ghostCallback.get());
  filter = std::make_unique<LayerFilter>(*this);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  world->setGravity(toBt(def.gravity));
  btContactSolverInfo& solverInfo = world->getSolverInfo();
  solverInfo.m_numIterations = std::max(1, def.solverIterations);
  // Push overlapping bodies apart by position only: velocity-based recovery would make a
  // dropped ball or a landing pin hop back up.
  solverInfo.m_splitImpulse = 1;
  solverInfo.m_splitImpulsePenetrationThreshold = 0.0f;
  solverInfo.m_leastSquaresResidualThreshold = std::max(0.0f, def.solverTolerance);
  // Bodies that are asleep and scenery that stands still keep their boxes: the game's
  // own moves of scenery update theirs (syncEntryPose).
  world->setForceUpdateAllAabbs(false);
  world->setInternalTickCallback(tickCallback, this);
  for (auto& row : collide) std::fill(std::begin(row), std::end(row), true);
}

PhysicsWorld::Impl::~Impl() {
  for (auto& [id, entry] : entries) {
    if (entry->inWorld) remove(*entry);
    if (entry->body != nullptr) entry->body->_record = nullptr;
  }
  entries.clear();
}

bool PhysicsWorld::Impl::anyDynamicAwake() const {
  for (const auto& [id, entry] : entries) {
    if (entry->rigid != nullptr && entry->inWorld && !entry->body->_def.isKinematic && entry->rigid->isActive()) {
      return true;
    }
  }
  return false;
}

PhysicsEntry* PhysicsWorld::Impl::entryOf(const btCollisionObject* object) const {
  return object == nullptr ? nullptr : static_cast<PhysicsEntry*>(object->getUserPointer());
}

bool PhysicsWorld::Impl::pairWanted(const PhysicsEntry& a, const PhysicsEntry& b) const {
  const bool aMoves = a.kind == PhysicsEntry::Kind::BODY;
  const bool bMoves = b.kind == PhysicsEntry::Kind::BODY;
  if (!aMoves && !bMoves) return false;
  if (a.isTrigger() && b.isTrigger()) return false;
  // Two solids that only go where they are put (scenery, kinematic bodies) never push
  // each other and have no contact to report: a pin frozen in the pit, or an obstacle
  // gliding over the lane, is not tested against the ground every substep. Triggers
  // still see kinematic bodies. A body changing between kinematic and dynamic is taken
  // out and put back, so its pairs are asked again.
  if (!a.isTrigger() && !b.isTrigger() && isStill(a) && isStill(b)) return false;
  if (b.rider == &a || a.rider == &b) return false;  // a body and a trigger riding on it
  return collide[a.layer & 31][b.layer & 31];
}

bool PhysicsWorld::Impl::isStill(const PhysicsEntry& entry) {
  return entry.kind != PhysicsEntry::Kind::BODY || entry.body->_def.isKinematic;
}

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def) : _impl(std::make_unique<Impl>(def)), _previous(gCurrent) {
  gCurrent = this;
  // Content made before the world existed joins it now.
  if (!Engine::hasCurrent()) return;
  SceneManager& scenes = Engine::current().scenes();
  for (Scene* scene : {&scenes.persistentScene(), &scenes.activeScene()}) {
    for (RigidBody* body : scene->findComponents<RigidBody>()) {
      if (body->isActiveAndEnabled()) bodyChanged(*body);
    }
    for (Collider* collider : scene->findComponents<Collider>()) {
      if (collider->isActiveAndEnabled()) colliderChanged(*collider);
    }
  }
}

PhysicsWorld::~PhysicsWorld() {
  // An engine still holding this world would step a dead system on its next frame.
  if (Engine::hasCurrent()) Engine::current().removeSystem(*this);
  _impl.reset();
  if (gCurrent == this) gCurrent = _previous;
}

PhysicsWorld* PhysicsWorld::current() { return gCurrent; }

Vector3 PhysicsWorld::gravity() const { return fromBt(_impl->world->getGravity()); }

void PhysicsWorld::setGravity(const Vector3& gravity) {
  _impl->def.gravity = gravity;
  _impl->world->setGravity(toBt(gravity));
  for (auto& [id, entry] : _impl->entries) {
    if (entry->rigid != nullptr && entry->body->useGravity()) entry->rigid->setGravity(toBt(gravity));
  }
}

void PhysicsWorld::setLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= Layers::COUNT || layerB < 0 || layerB >= Layers::COUNT) return;
  if (_impl->collide[layerA][layerB] == collide) return;
  _impl->collide[layerA][layerB] = collide;
  _impl->collide[layerB][layerA] = collide;
  // Pairs already found keep their contact until re-inserted; start everything afresh.
  for (auto& [id, entry] : _impl->entries) {
    if (entry->inWorld && (entry->layer == layerA || entry->layer == layerB)) {
      _impl->remove(*entry);
      _impl->insert(*entry);
    }
  }
}

bool PhysicsWorld::ignoreLayerCollision(std::string_view layerA, std::string_view layerB, bool ignore) {
  const int a = Layers::nameToLayer(layerA);
  const int b = Layers::nameToLayer(layerB);
  if (a < 0 || b < 0) return false;
  setLayerCollision(a, b, !ignore);
  return true;
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= Layers::COUNT || layerB < 0 || layerB >= Layers::COUNT) return false;
  return _impl->collide[layerA][layerB];
}

void PhysicsWorld::resetLayerCollisions() {
  for (int a = 0; a < Layers::COUNT; ++a) {
    for (int b = 0; b < Layers::COUNT; ++b) setLayerCollision(a, b, true);
  }
}

int PhysicsWorld::objectCount() const {
  int count = 0;
  for (const auto& [id, entry] : _impl->entries) count += entry->inWorld ? 1 : 0;
  return count;
}

void PhysicsWorld::syncScene() { _impl->sync(); }

void PhysicsWorld::setSleepDelay(float seconds) { _impl->def.sleepDelay = std::max(0.0f, seconds); }

void PhysicsWorld::setSkipIdleSteps(bool skip) { _impl->def.skipIdleSteps = skip; }

void PhysicsWorld::setSubStep(float seconds) { _impl->def.subStep = std::max(seconds, 1e-4f); }

float PhysicsWorld::subStep() const { return _impl->def.subStep; }

void PhysicsWorld::setSolverIterations(int iterations) {
  _impl->def.solverIterations = std::max(1, iterations);
  _impl->world->getSolverInfo().m_numIterations = _impl->def.solverIterations;
}

int PhysicsWorld::solverIterations() const { return _impl->def.solverIterations; }

long long PhysicsWorld::skippedSteps() const { return _impl->skippedSteps; }

void PhysicsWorld::fixedStep(float seconds) {
  Impl& impl = *_impl;
  if (seconds <= 0.0f) return;
  impl.sync();
  for (auto& [id, entry] : impl.entries) {
    if (entry->rigid != nullptr && entry->inWorld) impl.applyBodyInputs(*entry);
  }
  // Whole substeps of equal length: Bullet's own time accumulator would drift with float
  // round-off and now and then run three or five substeps instead of four.
  const float wanted = std::max(impl.def.subStep, 1e-4f);
  int count = std::clamp(static_cast<int>(std::lround(seconds / wanted)), 1, std::max(1, impl.def.maxSubSteps));
  // Small substeps are for bodies moving under the solver. With every dynamic body
  // asleep only the game's own moves are left (the waiting ball's swing, obstacles),
  // and one substep carries them as well as four.
  if (!impl.anyDynamicAwake()) count = 1;
  impl.stepSeconds = seconds;
  impl.subStepSeconds = seconds / static_cast<float>(count);
  if (impl.def.skipIdleSteps && impl.nothingCanMove()) {
    // Nothing would move: contacts stay as they are, trigger stays are still sent. The
    // broadphase still takes its turns (it reorders its tree and pairs as it goes), so
    // the steps after this one find their pairs in the same order as if it had run.
    // The contact tests between shapes are left out: with every pose as it was, they
    // would find the very points the next simulated step finds anyway.
    for (int i = 0; i < count; ++i) {
      impl.world->updateAabbs();
      impl.world->computeOverlappingPairs();
    }
    ++impl.skippedSteps;
    impl.dispatchEvents();
    return;
  }
  impl.changedThisStep = false;
  // Bullet keeps this delay in one global; each world sets its own before it steps.
  gDeactivationTime = impl.def.sleepDelay;
  for (int i = 0; i < count; ++i) {
    impl.beforeSubStep(i, count);
    impl.rememberVelocities();
    impl.world->stepSimulation(impl.subStepSeconds, 0, impl.subStepSeconds);
  }
  impl.writeBack();
  impl.dispatchEvents();
}

bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           unsigned layerMask) {
  const float length = glm::length(direction);
  if (length <= 0.0f || maxDistance <= 0.0f) return false;
  _impl->sync();
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + direction / length * maxDistance);

  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(const btVector3& a, const btVector3& b, const PhysicsWorld::Impl& impl, unsigned mask)
        : ClosestRayResultCallback(a, b), impl(impl), mask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* entry = impl.entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (entry == nullptr || entry->isTrigger()) return false;
      return (mask >> (entry->layer & 31)) & 1u;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
      part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : 0;
      return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
    }
    const PhysicsWorld::Impl& impl;
    unsigned mask;
    int part = 0;
  } callback(from, to, *_impl, layerMask);
  _impl->world->rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  const PhysicsEntry* entry = _impl->entryOf(callback.m_collisionObject);
  if (entry == nullptr) return false;
  hit = RaycastHit{};
  if (entry->kind == PhysicsEntry::Kind::BODY) {
    hit.rigidbody = entry->body;
    const auto part = static_cast<std::size_t>(std::max(0, callback.part));
    hit.collider = part < entry->parts.size() ? entry->parts[part] : nullptr;
  } else {
    hit.collider = entry->standalone;
  }
  hit.point = fromBt(callback.m_hitPointWorld);
  hit.normal = fromBt(callback.m_hitNormalWorld.normalized());
  hit.distance = callback.m_closestHitFraction * maxDistance;
  return true;
}

void PhysicsWorld::bodyChanged(RigidBody& body) {
  ++_impl->bodyEpoch;
  if (std::find(_impl->dirtyBodies.begin(), _impl->dirtyBodies.end(), &body) == _impl->dirtyBodies.end()) {
    _impl->dirtyBodies.push_back(&body);
  }
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  if (std::find(_impl->dirtyColliders.begin(), _impl->dirtyColliders.end(), &collider) ==
      _impl->dirtyColliders.end()) {
    _impl->dirtyColliders.push_back(&collider);
  }
}

void PhysicsWorld::bodyRemoved(RigidBody& body) {
  Impl& impl = *_impl;
  ++impl.bodyEpoch;
  std::erase(impl.dirtyBodies, &body);
  if (body._record == nullptr) return;
  PhysicsEntry& entry = *body._record;
  // Its colliders find their new place (another body, or the scenery) at the next sync.
  for (Collider* part : entry.parts) {
    impl.colliderEntry.erase(part);
    if (part->isActiveAndEnabled()) colliderChanged(*part);
  }
  impl.destroyEntry(entry);
}

void PhysicsWorld::colliderRemoved(Collider& collider) {
  Impl& impl = *_impl;
  std::erase(impl.dirtyColliders, &collider);
  auto found = impl.colliderEntry.find(&collider);
  if (found == impl.colliderEntry.end()) return;
  PhysicsEntry& entry = *found->second;
  impl.colliderEntry.erase(found);
  if (entry.kind == PhysicsEntry::Kind::BODY) {
    std::erase(entry.parts, &collider);
    impl.forgetCollider(&collider);
    entry.shapeDirty = true;
    bodyChanged(*entry.body);
  } else {
    impl.destroyEntry(entry);
  }
}
