// The physics world on real Bullet: falling and resting, contacts, kinematic switching,
// moves, the ray.
#include <cmath>

#include "physics_fixture.h"

// A 200-step run is four seconds at 0.02 s a step, long enough to land, settle and fall asleep.
// Exactly one enter and no exit means the contact holds from the first touch, without bouncing
// apart. The rest height of 0.5 is the ball's radius above a ground surface at y 0.
TEST_F(PhysicsTest, BallDropsOntoGroundRestsAndSleeps) {
  ground();
  GameObject& b = ball("Ball", Vector3(0, 3, 0));
  auto& log = b.addComponent<ContactLog>();
  steps(200);
  EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(log.count("enter:Ground"), 1);
  EXPECT_EQ(log.count("exit:Ground"), 0);
  EXPECT_TRUE(b.getComponent<RigidBody>()->isSleeping());
  EXPECT_EQ(log.lastEnter.rigidbody, nullptr);  // the ground is scenery
  EXPECT_GT(log.lastEnter.relativeVelocity.y, 5.0f);  // seen from the ball, the ground came up fast
}

// With no gravity and no slowing, 20 units/s for 50 steps of 0.02 s gives z 20. Switching gravity
// back on must act on a body that is already moving: it has 0.2 s to drop more than 0.1.
TEST_F(PhysicsTest, GravityOffAndVelocityHold) {
  GameObject& b = ball("Ball", Vector3(0, 3, 0));
  auto* body = b.getComponent<RigidBody>();
  body->setUseGravity(false);
  body->setVelocity(Vector3(0, 0, 20));
  steps(50);  // one second
  EXPECT_NEAR(b.transform().position().z, 20.0f, 0.05f);
  EXPECT_NEAR(b.transform().position().y, 3.0f, 1e-4f);
  body->setUseGravity(true);
  steps(10);
  EXPECT_LT(b.transform().position().y, 2.9f);
}

TEST_F(PhysicsTest, KinematicBodyHoldsThenFallsWhenMadeDynamic) {
  ground();
  GameObject& b = ball("Ball", Vector3(0, 3, 0));
  auto* body = b.getComponent<RigidBody>();
  body->setKinematic(true);
  steps(20);
  EXPECT_FLOAT_EQ(b.transform().position().y, 3.0f);
  body->setKinematic(false);
  steps(10);
  EXPECT_LT(b.transform().position().y, 2.9f);
  // The fall speed is checked before the body is frozen, so the zero velocity found later is known
  // to come from the switch.
  EXPECT_LT(body->velocity().y, -1.0f);
  // Frozen mid-fall: it stops where it is and has no velocity.
  body->setKinematic(true);
  const float frozenAt = b.transform().position().y;
  steps(10);
  EXPECT_FLOAT_EQ(b.transform().position().y, frozenAt);
  // Placed back and released: it starts at rest from the new place.
  b.transform().setPosition(Vector3(2, 4, 0));
  // The new place is set while the body is still kinematic. The velocity is read before the next
  // step, so the old fall speed must be gone at the moment of release.
  body->setKinematic(false);
  EXPECT_EQ(body->velocity(), Vector3(0));
  steps(1);
  EXPECT_NEAR(b.transform().position().x, 2.0f, 1e-4f);
  // One step of falling from 4 stays above 3.9, while a body released from its frozen height,
  // below 2.9, would fail.
  EXPECT_GT(b.transform().position().y, 3.9f);
}

// The pusher goes from x -3 in 50 moves of 0.1 to x 2, so its front face ends at 2.5. A box just
// touching it would have its centre at 3.0; the bound of 2.4 leaves room for some overlap.
TEST_F(PhysicsTest, KinematicMovePushesDynamicBody) {
  ground();
  GameObject& pusher = scene().createObject("Pusher");
  pusher.transform().setPosition(Vector3(-3, 0.5f, 0));
  RigidBodyDef def;
  def.isKinematic = true;
  auto& body = pusher.addComponent<RigidBody>(def);
  pusher.addComponent<BoxCollider>(Vector3(1, 1, 1));
  GameObject& box = scene().createObject("Box");
  box.transform().setPosition(Vector3(0, 0.5f, 0));
  box.addComponent<RigidBody>();
  box.addComponent<BoxCollider>(Vector3(1, 1, 1));
  for (int i = 0; i < 50; ++i) {
    // Each target builds on the transform, so the step must write the new pose back before the
    // next round, or the pusher would stay at -2.9.
    body.movePosition(pusher.transform().position() + Vector3(0.1f, 0, 0));  // 5 units/s
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-3f);
  EXPECT_GT(box.transform().position().x, 2.4f);  // shoved ahead of the pusher
}

