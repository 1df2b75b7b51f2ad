// Cost of one 0.02 s physics step with a ball going through ten pins and through the
// hundred-pin field: our PhysicsWorld (scene sync, kinematic moves, contact and trigger
// events, pose write-back included) beside a bare Bullet world holding the same bodies,
// stepped the plain way. The ratio of the two is the wrapper's overhead; the counters
// (pins moved, pin-steps awake) show that both worlds simulated the same throw.
// Each iteration is one whole throw; the time shown is the mean of one step in it.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "content/lane/lane_builder.h"
#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "content/lane/rack_builder.h"
#include "lane/ball_builder.h"
#include "lane/pin_rack_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kBallSpeed = 35.0f;  ///< as thrown, at the pins
constexpr float kMovedPin = 0.3f;    ///< a pin this far from its spot (units) was hit

struct Setup {
  bool field;
  int steps;      ///< steps timed: the ball's pass through the pins and their fall
  float ballZ;
};

constexpr Setup kTenPins{false, 100, 95.0f};
constexpr Setup kHundredPins{true, 150, 78.0f};

void addBall(Scene& scene, const Setup& setup) {
  GameObject& ball = scene.createObject("Ball");
  ball.setLayer(Layers::BALL);
  ball.transform().setPosition(Vector3(0.3f, LaneDimensions::BALL_REST_Y, setup.ballZ));
  RigidBodyDef def;
  def.mass = LaneDimensions::BALL_MASS;
  def.canSleep = false;
  def.continuousCollision = true;
  RigidBody& body = ball.addComponent<RigidBody>(def);
  body.setVelocity(Vector3(0.0f, 0.0f, kBallSpeed));
  body.setAngularVelocity(Vector3(kBallSpeed / LaneDimensions::BALL_RADIUS, 0.0f, 0.0f));  // rolling
  const BallBuildDef game;
  ball.addComponent<SphereCollider>(LaneDimensions::BALL_RADIUS)
      .setMaterial(PhysicsMaterial{game.friction, game.restitution, game.rollingFriction, 0.0f});
}

// The bodies both worlds hold: a floor under the pins, the pins, the ball.
void buildBareScene(Scene& scene, const Setup& setup) {
  GameObject& floor = scene.createObject("Ground");
  floor.setLayer(Layers::GROUND);
  floor.transform().setPosition(Vector3(0.0f, -0.5f, 90.0f));
  floor.addComponent<BoxCollider>(Vector3(LaneDimensions::BONUS_LANE_WIDTH, 1.0f, 60.0f))
      .setMaterial(LanePhysics::DECK_MATERIAL);
  if (setup.field) {
    RackBuilder::buildHundredPinField(scene);
  } else {
    RackBuilder::buildTenPinRack(scene);
  }
  addBall(scene, setup);
}

// What a match pays: the whole lane (gutters, deck, pit, walls, finish line, rack
// volumes) and the pins with their rack behaviour, sounds and contact handling.
void buildLaneScene(Scene& scene, const Setup& setup) {
  LaneBuildDef def;
  def.bonus = setup.field;
  LaneBuilder::build(scene, def);
  if (setup.field) {
    PinRackBuilder::createHundredPinField(scene);
  } else {
    PinRackBuilder::createTenPinRack(scene);
  }
  addBall(scene, setup);
}

void timeWrapper(benchmark::State& state, const Setup& setup, void (*build)(Scene&, const Setup&)) {
  for (auto _ : state) {
    Engine engine;
    PhysicsWorld world;
    LanePhysics::configureWorld(world);
    build(engine.activeScene(), setup);
    world.syncScene();
    std::vector<std::pair<const GameObject*, Vector3>> pins;
    for (const auto& object : engine.activeScene().objects()) {
      if (object->layer() == Layers::PIN) pins.emplace_back(object.get(), object->transform().position());
    }
    const auto start = std::chrono::steady_clock::now();
    long long awake = 0;  // pin-steps awake: the two worlds must simulate alike
    for (int i = 0; i < setup.steps; ++i) {
      world.fixedStep(kStep);
      for (const auto& pin : pins) awake += pin.first->getComponent<RigidBody>()->isSleeping() ? 0 : 1;
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count() / setup.steps);
    int moved = 0;
    for (const auto& [pin, from] : pins) moved += glm::length(pin->transform().position() - from) > kMovedPin ? 1 : 0;
    state.counters["pinsMoved"] = moved;
    state.counters["pinStepsAwake"] = static_cast<double>(awake);
  }
}

