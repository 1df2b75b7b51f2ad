// Trigger volumes and the layer matrix.
#include "physics_fixture.h"

namespace {

GameObject& triggerBox(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size) {
  GameObject& object = scene.createObject(name);
  object.transform().setPosition(position);
  object.addComponent<BoxCollider>(size).setTrigger(true);
  return object;
}

}  // namespace

TEST_F(PhysicsTest, TriggerReportsEnterStayExitAndNeverPushes) {
  GameObject& zone = triggerBox(scene(), "Zone", Vector3(0, 0, 5), Vector3(4, 4, 2));
  auto& zoneLog = zone.addComponent<ContactLog>();
  GameObject& b = ball("Ball", Vector3(0, 0, 0));
  auto& ballLog = b.addComponent<ContactLog>();
  auto* body = b.getComponent<RigidBody>();
  body->setUseGravity(false);
  body->setVelocity(Vector3(0, 0, 10));
  steps(100);
  EXPECT_EQ(zoneLog.count("trigger-enter:Ball"), 1);
  EXPECT_EQ(zoneLog.count("trigger-exit:Ball"), 1);
  EXPECT_EQ(ballLog.count("trigger-enter:Zone"), 1);
  EXPECT_EQ(ballLog.count("trigger-exit:Zone"), 1);
  // Inside for (2 + 1) / 10 s = 0.3 s: stays on every step in between.
  const int stays = zoneLog.count("trigger-stay:Ball");
  EXPECT_GE(stays, 12);
  EXPECT_LE(stays, 16);
  EXPECT_FLOAT_EQ(body->velocity().z, 10.0f);  // not slowed
}

TEST_F(PhysicsTest, TriggerCrossedWithinOneSubstepStillReportsBoth) {
  // 150 units/s covers 0.75 per 0.005 s substep; ball and slab overlap over 0.6 of travel.
  GameObject& zone = triggerBox(scene(), "Thin", Vector3(0, 0, 10), Vector3(4, 4, 0.1f));
  auto& log = zone.addComponent<ContactLog>();
  GameObject& b = ball("Fast", Vector3(0, 0, 0));
  b.getComponent<SphereCollider>()->setRadius(0.25f);
  auto* body = b.getComponent<RigidBody>();
  body->setUseGravity(false);
  body->setVelocity(Vector3(0, 0, 150));
  bool seenInside = false;
  for (int i = 0; i < 10; ++i) steps(1);
  for (const auto& e : log.entries) seenInside = seenInside || e.what == "trigger-stay:Fast";
  ASSERT_EQ(log.count("trigger-enter:Fast"), 1);
  ASSERT_EQ(log.count("trigger-exit:Fast"), 1);
  EXPECT_FALSE(seenInside);
  EXPECT_EQ(log.entries.front().step, log.entries.back().step);  // both in the same fixed step
}

TEST_F(PhysicsTest, TriggerOnAMovingBodyRidesAlong) {
  GameObject& b = ball("Ball", Vector3(0, 0, 0));
  GameObject& reach = scene().createObject("Reach", &b.transform());
  reach.addComponent<SphereCollider>(1.5f).setTrigger(true);
  auto& log = reach.addComponent<ContactLog>();
  GameObject& post = scene().createObject("Post");
  post.transform().setPosition(Vector3(0, 0, 8));
  post.addComponent<RigidBody>().setKinematic(true);
  post.addComponent<BoxCollider>(Vector3(0.2f, 2, 0.2f));
  auto* body = b.getComponent<RigidBody>();
  body->setUseGravity(false);
  body->setVelocity(Vector3(0, 0, 5));
  steps(80);  // the reach meets the post at z 6.4 (step 64), the ball itself would at 7.4 (step 74)
  EXPECT_EQ(log.count("trigger-enter:Post"), 1);
  ASSERT_FALSE(log.entries.empty());
  EXPECT_LE(log.entries.front().step, 70);  // about 1.28 s after start, well before the ball
  EXPECT_EQ(world.objectCount(), 3);
}

