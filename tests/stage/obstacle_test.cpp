// The obstacle actions' timings, the push volume and the templates.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "stage/map_tools.h"
#include "stage/obstacle_shape.h"
#include "stage/obstacle_templates.h"

namespace {

using Type = Obstacle::ObstacleType;
using Action = Obstacle::ObstacleActionType;

// Samples each obstacle action at chosen moments and compares the Transform with the value worked
// out from its extra value and stop time. Tests create an obstacle through `make`, advance the
// engine with `runUntil` and check the pose in the middle and at the end of each phase. Two
// further tests ask a pad directly for its push and walk through every obstacle template to check
// its parts. No physics world is registered, so all motion seen here comes from the obstacles
// themselves.
class ObstacleTest : public ::testing::Test {
 protected:
  void SetUp() override { map = &MapTools::createInScene(engine.activeScene()); }

  // The obstacle stands at the stage root, which is world (0, 0, 60). A target is given in world
  // coordinates, so it needs z 60 to stay level.
  Obstacle& make(Type type, Action action, float extra, float stop, Vector3 target = Vector3(0.0f)) {
    return *map->createObstacle(type, action, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, target, extra, stop);
  }
  /// Runs the game until `seconds` after the obstacle was made.
  void runUntil(double seconds) {
    // Runs only the time still missing: runUntil(1.0) followed by runUntil(2.0) adds one second.
    // The moments in a test must therefore never go backwards.
    engine.runFor(seconds - elapsed);
    elapsed = seconds;
  }
  static float rotationAngleTo(const Quaternion& a, const Vector3& euler) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::abs(glm::dot(a, math::fromEuler(euler)));
    // Rounding can lift the dot product just above 1, where acos gives NaN. The doubling is needed
    // because a quaternion holds half the angle: a dot product of 0.707 means 45 degrees there and
    // 90 degrees of rotation.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, dot)));
  }

  Engine engine;
  MapTools* map = nullptr;
  double elapsed = 0.0;
};

void expectNear(const Vector3& actual, const Vector3& expected, const char* when) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << when;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << when;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << when;
}

}  // namespace

TEST_F(ObstacleTest, MoveTravelsWaitsAndComesBack) {
  // The extra value is the time of one leg and the stop time the wait: out from 0 to 2 s, waiting
  // until 3 s, back from 3 to 5 s.
  Obstacle& pillar = make(Type::PILLAR_2, Action::MOVE, 2.0f, 1.0f, {4, 0, 60});
  // Copied before anything moves. The comparison at 4 s, with the pillar at x 2, shows that the
  // target does not travel along with it.
  const Vector3 marker = pillar.getTargetPosition();
  runUntil(1.0);
  expectNear(pillar.transform().position(), {2, 0, 60}, "midpoint after 1 s");
  runUntil(2.0);
  expectNear(pillar.transform().position(), {4, 0, 60}, "at the target after 2 s");
  EXPECT_TRUE(pillar.isStop());
  runUntil(3.0);
  expectNear(pillar.transform().position(), {4, 0, 60}, "still there at 3 s");
  runUntil(4.0);
  expectNear(pillar.transform().position(), {2, 0, 60}, "halfway back at 4 s");
  expectNear(pillar.getTargetPosition(), marker, "the marker stays where it was put");
  runUntil(5.0);
  expectNear(pillar.transform().position(), {0, 0, 60}, "home after 5 s");
}

TEST_F(ObstacleTest, WakeUpDownTipsOverAndStandsUp) {
  // Tips over from 0 to 0.5 s, lies until 1.5 s and rises until 2 s. At 0.3 s it has done 0.3 /
  // 0.5 of -90 degrees, which is -54.
  Obstacle& column = make(Type::PILLAR_4, Action::WAKEUP_DOWN, 0.5f, 1.0f);
  runUntil(0.3);
  EXPECT_NEAR(rotationAngleTo(column.transform().rotation(), {-54, 0, 0}), 0.0f, 0.5f);
  runUntil(0.5);
  EXPECT_NEAR(rotationAngleTo(column.transform().rotation(), {-90, 0, 0}), 0.0f, 0.5f) << "flat after 0.5 s";
  runUntil(1.5);
  EXPECT_NEAR(rotationAngleTo(column.transform().rotation(), {-90, 0, 0}), 0.0f, 0.5f) << "lies still in the pause";
  runUntil(2.0);
  EXPECT_NEAR(rotationAngleTo(column.transform().rotation(), {0, 0, 0}), 0.0f, 0.5f) << "upright 0.5 s after";
}

