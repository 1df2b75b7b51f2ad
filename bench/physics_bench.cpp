// Cost of one 0.02 s physics step with a ball going through ten pins and through the
// hundred-pin field: our PhysicsWorld (scene sync, kinematic moves, contact and trigger
// events, pose write-back included) beside a bare Bullet world holding the same bodies,
// stepped the plain way. The ratio of the two is the wrapper's overhead.
// Each iteration is one whole throw; the time shown is the mean of one step in it.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/lane/lane_builder.h"
#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "content/lane/rack_builder.h"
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
  ball.addComponent<RigidBody>(def).setVelocity(Vector3(0.0f, 0.0f, 20.0f));
  ball.addComponent<SphereCollider>(LaneDimensions::BALL_RADIUS);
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
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < setup.steps; ++i) world.fixedStep(kStep);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count() / setup.steps);
  }
}

void BM_WrapperStep(benchmark::State& state, Setup setup) { timeWrapper(state, setup, buildBareScene); }
void BM_LaneSceneStep(benchmark::State& state, Setup setup) { timeWrapper(state, setup, buildLaneScene); }

// The same bodies made by hand in a plain Bullet world, from the scene's own colliders.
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
    for (const auto& object : scene.objects()) {
      RigidBody* body = object->getComponent<RigidBody>();
      const Vector3 p = object->transform().position();
      auto compound = std::make_unique<btCompoundShape>();
      const Vector3 com = body != nullptr ? body->def().centerOfMass : Vector3(0.0f);
      for (Collider* collider : object->getComponents<Collider>()) {
        if (collider->isTrigger()) continue;  // the rack volume only watches the ball
        const ColliderGeometry& g = collider->geometry();
        btTransform child = btTransform::getIdentity();
        child.setOrigin(btVector3(g.center.x - com.x, g.center.y - com.y, g.center.z - com.z));
        std::unique_ptr<btCollisionShape> shape;
        if (g.kind == ColliderGeometry::Kind::BOX) {
          shape = std::make_unique<btBoxShape>(btVector3(g.size.x, g.size.y, g.size.z) * 0.5f);
        } else if (g.kind == ColliderGeometry::Kind::SPHERE) {
          shape = std::make_unique<btSphereShape>(g.radius);
        } else {
          auto hull = std::make_unique<btConvexHullShape>();
          for (const Vector3& q : g.points) hull->addPoint(btVector3(q.x, q.y, q.z), false);
          hull->recalcLocalAabb();
          hull->setMargin(0.01f);
          shape = std::move(hull);
        }
        compound->addChildShape(child, shape.get());
        shapes.push_back(std::move(shape));
      }
      if (compound->getNumChildShapes() == 0) continue;
      const float mass = body != nullptr ? body->mass() : 0.0f;
      btVector3 inertia(0, 0, 0);
      if (mass > 0.0f) compound->calculateLocalInertia(mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
      auto rigid = std::make_unique<btRigidBody>(info);
      btTransform pose = btTransform::getIdentity();
      pose.setOrigin(btVector3(p.x + com.x, p.y + com.y, p.z + com.z));
      rigid->setWorldTransform(pose);
      if (body != nullptr) {
        const Vector3 v = body->velocity();
        rigid->setLinearVelocity(btVector3(v.x, v.y, v.z));
        rigid->setDamping(body->def().linearDamping, body->def().angularDamping);
        if (!body->def().canSleep) rigid->forceActivationState(DISABLE_DEACTIVATION);
        if (body->def().startAsleep) rigid->forceActivationState(ISLAND_SLEEPING);
      }
      const auto colliders = object->getComponents<Collider>();
      const PhysicsMaterial material = colliders.front()->material();
      rigid->setFriction(material.friction);
      rigid->setRestitution(material.restitution);
      rigid->setRollingFriction(material.rollingFriction);
      rigid->setSpinningFriction(material.spinningFriction);
      world.addRigidBody(rigid.get());
      shapes.push_back(std::move(compound));
      bodies.push_back(std::move(rigid));
    }
  }
  ~BareWorld() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
  }
};

void BM_BareBulletStep(benchmark::State& state, Setup setup) {
  for (auto _ : state) {
    Engine engine;  // the scene only supplies the bodies' shapes; no PhysicsWorld runs
    buildBareScene(engine.activeScene(), setup);
    BareWorld bare(engine.activeScene());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < setup.steps; ++i) bare.world.stepSimulation(kStep, 4, 0.005f);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count() / setup.steps);
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_WrapperStep, ten_pins, kTenPins)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareBulletStep, ten_pins, kTenPins)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaneSceneStep, ten_pins, kTenPins)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WrapperStep, hundred_pins, kHundredPins)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareBulletStep, hundred_pins, kHundredPins)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_LaneSceneStep, hundred_pins, kHundredPins)
    ->UseManualTime()
    ->Iterations(8)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
