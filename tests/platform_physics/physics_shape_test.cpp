// Every collider shape rests where its size says, and contacts name the part touched.
#include "physics_fixture.h"

namespace {

// Drops one body per collider shape onto the ground and compares its resting height with the size
// it was given, then checks what a hit on a compound body reports. Each RestCase brings a function
// that puts its collider on an otherwise bare body, so one test body serves all shapes. The ball
// test builds a hammer from a parent and a child collider and reads the contact from three logs:
// the ball's, the head's and the hammer's.
struct RestCase {
  const char* name;
  std::function<void(GameObject&)> add;
  float restY;  ///< the object's origin at rest on the ground (top at y 0)
};

class ShapeRestTest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

}  // namespace

TEST_P(ShapeRestTest, ComesToRestOnTheGroundAtItsSize) {
  const RestCase& c = GetParam();
  ground();
  GameObject& object = scene().createObject("Shape");
  object.transform().setPosition(Vector3(0, 3, 0));
  object.addComponent<RigidBody>();
  c.add(object);
  // 150 steps of 0.02 s are 3 s, time to fall from y 3 and settle.
  steps(150);
  EXPECT_NEAR(object.transform().position().y, c.restY, 0.03f) << c.name;
}

// The heights follow from the sizes: the offset box has its underside at 1 - 0.5 = 0.5 above the
// origin, so the origin rests at -0.5; the scaled box is 0.2 * 3 = 0.6 high and rests at 0.3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRestTest,
    ::testing::Values(
        RestCase{"box", [](GameObject& o) { o.addComponent<BoxCollider>(Vector3(1, 0.4f, 1)); }, 0.2f},
        RestCase{"offset_box", [](GameObject& o) { o.addComponent<BoxCollider>(Vector3(1, 1, 1), Vector3(0, 1, 0)); },
                 -0.5f},
        RestCase{"sphere", [](GameObject& o) { o.addComponent<SphereCollider>(0.7f); }, 0.7f},
        RestCase{"capsule_lying", [](GameObject& o) { o.addComponent<CapsuleCollider>(0.3f, 2.0f, 0); }, 0.3f},
        RestCase{"convex_slab",
                 [](GameObject& o) {
                   o.addComponent<ConvexCollider>(std::vector<Vector3>{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1},
                                                                       {-1, 0.5f, -1}, {1, 0.5f, -1}, {-1, 0.5f, 1},
                                                                       {1, 0.5f, 1}});
                 },
                 0.01f},  // the hull's 0.01 collision margin
        RestCase{"scaled_box",
                 [](GameObject& o) {
                   o.transform().setLocalScale(Vector3(1, 3, 1));
                   o.addComponent<BoxCollider>(Vector3(1, 0.2f, 1));
                 },
                 0.3f}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ContactNamesTheChildColliderThatWasHit) {
  GameObject& body = scene().createObject("Hammer");
  body.transform().setPosition(Vector3(0, 0, 0));
  RigidBodyDef def;
  def.useGravity = false;
  body.addComponent<RigidBody>(def);
  body.addComponent<BoxCollider>(Vector3(0.2f, 2, 0.2f));
  // The head has no RigidBody of its own, so its sphere becomes part of the hammer's body.
  GameObject& head = scene().createObject("Head", &body.transform());
  head.transform().setLocalPosition(Vector3(0, 1, 0));
  head.addComponent<SphereCollider>(0.4f);
  auto& headLog = head.addComponent<ContactLog>();
  auto& bodyLog = body.addComponent<ContactLog>();
  GameObject& b = ball("Ball", Vector3(-3, 1, 0));
  b.getComponent<RigidBody>()->setUseGravity(false);
  b.getComponent<RigidBody>()->setVelocity(Vector3(5, 0, 0));
  auto& ballLog = b.addComponent<ContactLog>();
  // The gap is 3 - 0.5 - 0.4 = 2.1, which the ball covers at 5 units/s in 0.42 s or 21 steps; 40
  // leave time for the hit to show.
  steps(40);
  ASSERT_EQ(ballLog.count("enter:Head"), 1);
  EXPECT_EQ(ballLog.lastEnter.collider, head.getComponent<SphereCollider>());
  EXPECT_EQ(ballLog.lastEnter.rigidbody, body.getComponent<RigidBody>());
  EXPECT_EQ(headLog.count("enter:Ball"), 1);  // the part's own object hears it
  EXPECT_EQ(bodyLog.count("enter:Ball"), 1);  // and so does the body's
  EXPECT_LT(body.getComponent<RigidBody>()->angularVelocity().z, -0.1f);  // hit high toward +x: top goes first
}
