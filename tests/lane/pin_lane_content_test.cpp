// The lane content as the art, the camera and the match find it: names, tags, layers,
// collider sizes, and pins of the right height, mass and balance.
#include "content/lane/pin_shape.h"
#include "pin_scene.h"

TEST(LaneContentTest, ObjectsCarryTheirNamesTagsAndLayers) {
  PinScene lane;
  for (const char* name : {"Lane", "Ground", "Gutter_L", "Gutter_R", "PinDeck", "Pit", "BackWall", "FinishLine",
                           "PinRack", "SpawnPoint", "Kickback_L", "Kickback_R", "Pin1", "Pin10", "PinRack/Pin7"}) {
    EXPECT_NE(lane.scene().find(name), nullptr) << name;
  }
  EXPECT_EQ(lane.scene().find("GutterBlocker"), nullptr);  // hidden until its item
  ASSERT_NE(lane.lane.gutterBlocker, nullptr);
  EXPECT_FALSE(lane.lane.gutterBlocker->activeSelf());
  EXPECT_TRUE(lane.scene().find("Gutter_L")->compareTag("Gutter"));
  EXPECT_TRUE(lane.scene().find("Gutter_R")->compareTag("Gutter"));
  EXPECT_EQ(lane.scene().find("Ground")->layer(), Layers::GROUND);
  EXPECT_EQ(lane.scene().find("Pin5")->layer(), Layers::PIN);
  EXPECT_TRUE(lane.scene().find("FinishLine")->getComponent<BoxCollider>()->isTrigger());
  EXPECT_TRUE(lane.scene().find("PinRack")->getComponent<BoxCollider>()->isTrigger());
  const Vector3 spawn = lane.scene().find("SpawnPoint")->transform().position();
  EXPECT_EQ(spawn, Vector3(0.0f, LaneDimensions::BALL_REST_Y, LaneDimensions::FOUL_LINE_Z));
}

TEST(LaneContentTest, GroundColliderWidthFollowsTheItemAndTheLane) {
  PinScene lane;
  auto* ground = lane.lane.ground->getComponent<BoxCollider>();
  // One piece from the approach to the end of the deck, so the ball meets no seam.
  using namespace LaneDimensions;
  const float length = LANE_LENGTH + PIN_DECK_END_Z - PIN_DECK_START_Z;
  EXPECT_EQ(ground->size(), Vector3(5.4f, 1.0f, length));
  LaneBuilder::setGroundWidth(*lane.lane.ground, 8.0f);
  EXPECT_EQ(ground->size(), Vector3(8.0f, 1.0f, length));
  PinScene bonus(true);
  EXPECT_EQ(bonus.lane.ground->getComponent<BoxCollider>()->size(),
            Vector3(13.4f, 1.0f, LANE_LENGTH + FIELD_DECK_END_Z - FIELD_DECK_START_Z));
  // The ground's top is the lane's surface, under the ball's resting centre.
  RaycastHit hit;
  ASSERT_TRUE(lane.world.raycast(Vector3(0, 5, 40), Vector3(0, -1, 0), 10.0f, hit));
  EXPECT_EQ(&hit.collider->gameObject(), lane.lane.ground);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

TEST(LaneContentTest, PinsAreTurnedToSizeWeighedAndBottomHeavy) {
  PinScene lane;
  Pin& head = lane.pin(1);
  const Vector3 base = head.transform().position();
  EXPECT_EQ(base, Vector3(0.0f, 0.0f, LaneDimensions::HEAD_PIN_Z));
  // Its crown, found by a ray from above (below the masking panel), stands at the pin's height.
  RaycastHit hit;
  ASSERT_TRUE(lane.world.raycast(base + Vector3(0, 3.5f, 0), Vector3(0, -1, 0), 10.0f, hit));
  EXPECT_EQ(hit.rigidbody, head.body());
  EXPECT_NEAR(hit.point.y, LaneDimensions::PIN_HEIGHT, 0.02f);
  // Widest at the belly: a ray across at belly height meets it 0.2775 from the axis.
  const float belly = PinShape::profile()[4].height;
  ASSERT_TRUE(lane.world.raycast(base + Vector3(-1, belly, 0), Vector3(1, 0, 0), 2.0f, hit));
  EXPECT_NEAR(1.0f - hit.distance, LaneDimensions::PIN_MAX_DIAMETER * 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(head.body()->mass() * LaneDimensions::BALL_TO_PIN_MASS, LaneDimensions::BALL_MASS);
  EXPECT_NEAR(head.body()->worldCenterOfMass().y, LaneDimensions::PIN_HEIGHT * 0.38f, 1e-4f);
  EXPECT_EQ(head._child[0], &lane.pin(2));
  EXPECT_EQ(head._child[1], &lane.pin(3));
  EXPECT_EQ(lane.pin(6)._child[1], &lane.pin(10));
  EXPECT_EQ(lane.pin(10)._child[0], nullptr);
}

TEST(LaneContentTest, TheBallRollsOntoTheDeckWithoutAHop) {
  // The lane and the deck are one surface: a seam at the deck's front edge used to
  // catch the ball and throw it up.
  PinScene lane;
  for (int n = 1; n <= 10; ++n) lane.pin(n).gameObject().setActive(false);  // a clear deck
  GameObject& ball = lane.rollBall(0.0f, 94.0f);
  RigidBody& body = *ball.getComponent<RigidBody>();
  float highest = 0.0f;
  float slowest = PinScene::BALL_SPEED;
  while (ball.transform().position().z < LaneDimensions::PIN_DECK_START_Z + 4.0f) {
    lane.engine.runFrame();
    highest = std::max(highest, body.velocity().y);
    slowest = std::min(slowest, body.velocity().z);
  }
  EXPECT_LT(highest, 0.1f);
  EXPECT_GT(slowest, PinScene::BALL_SPEED * 0.99f);
}
