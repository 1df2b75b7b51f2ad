// Obstacles in the real physics world: push volumes, solid parts, kinematic motion.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "stage/map_tools.h"
#include "stage/obstacle_push_volume.h"

namespace {

using Type = Obstacle::ObstacleType;
using Action = Obstacle::ObstacleActionType;

// Runs obstacles made by MapTools in a real PhysicsWorld and judges them by how balls move or what
// a ray hits. The fixture registers the world with the engine, lays a ground whose top is at y 0
// and creates the map; each test then adds obstacles and balls and lets the engine run. Obstacle
// positions are local to the stage root at z 60, whereas ball and ray positions are world
// coordinates.
class ObstaclePhysicsTest : public ::testing::Test {
 protected:
  ObstaclePhysicsTest() {
    // Registered before the ground and the map are built, so the world is already part of the
    // engine when the first collider appears.
    engine.addSystem(world);
    world.setGravity({0, -9.81f * 4.0f, 0});
    GameObject& ground = engine.activeScene().createObject("Ground");
    ground.setLayer(Layers::GROUND);
    ground.transform().setPosition({0, -0.5f, 50});
    ground.addComponent<BoxCollider>(Vector3(20.0f, 1.0f, 120.0f));
    map = &MapTools::createInScene(engine.activeScene());
  }
  // Detaches the world while both objects are alive. Members die in reverse order, so the engine
  // goes before the world.
  ~ObstaclePhysicsTest() override { engine.removeSystem(world); }

  RigidBody& ball(const char* name, int layer, const Vector3& at, bool gravity = true) {
    GameObject& object = engine.activeScene().createObject(name);
    object.setLayer(layer);
    object.transform().setPosition(at);
    object.addComponent<SphereCollider>(0.5f);
    RigidBodyDef def;
    def.mass = 7.0f;
    // A sleeping body is left out of the simulation, and a ball at rest has to keep reacting to
    // whatever touches it.
    def.canSleep = false;
    def.useGravity = gravity;
    return object.addComponent<RigidBody>(def);
  }

  bool hitFromAbove(float x, float z) {
    RaycastHit hit;
    // The ray runs from y 10 to y -10, straight through the ground, so the mask must let only the
    // obstacle layer count as a hit.
    return world.raycast({x, 10.0f, z}, {0, -1, 0}, 20.0f, hit, 1u << Layers::OBSTACLE);
  }

  PhysicsWorld world;  // before the engine's scene content
  Engine engine;
  MapTools* map = nullptr;
};

}  // namespace

TEST_F(ObstaclePhysicsTest, SpeedPadPushesThePlayersBallEveryStepButNotTheTwin) {
  // A pad turned to face +x, so its push is sideways and easy to tell from anything else.
  Obstacle* pad = map->createObstacle(Type::SPEED_2, Action::NONE, {0, 0, 0}, {}, {1, 1, 1}, {}, 0.2f, 1.0f);
  pad->transform().setLocalEulerAngles({0, 90, 0});
  // Floating just above the lane, so only the pushes change the balls' speed.
  RigidBody& player = ball(Obstacle::PLAYER_BALL_NAME, Layers::BALL, {-1.0f, 0.6f, 60.0f}, false);
  RigidBody& twin = ball("TwinBall", Layers::TWIN_BALL, {-1.0f, 0.6f, 61.5f}, false);
  engine.runFor(0.2);
  // 0.2 s holds ten physics steps of 0.02 s, and each adds 0.2, which makes 2.0. The tolerance of
  // 0.25 allows for one step more or less, as does the minimum of 9 pushes.
  EXPECT_NEAR(player.velocity().x, 0.2f * 10.0f, 0.25f) << "0.2 units/s more every step";
  EXPECT_GT(glm::length(player.angularVelocity()), 0.1f) << "pushed at the pad's origin, so it spins";
  EXPECT_NEAR(twin.velocity().x, 0.0f, 0.05f);
  ObstaclePushVolume* volume = pad->gameObject().getComponentInChildren<ObstaclePushVolume>();
  ASSERT_NE(volume, nullptr);
  EXPECT_GE(volume->pushCount(), 9);
  EXPECT_EQ(pad->gameObject().getComponentInChildren<Collider>()->gameObject().tag(), "SpeedUp");
}

TEST_F(ObstaclePhysicsTest, PillarStopsABallRollingIntoIt) {
  map->createObstacle(Type::PILLAR_1, Action::NONE, {0, 0, 0}, {}, {1, 1, 1}, {}, 1.0f, 1.0f);
  RigidBody& player = ball(Obstacle::PLAYER_BALL_NAME, Layers::BALL, {0.0f, 0.5f, 54.0f});
  player.setVelocity({0, 0, 12.0f});
  // Unhindered, the ball would cover up to 12 * 1.5 = 18 units and end near z 72, well past the
  // pillar at z 60.
  engine.runFor(1.5);
  EXPECT_LT(player.gameObject().transform().position().z, 60.0f) << "the ball bounced off the pillar";
}

TEST_F(ObstaclePhysicsTest, KinematicBodyFollowsTheMoveAction) {
  map->createObstacle(Type::PILLAR_1, Action::MOVE, {0, 0, 0}, {}, {1, 1, 1}, {}, 1.0f, 5.0f);
  // PILLAR_1 has no marker: give the moving variant its far end instead.
  Obstacle* mover = map->createObstacle(Type::PILLAR_2, Action::MOVE, {-3, 0, 20}, {}, {1, 1, 1}, {3, 0, 80}, 1.0f, 5.0f);
  // Lets the world take in the new body before the first ray is cast. The mover has hardly left x
  // -3 by then.
  engine.runFrame();
  EXPECT_TRUE(hitFromAbove(-3.0f - 0.9f, 80.0f));
  // The trip takes 1 s and the stop 5 s, so this moment falls within the wait at the far end.
  engine.runFor(1.5);
  EXPECT_NEAR(mover->transform().position().x, 3.0f, 1e-3f);
  EXPECT_TRUE(hitFromAbove(3.0f - 0.9f, 80.0f)) << "the body went with its Transform";
  EXPECT_FALSE(hitFromAbove(-3.0f - 0.9f, 80.0f));
}

TEST_F(ObstaclePhysicsTest, OpenShutterLetsTheBallThrough) {
  map->createObstacle(Type::SHUTTER_1, Action::SHUTTER, {0, 0, 0}, {}, {1, 1, 1}, {}, 0.5f, 10.0f);
  // Opening takes 0.5 s and the pause 10 s, so the gate stays open until 10.5 s, long after the
  // ball has passed.
  engine.runFor(0.6);  // open, and staying open through the long pause
  RigidBody& player = ball(Obstacle::PLAYER_BALL_NAME, Layers::BALL, {0.0f, 0.5f, 55.0f});
  player.setVelocity({0, 0, 10.0f});
  engine.runFor(1.0);
  EXPECT_GT(player.gameObject().transform().position().z, 61.0f);

  Obstacle* closed = map->createObstacle(Type::SHUTTER_1, Action::NONE, {0, 0, 20}, {}, {1, 1, 1}, {}, 0.5f, 10.0f);
  (void)closed;
  RigidBody& second = ball(Obstacle::PLAYER_BALL_NAME, Layers::BALL, {0.0f, 0.5f, 75.0f});
  second.setVelocity({0, 0, 10.0f});
  // From z 75 at 10 units/s a free ball would come close to z 85, so staying below 80 means the
  // shutter held it.
  engine.runFor(1.0);
  EXPECT_LT(second.gameObject().transform().position().z, 80.0f) << "a closed shutter blocks";
}