TEST_F(PhysicsTest, LayerMatrixLetsGhostBallThroughObstacles) {
  ASSERT_TRUE(world.ignoreLayerCollision("GhostBall", "Obstacle"));
  EXPECT_FALSE(world.ignoreLayerCollision("GhostBall", "NoSuchLayer"));
  EXPECT_FALSE(world.layersCollide(Layers::GHOST_BALL, Layers::OBSTACLE));
  EXPECT_TRUE(world.layersCollide(Layers::BALL, Layers::OBSTACLE));
  ground();
  GameObject& wall = scene().createObject("Wall");
  wall.setLayer(Layers::OBSTACLE);
  wall.transform().setPosition(Vector3(0, 1, 6));
  wall.addComponent<BoxCollider>(Vector3(10, 2, 0.5f));
  GameObject& sensor = triggerBox(scene(), "Sensor", Vector3(0, 1, 3), Vector3(10, 2, 0.5f));
  sensor.setLayer(Layers::OBSTACLE);
  auto& sensorLog = sensor.addComponent<ContactLog>();

  GameObject& solid = ball("Solid", Vector3(-2, 0.5f, 0));
  GameObject& ghost = ball("Ghost", Vector3(2, 0.5f, 0), 6.75f, Layers::GHOST_BALL);
  auto& ghostLog = ghost.addComponent<ContactLog>();
  solid.getComponent<RigidBody>()->setVelocity(Vector3(0, 0, 10));
  ghost.getComponent<RigidBody>()->setVelocity(Vector3(0, 0, 10));
  steps(50);
  EXPECT_LT(solid.transform().position().z, 6.0f);   // stopped by the wall
  EXPECT_GT(ghost.transform().position().z, 7.0f);   // passed through it
  EXPECT_EQ(ghostLog.count("enter:Wall"), 0);
  EXPECT_EQ(ghostLog.count("enter:Ground"), 1);      // still rolls on the lane
  EXPECT_EQ(sensorLog.count("trigger-enter:Solid"), 1);
  EXPECT_EQ(sensorLog.count("trigger-enter:Ghost"), 0);  // triggers obey the matrix too

  // Turned back into a solid ball on the way, it is stopped by the wall again.
  ghost.transform().setPosition(Vector3(2, 0.5f, 0));
  ghost.setLayer(Layers::BALL);
  ghost.getComponent<RigidBody>()->setVelocity(Vector3(0, 0, 10));
  steps(50);
  EXPECT_LT(ghost.transform().position().z, 6.0f);
}

TEST_F(PhysicsTest, KinematicBodiesTouchNoSceneryButTriggersSeeThem) {
  // A kinematic slider glides along the ground and through a zone: it never pushes the
  // ground nor is pushed, so no contact is reported; the zone still sees it come and go.
  ground();
  GameObject& zone = triggerBox(scene(), "Zone", Vector3(0, 0.5f, 3), Vector3(4, 2, 1));
  auto& zoneLog = zone.addComponent<ContactLog>();
  GameObject& slider = scene().createObject("Slider");
  slider.transform().setPosition(Vector3(0, 0.25f, 0));
  RigidBodyDef def;
  def.isKinematic = true;
  RigidBody& body = slider.addComponent<RigidBody>(def);
  slider.addComponent<BoxCollider>(Vector3(0.5f, 0.5f, 0.5f));
  auto& sliderLog = slider.addComponent<ContactLog>();
  for (int i = 1; i <= 60; ++i) {
    body.movePosition(Vector3(0, 0.25f, 0.1f * static_cast<float>(i)));
    steps(1);
  }
  EXPECT_EQ(sliderLog.count("enter:Ground"), 0);
  EXPECT_EQ(zoneLog.count("trigger-enter:Slider"), 1);
  EXPECT_EQ(zoneLog.count("trigger-exit:Slider"), 1);
  // Made dynamic it lands on the ground, and that contact is reported.
  body.setKinematic(false);
  steps(50);
  EXPECT_EQ(sliderLog.count("enter:Ground"), 1);
}