void BM_WrapperStep(benchmark::State& state, Setup setup) { timeWrapper(state, setup, buildBareScene); }
void BM_LaneSceneStep(benchmark::State& state, Setup setup) { timeWrapper(state, setup, buildLaneScene); }

// The same bodies made by hand in a plain Bullet world, from the scene's own colliders,
// with what the lane gives its bodies: the same round shapes, inertia from the parts'
// volumes, continuous collision, sleep speeds and delay, damping and materials, and the
// same early end of the solver's passes.
struct BarePart {
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0.0f;
};

BarePart barePart(const ColliderGeometry& g) {
  constexpr float pi = 3.14159265f;
  BarePart part;
  switch (g.kind) {
    case ColliderGeometry::Kind::BOX:
      part.shape = std::make_unique<btBoxShape>(btVector3(g.size.x, g.size.y, g.size.z) * 0.5f);
      part.volume = g.size.x * g.size.y * g.size.z;
      break;
    case ColliderGeometry::Kind::SPHERE:
      part.shape = std::make_unique<btSphereShape>(g.radius);
      part.volume = 4.0f / 3.0f * pi * g.radius * g.radius * g.radius;
      break;
    case ColliderGeometry::Kind::CYLINDER:
      part.shape = std::make_unique<btCylinderShape>(btVector3(g.radius, g.height * 0.5f, g.radius));
      part.volume = pi * g.radius * g.radius * g.height;
      break;
    case ColliderGeometry::Kind::SPHERE_HULL: {
      std::vector<btVector3> centers;
      float low = 0.0f, high = 0.0f, widest = 0.0f;
      for (std::size_t i = 0; i < g.points.size(); ++i) {
        centers.emplace_back(g.points[i].x, g.points[i].y, g.points[i].z);
        low = std::min(low, g.points[i].y - g.radii[i]);
        high = std::max(high, g.points[i].y + g.radii[i]);
        widest = std::max(widest, g.radii[i]);
      }
      part.shape = std::make_unique<btMultiSphereShape>(centers.data(), g.radii.data(), static_cast<int>(centers.size()));
      part.volume = pi * widest * widest * (high - low) * 0.6f;
      break;
    }
    default: {
      auto hull = std::make_unique<btConvexHullShape>();
      for (const Vector3& q : g.points) hull->addPoint(btVector3(q.x, q.y, q.z), false);
      hull->recalcLocalAabb();
      hull->setMargin(0.01f);
      part.shape = std::move(hull);
      part.volume = 1.0f;
      break;
    }
  }
  return part;
}