TEST_F(PhysicsTest, TransformMovesTeleportDynamicAndStaticColliders) {
  GameObject& g = ground();
  GameObject& b = ball("Ball", Vector3(0, 0.5f, 0));
  steps(5);
  g.transform().setPosition(Vector3(0, -10.5f, 0));  // the floor goes away under the ball
  steps(30);
  // The ball has 0.6 s to drop 1.5 units, which it can only do if the moved ground no longer holds
  // it up.
  EXPECT_LT(b.transform().position().y, -1.0f);
  b.transform().setPosition(Vector3(5, 20, 5));
  steps(1);
  EXPECT_NEAR(b.transform().position().x, 5.0f, 1e-4f);
  EXPECT_GT(b.transform().position().y, 19.0f);
}

// The parent has the body but no collider, and the children have colliders but no body. An object
// count of 2, the ground and one dumbbell, shows that both spheres belong to a single body.
TEST_F(PhysicsTest, ChildCollidersJoinTheParentBody) {
  ground();
  GameObject& dumbbell = scene().createObject("Dumbbell");
  dumbbell.transform().setPosition(Vector3(0, 3, 0));
  dumbbell.addComponent<RigidBody>();
  GameObject& left = scene().createObject("Left", &dumbbell.transform());
  left.transform().setLocalPosition(Vector3(-1, 0, 0));
  left.addComponent<SphereCollider>(0.3f);
  GameObject& right = scene().createObject("Right", &dumbbell.transform());
  right.transform().setLocalPosition(Vector3(1, 0, 0));
  right.addComponent<SphereCollider>(0.3f);
  steps(150);
  // One body resting on both spheres: level, the centre 0.3 up.
  EXPECT_NEAR(dumbbell.transform().position().y, 0.3f, 0.03f);
  EXPECT_NEAR(left.transform().position().y, right.transform().position().y, 0.02f);
  EXPECT_EQ(world.objectCount(), 2);
}

// Each change is followed by a step before the count is read, so the test does not ask for the
// count to change at once.
TEST_F(PhysicsTest, HiddenObjectsLeaveTheWorldAndComeBack) {
  ground();
  GameObject& b = ball("Ball", Vector3(0, 0.5f, 0));
  steps(2);
  EXPECT_EQ(world.objectCount(), 2);
  b.setActive(false);
  steps(1);
  EXPECT_EQ(world.objectCount(), 1);
  b.setActive(true);
  steps(1);
  EXPECT_EQ(world.objectCount(), 2);
  b.destroy();
  steps(1);
  EXPECT_EQ(world.objectCount(), 1);
}

TEST_F(PhysicsTest, ScaleRebuildsTheShape) {
  ground();
  GameObject& b = ball("Ball", Vector3(0, 0.5f, 0));
  steps(20);
  // Doubling the scale makes the radius 1 while the centre is still at 0.5, so the ball starts
  // half a unit deep in the ground and needs the following steps to be pushed out and settle.
  b.transform().setLocalScale(Vector3(2.0f));
  steps(60);
  EXPECT_NEAR(b.transform().position().y, 1.0f, 0.03f);
}

TEST_F(PhysicsTest, RaycastFindsNearestSolidColliderOnMaskedLayers) {
  ground();
  ball("Ball", Vector3(0, 0.5f, 5));
  GameObject& zone = scene().createObject("Zone");
  zone.transform().setPosition(Vector3(0, 0.5f, 2));
  zone.addComponent<BoxCollider>(Vector3(4, 4, 1)).setTrigger(true);
  RaycastHit hit;
  ASSERT_TRUE(world.raycast(Vector3(0, 0.5f, 0), Vector3(0, 0, 1), 50.0f, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ball");  // the trigger is looked through
  // The ball's centre is at z 5 and its radius is 0.5, so the ray enters at 4.5. The zone spans z
  // 1.5 to 2.5 and would be hit first if triggers counted.
  EXPECT_NEAR(hit.distance, 4.5f, 0.02f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
  // The mask clears only the ball layer's bit. The ray runs level 0.5 above the ground and never
  // meets it, so nothing is left to hit.
  ASSERT_TRUE(world.raycast(Vector3(0, 0.5f, 0), Vector3(0, 0, 1), 50.0f, hit, ~(1u << Layers::BALL)) == false);
  ASSERT_TRUE(world.raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), 50.0f, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_FALSE(world.raycast(Vector3(0, 5, 0), Vector3(0, 1, 0), 50.0f, hit));
  // A direction of zero length is a miss, not an error.
  EXPECT_FALSE(world.raycast(Vector3(0, 5, 0), Vector3(0, 0, 0), 50.0f, hit));
}