TEST_F(ObstacleTest, RotateTurnsOnceInItsExtraValue) {
  // The extra value is the time of a full turn: 360 degrees in 4 s makes 90 degrees per second.
  Obstacle& spinner = make(Type::SPIN_1, Action::ROTATE, 4.0f, 0.0f);
  runUntil(1.0);
  EXPECT_NEAR(rotationAngleTo(spinner.transform().rotation(), {0, 90, 0}), 0.0f, 0.5f) << "90 degrees per second";
  runUntil(2.0);
  EXPECT_NEAR(rotationAngleTo(spinner.transform().rotation(), {0, 180, 0}), 0.0f, 0.5f);
  // A spinner without a turn time stands rather than spinning infinitely fast.
  Obstacle& still = make(Type::SPIN_2, Action::ROTATE, 0.0f, 0.0f);
  runUntil(3.0);
  EXPECT_NEAR(rotationAngleTo(still.transform().rotation(), {0, 0, 0}), 0.0f, 1e-3f);
}

TEST_F(ObstacleTest, ShutterOpensPausesAndCloses) {
  // Opens from 0 to 1 s, rests until 1.5 s and closes until 2.5 s. The panel's y scale shows the
  // state, with 1 for closed and 0 for open.
  Obstacle& gate = make(Type::SHUTTER_1, Action::SHUTTER, 1.0f, 0.5f);
  ASSERT_EQ(gate.maxShutterCount(), 1);
  Transform& panel = *gate.shutters()[0];
  runUntil(0.5);
  EXPECT_NEAR(panel.localScale().y, 0.5f, 1e-3f);
  runUntil(1.0);
  EXPECT_NEAR(panel.localScale().y, 0.0f, 1e-3f) << "open after its extra value";
  runUntil(1.5);
  EXPECT_NEAR(panel.localScale().y, 0.0f, 1e-3f) << "open through the pause";
  runUntil(2.0);
  EXPECT_NEAR(panel.localScale().y, 0.5f, 1e-3f) << "closing";
  runUntil(2.5);
  EXPECT_NEAR(panel.localScale().y, 1.0f, 1e-3f) << "closed";
  // With a single panel the counter has no other index to move on to.
  EXPECT_EQ(gate.shutterCount(), 0);
}

TEST_F(ObstacleTest, Shutter2WalksTheGapAlongTheRow) {
  // Each step takes 0.6 s of movement and 0.8 s of rest, so steps start at 0, 1.4 and 2.8 s and
  // end at 0.6, 2.0 and 3.4 s. In each, one shutter opens while the one before it in the row
  // closes. The last shutter counts as the one before the first.
  Obstacle& gate = make(Type::SHUTTER_3, Action::SHUTTER2, 0.6f, 0.8f);
  ASSERT_EQ(gate.maxShutterCount(), 3);
  const auto& s = gate.shutters();
  runUntil(0.3);
  EXPECT_NEAR(s[0]->localScale().y, 0.5f, 1e-3f) << "shutter 0 opens";
  EXPECT_NEAR(s[2]->localScale().y, 0.5f, 1e-3f) << "while shutter 2 closes";
  runUntil(0.6);
  // The counter moves on as soon as the movement ends, before the rest begins, so it already names
  // the next shutter to open.
  EXPECT_EQ(gate.shutterCount(), 1);
  EXPECT_NEAR(s[0]->localScale().y, 0.0f, 1e-3f);
  EXPECT_NEAR(s[2]->localScale().y, 1.0f, 1e-3f);
  runUntil(2.0);
  EXPECT_EQ(gate.shutterCount(), 2);
  EXPECT_NEAR(s[1]->localScale().y, 0.0f, 1e-3f);
  EXPECT_NEAR(s[0]->localScale().y, 1.0f, 1e-3f);
  runUntil(3.4);
  EXPECT_EQ(gate.shutterCount(), 0) << "back to the first after the last";
  EXPECT_NEAR(s[2]->localScale().y, 0.0f, 1e-3f);
}