struct BareWorld {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  explicit BareWorld(Scene& scene) {
    world.setGravity(btVector3(0, -LanePhysics::GRAVITY, 0));
    world.getSolverInfo().m_splitImpulse = 1;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    world.getSolverInfo().m_leastSquaresResidualThreshold = PhysicsWorldDef().solverTolerance;
    gDeactivationTime = LanePhysics::SLEEP_DELAY;
    for (const auto& object : scene.objects()) addBody(*object);
  }
  ~BareWorld() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }

  void addBody(GameObject& object) {
    RigidBody* body = object.getComponent<RigidBody>();
    const Vector3 p = object.transform().position();
    auto compound = std::make_unique<btCompoundShape>();
    const Vector3 com = body != nullptr ? body->def().centerOfMass : Vector3(0.0f);
    const float mass = body != nullptr ? body->mass() : 0.0f;
    std::vector<BarePart> parts;
    std::vector<btVector3> offsets;
    float totalVolume = 0.0f;
    for (Collider* collider : object.getComponents<Collider>()) {
      if (collider->isTrigger()) continue;  // the rack volume only watches the ball
      const ColliderGeometry& g = collider->geometry();
      parts.push_back(barePart(g));
      offsets.emplace_back(g.center.x - com.x, g.center.y - com.y, g.center.z - com.z);
      totalVolume += parts.back().volume;
    }
    if (parts.empty()) return;
    btVector3 inertia(0, 0, 0);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      btTransform child = btTransform::getIdentity();
      child.setOrigin(offsets[i]);
      compound->addChildShape(child, parts[i].shape.get());
      if (mass <= 0.0f) continue;
      const float share = mass * parts[i].volume / totalVolume;
      btVector3 own;
      parts[i].shape->calculateLocalInertia(share, own);
      const btVector3 d = offsets[i];
      inertia += own + share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                         d.x() * d.x() + d.y() * d.y());
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
    auto rigid = std::make_unique<btRigidBody>(info);
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin(btVector3(p.x + com.x, p.y + com.y, p.z + com.z));
    rigid->setWorldTransform(pose);
    if (body != nullptr) setUpBody(*rigid, *body, *compound);
    const PhysicsMaterial material = object.getComponents<Collider>().front()->material();
    rigid->setFriction(material.friction);
    rigid->setRestitution(material.restitution);
    rigid->setRollingFriction(material.rollingFriction);
    rigid->setSpinningFriction(material.spinningFriction);
    world.addRigidBody(rigid.get());
    for (BarePart& part : parts) shapes.push_back(std::move(part.shape));
    shapes.push_back(std::move(compound));
    bodies.push_back(std::move(rigid));
  }

  static void setUpBody(btRigidBody& rigid, const RigidBody& body, const btCompoundShape& compound) {
    const RigidBodyDef& def = body.def();
    const Vector3 v = body.velocity();
    const Vector3 w = body.angularVelocity();
    rigid.setLinearVelocity(btVector3(v.x, v.y, v.z));
    rigid.setAngularVelocity(btVector3(w.x, w.y, w.z));
    rigid.setDamping(def.linearDamping, def.angularDamping);
    rigid.setSleepingThresholds(def.sleepLinearSpeed, def.sleepAngularSpeed);
    if (def.continuousCollision) {
      btVector3 low, high;
      compound.getAabb(btTransform::getIdentity(), low, high);
      const btVector3 extent = high - low;
      const float thinnest = std::min({extent.x(), extent.y(), extent.z()});
      rigid.setCcdMotionThreshold(thinnest * 0.5f);
      rigid.setCcdSweptSphereRadius(thinnest * 0.4f);
    }
    if (!def.canSleep) rigid.forceActivationState(DISABLE_DEACTIVATION);
    if (def.startAsleep) rigid.forceActivationState(ISLAND_SLEEPING);
  }
};

/// The pins are the bodies lighter than the ball (the floor has no mass).
bool isPin(const btRigidBody& body) { return body.getInvMass() > 1.0f / LaneDimensions::BALL_MASS; }

void BM_BareBulletStep(benchmark::State& state, Setup setup) {
  for (auto _ : state) {
    Engine engine;  // the scene only supplies the bodies' shapes; no PhysicsWorld runs
    buildBareScene(engine.activeScene(), setup);
    BareWorld bare(engine.activeScene());
    std::vector<btVector3> from;
    for (const auto& body : bare.bodies) from.push_back(body->getWorldTransform().getOrigin());
    const auto start = std::chrono::steady_clock::now();
    long long awake = 0;
    // Four whole substeps a step, as the wrapper runs them (Bullet's own accumulator
    // would now and then run three, which is no fair comparison).
    for (int i = 0; i < setup.steps; ++i) {
      for (int k = 0; k < 4; ++k) bare.world.stepSimulation(kStep / 4.0f, 1, kStep / 4.0f);
      for (const auto& body : bare.bodies) awake += isPin(*body) && body->getActivationState() != ISLAND_SLEEPING ? 1 : 0;
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count() / setup.steps);
    int moved = 0;
    for (std::size_t i = 0; i < bare.bodies.size(); ++i) {
      if (isPin(*bare.bodies[i]) && (bare.bodies[i]->getWorldTransform().getOrigin() - from[i]).length() > kMovedPin) {
        ++moved;
      }
    }
    state.counters["pinsMoved"] = moved;
    state.counters["pinStepsAwake"] = static_cast<double>(awake);
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_WrapperStep, ten_pins, kTenPins)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareBulletStep, ten_pins, kTenPins)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaneSceneStep, ten_pins, kTenPins)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WrapperStep, hundred_pins, kHundredPins)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareBulletStep, hundred_pins, kHundredPins)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_LaneSceneStep, hundred_pins, kHundredPins)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
