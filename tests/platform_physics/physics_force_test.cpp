// Forces, impulses and the radial explosion push.
#include <cmath>

#include "physics_fixture.h"

namespace {

constexpr float kStep = 0.02f;

}  // namespace

TEST_F(PhysicsTest, ForceLastsOneStepImpulseActsAtOnce) {
  GameObject& b = ball("Ball", Vector3(0, 0, 0), 2.0f);
  auto* body = b.getComponent<RigidBody>();
  body->setUseGravity(false);
  steps(1);
  body->addForce(Vector3(100, 0, 0));
  steps(1);
  EXPECT_NEAR(body->velocity().x, 100 * kStep / 2.0f, 1e-3f);
  steps(3);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-3f);  // gone after its step
  body->addForce(Vector3(0, 4, 0), ForceMode::IMPULSE);
  EXPECT_NEAR(body->velocity().y, 2.0f, 1e-4f);
  body->addForce(Vector3(0, 0, 3), ForceMode::VELOCITY_CHANGE);
  EXPECT_NEAR(body->velocity().z, 3.0f, 1e-4f);
}

struct ExplosionCase {
  const char* name;
  Vector3 center;
  float radius;
  float upwards;
  float expectedSpeed;  ///< units/s after the step; < 0: only "some"
  Vector3 expectedDirection;
};

class ExplosionTest : public PhysicsTest, public ::testing::WithParamInterface<ExplosionCase> {};

// A 1 kg unit box at the origin, force 100 for one step: 2 units/s at full strength.
TEST_P(ExplosionTest, PushFollowsRadiusFalloffAndDirection) {
  const ExplosionCase& c = GetParam();
  GameObject& box = scene().createObject("Box");
  RigidBodyDef def;
  def.useGravity = false;
  def.angularDamping = 0.0f;
  auto& body = box.addComponent<RigidBody>(def);
  box.addComponent<BoxCollider>(Vector3(1, 1, 1));
  steps(1);
  body.addExplosionForce(100.0f, c.center, c.radius, c.upwards);
  steps(1);
  const Vector3 v = body.velocity();
  const float speed = glm::length(v);
  if (c.expectedSpeed == 0.0f) {
    EXPECT_EQ(speed, 0.0f);
    return;
  }
  EXPECT_NEAR(speed, c.expectedSpeed, 0.03f) << c.name;
  EXPECT_GT(glm::dot(v / speed, glm::normalize(c.expectedDirection)), 0.99f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionTest,
    ::testing::Values(
        // Nearest point of the box is 4.5 from a centre 5 away on x: 1 - 4.5 / 9 = half.
        ExplosionCase{"half way", Vector3(-5, 0, 0), 9.0f, 0.0f, 1.0f, Vector3(1, 0, 0)},
        ExplosionCase{"out of range", Vector3(-5, 0, 0), 4.4f, 0.0f, 0.0f, Vector3(1, 0, 0)},
        ExplosionCase{"radius 0 reaches far, no fall-off", Vector3(0, 0, -50), 0.0f, 0.0f, 2.0f, Vector3(0, 0, 1)},
        ExplosionCase{"from above pushes down", Vector3(0, 3, 0), 10.0f, 0.0f, 2.0f * 0.75f, Vector3(0, -1, 0)},
        ExplosionCase{"upwards modifier lifts", Vector3(-2, 0, 0), 0.0f, 2.0f, 2.0f, Vector3(1, 1, 0)}),
    [](const ::testing::TestParamInfo<ExplosionCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(PhysicsTest, ExplosionOffCentreSpinsTheBody) {
  GameObject& pin = scene().createObject("Tall");
  RigidBodyDef def;
  def.useGravity = false;
  auto& body = pin.addComponent<RigidBody>(def);
  pin.addComponent<BoxCollider>(Vector3(0.5f, 2, 0.5f));
  steps(1);
  // From low on the left: the nearest point is low on the box, below the centre of mass.
  body.addExplosionForce(100.0f, Vector3(-3, -0.9f, 0), 10.0f);
  steps(1);
  EXPECT_GT(body.velocity().x, 0.5f);
  EXPECT_GT(std::abs(body.angularVelocity().z), 0.1f);
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForces) {
  GameObject& b = ball("Ball", Vector3(0, 0, 0));
  auto* body = b.getComponent<RigidBody>();
  body->setKinematic(true);
  body->addForce(Vector3(1000, 0, 0));
  body->addExplosionForce(1000, Vector3(-1, 0, 0), 5);
  steps(5);
  EXPECT_EQ(b.transform().position(), Vector3(0));
}