TEST_F(ObstacleTest, PushVolumePushesOnlyThePlayersBall) {
  Obstacle& pad = *map->createObstacle(Type::SPEED_1, Action::NONE, {0, 0, 0}, {}, {1, 1, 1}, {}, 0.3f, 1.0f);
  pad.transform().setLocalEulerAngles({0, 90, 0});
  Scene& scene = engine.activeScene();
  // Both objects are bare, without body, collider or layer, so the name alone decides which of
  // them is pushed.
  GameObject& ball = scene.createObject(Obstacle::PLAYER_BALL_NAME);
  GameObject& twin = scene.createObject("TwinBall");
  const std::optional<Vector3> push = pad.pushVelocityFor(ball);
  ASSERT_TRUE(push);
  expectNear(*push, {0.3f, 0, 0}, "forward times the extra value");
  EXPECT_FALSE(pad.pushVelocityFor(twin));
  expectNear(pad.pushPoint(), {0, 0, 60}, "applied at the obstacle");
}

TEST_F(ObstacleTest, EveryTemplateHasItsPartsAndColliders) {
  Scene& scene = engine.activeScene();
  // There can be more templates than obstacle types. Only the first TYPE_COUNT of them have to
  // match their own index; the rest are checked for parts alone.
  for (int index = 0; index < ObstacleTemplates::TEMPLATE_COUNT; ++index) {
    GameObject* copy = Templates::instantiate(ObstacleTemplates::path(index), scene);
    ASSERT_NE(copy, nullptr) << index;
    Obstacle* obstacle = copy->getComponent<Obstacle>();
    ASSERT_NE(obstacle, nullptr) << index;
    if (index < Obstacle::TYPE_COUNT) {
      EXPECT_EQ(static_cast<int>(obstacle->type()), index);
    }
    ASSERT_NE(obstacle->body(), nullptr) << index;
    EXPECT_EQ(copy->layer(), Layers::OBSTACLE);
    int solids = 0;
    int pushVolumes = 0;
    int speedZones = 0;
    // Walks the body and everything below it with a stack of its own instead of recursion.
    std::vector<Transform*> open = {obstacle->body()};
    while (!open.empty()) {
      Transform* at = open.back();
      open.pop_back();
      // Children are queued before the shape check, because an object without a shape may still
      // hold parts that have one.
      for (Transform* child : at->children()) open.push_back(child);
      const ObstacleShape* shape = at->gameObject().getComponent<ObstacleShape>();
      if (shape == nullptr) continue;
      EXPECT_GT(shape->size.x * shape->size.y * shape->size.z, 0.0f) << index;
      solids += shape->role == ObstacleShape::Role::SOLID;
      pushVolumes += shape->isPushVolume && shape->role == ObstacleShape::Role::TRIGGER;
      speedZones += at->gameObject().compareTag("SpeedUp");
    }
    const Type type = obstacle->type();
    const bool pad = type == Type::SPEED_1 || type == Type::SPEED_2;
    const bool ramp = type == Type::JUMP_2 || type == Type::JUMP_4;
    // Pads have push volumes but nothing solid, the two ramps have both, and every other type is
    // solid only.
    EXPECT_EQ(solids > 0, !pad) << index;
    EXPECT_EQ(pushVolumes > 0, pad || ramp) << index;
    EXPECT_EQ(speedZones > 0, pad) << index;
    // Only templates whose action is MOVE carry a target marker. On the others, a target passed to
    // createObstacle has nowhere to go.
    EXPECT_EQ(obstacle->target() != nullptr, obstacle->action() == Action::MOVE) << index;
    copy->destroy();
  }
  EXPECT_EQ(Templates::instantiate(ObstacleTemplates::path(Obstacle::TYPE_COUNT - 1), scene)
                ->getComponent<Obstacle>()
                ->maxShutterCount(),
            3);
}
