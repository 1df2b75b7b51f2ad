// The fly-over's timing, skip and curve, and the sub camera's tracking.
#include <gtest/gtest.h>

#include "lane/cameras/camera_move.h"
#include "lane/cameras/lane_cameras.h"
#include "lane/cameras/sub_camera_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

// Drives a CameraMove on one object that moves the transform of another. Each test adds its points
// first, then calls camStart() and lets engine time pass; skipShown collects what the skip button
// was told, in order.
class FlyOverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().registerScene("GameScene", [](Scene&) {});
    // The scene is loaded before anything is created, since every object here goes into the active
    // scene.
    engine.scenes().loadSceneNow("GameScene");
    Scene& scene = engine.activeScene();
    GameObject& rig = scene.createObject("Rig");
    move = &rig.addComponent<CameraMove>();
    camera = &scene.createObject("MainCamera").transform();
    move->_moveCam = camera;
    move->setSkipButton = [this](bool shown) { skipShown.push_back(shown); };
  }
  void addPoint(const Vector3& position, const Vector3& euler) {
    GameObject& point = engine.activeScene().createObject("Point");
    point.transform().setPosition(position);
    point.transform().setLocalEulerAngles(euler);
    // The order of the calls is the order of the flight: the first point is where the camera
    // waits, the last is where it ends.
    move->_bezierPoint.push_back(&point.transform());
  }

  Engine engine;
  CameraMove* move = nullptr;
  Transform* camera = nullptr;
  std::vector<bool> skipShown;
};

// The camera waits one second and then flies for three. The checks fall at 0.9 s (still waiting),
// 2.5 s (1 + 1.5, half the flight) and 4.5 s (half a second after the end).
TEST_F(FlyOverTest, HoldsOnTheFirstPointThenFliesToTheLastInThreeSeconds) {
  addPoint({0, 10, 90}, {20, 10, 0});
  addPoint({0, 6, 40}, {10, 5, 0});
  addPoint({0, 3, -7}, {3, 0, 0});
  move->camStart();
  engine.runFor(0.9);
  EXPECT_NEAR(camera->position().z, 90.0f, 1e-3f);
  EXPECT_TRUE(move->isFlying());
  engine.runFor(1.6);  // halfway: the quadratic curve's midpoint
  // The midpoint is 22.5 + 20 - 1.75 = 40.75. The camera passes it at about 97 / 3 = 32 units a
  // second, so the wide tolerance covers only some 0.06 s of frame timing.
  EXPECT_NEAR(camera->position().z, 0.25f * 90 + 0.5f * 40 + 0.25f * -7, 2.0f);
  engine.runFor(2.0);
  EXPECT_FALSE(move->isFlying());
  EXPECT_NEAR(camera->position().y, 3.0f, 1e-3f);
  EXPECT_NEAR(camera->localEulerAngles().x, 3.0f, 1e-2f);
  // Exactly two calls: shown once for the flight and hidden once at its end, with no repeats in
  // between.
  EXPECT_EQ(skipShown, (std::vector<bool>{true, false}));
}

TEST_F(FlyOverTest, SkipPutsTheCameraOnTheLastPointAtTheNextFrame) {
  addPoint({0, 10, 90}, {20, 10, 0});
  addPoint({0, 6, 40}, {10, 5, 0});
  addPoint({0, 3, -7}, {3, 0, 0});
  move->camStart();
  engine.runFor(1.5);
  ASSERT_TRUE(move->isFlying());
  // The skip comes half a second into the flight. Two frames are run before the result is read, so
  // the test does not tell which of them ends the flight.
  move->skip();
  engine.runFrame();
  engine.runFrame();
  EXPECT_FALSE(move->isFlying());
  EXPECT_NEAR(camera->position().z, -7.0f, 1e-3f);
}

TEST_F(FlyOverTest, TwoPointsMakeNoFlyOverAndShowNoSkipButton) {
  addPoint({0, 10, 90}, {20, 10, 0});
  addPoint({0, 3, -7}, {3, 0, 0});
  // This spot is away from both points, so a move to either would show; the 5 s below outlast a
  // whole fly-over.
  camera->setPosition({1, 2, 3});
  move->camStart();
  engine.runFor(5.0);
  EXPECT_EQ(camera->position(), Vector3(1, 2, 3));
  EXPECT_TRUE(skipShown.empty());
}

// Halfway, plain averaging of the yaws gives 0.25 * 350 + 0.5 * 355 + 0.25 * 10 = 267.5, a turn
// the long way round. With the last yaw taken as 370 it gives 357.5, inside the accepted range
// around zero.
TEST_F(FlyOverTest, AnglesAcrossZeroTurnTheShortWay) {
  addPoint({0, 5, 50}, {10, 350, 0});
  addPoint({0, 5, 30}, {10, 355, 0});
  addPoint({0, 5, 10}, {10, 10, 0});
  move->camStart();
  engine.runFor(1.0 + 1.5);
  const float yaw = camera->localEulerAngles().y;
  EXPECT_TRUE(yaw > 350.0f || yaw < 10.0f) << yaw;
}

class SubCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().registerScene("GameScene", [](Scene&) {});
    engine.scenes().loadSceneNow("GameScene");
    Scene& scene = engine.activeScene();
    ball = &scene.createObject("Ball").transform();
    GameObject& sub = scene.createObject("SubCamera");
    // Position, angles and field of view are set before the controller is added, so they are the
    // first view that reset() has to bring back.
    sub.transform().setPosition({0, 4, -6});
    sub.transform().setLocalEulerAngles({12, 0, 0});
    camera = &sub.addComponent<Camera>();
    camera->fieldOfView = 50.0f;
    controller = &sub.addComponent<SubCameraController>();
    controller->_target = ball;
  }
  // The look-at flag is static and outlives the fixture; left on, it would carry over into the
  // next test.
  void TearDown() override { SubCameraController::setLookAt(false); }

  Engine engine;
  Transform* ball = nullptr;
  Camera* camera = nullptr;
  SubCameraController* controller = nullptr;
};

TEST_F(SubCameraTest, AtZThirtyItLooksAtHeightTwoAndAQuarterWithThreeQuartersOfTheZoom) {
  ball->setPosition({1.0f, 0.5f, 30.0f});
  SubCameraController::setLookAt(true);
  engine.runFrame();
  // The aim point has x 0 although the ball is at x 1: the camera follows the ball's distance but
  // not its sideways position.
  const Vector3 toTarget = glm::normalize(Vector3(0, 2.25f, 30.0f) - controller->transform().position());
  EXPECT_NEAR(glm::dot(controller->transform().forward(), toTarget), 1.0f, 1e-4f);
  // 50 - 43 * 0.75 = 17.75 degrees. The 0.75 is easeOut(0.5), and the height 2.25 is likewise
  // halfway between the limits 0.5 and 4.
  EXPECT_NEAR(camera->fieldOfView, 50.0f + (7.0f - 50.0f) * 0.75f, 1e-3f);
}

TEST(SubCameraMath, EaseOutAndLookHeightAtTheEnds) {
  struct Case {
    float q, ease;
  };
  // The values fit q * (2 - q) with q held to 0..1; without that limit, 2.0 would fall back to 0
  // and -0.5 would give -1.25.
  for (const Case c : {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.75f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ(SubCameraController::easeOut(c.q), c.ease) << c.q;
  }
  EXPECT_FLOAT_EQ(SubCameraController::lookHeight(-5.0f), 0.5f);
  EXPECT_FLOAT_EQ(SubCameraController::lookHeight(90.0f), 4.0f);
}

TEST_F(SubCameraTest, ResetStopsTrackingAndRestoresTheFirstView) {
  SubCameraController::setLookAt(true);
  ball->setPosition({0, 0.5f, 40});
  engine.runFrame();
  // Proves that the zoom had begun, since otherwise the 50 expected at the end would hold without
  // any reset.
  ASSERT_LT(camera->fieldOfView, 40.0f);
  controller->reset();
  // The ball moves again after the reset, so a controller that restored the view but went on
  // tracking would fail.
  ball->setPosition({0, 0.5f, 60});
  engine.runFrame();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
  EXPECT_NEAR(controller->transform().localEulerAngles().x, 12.0f, 1e-3f);
}

TEST(LaneCamerasRig, SwitchingToTheSubCameraDisablesTheMainOneAndResetsTheSub) {
  Engine engine;
  engine.scenes().registerScene("GameScene", [](Scene& scene) {
    scene.createObject("Ball");
    scene.createObject("MainCamera").addComponent<Camera>();
  });
  engine.scenes().loadSceneNow("GameScene");
  // The scene holds a ball and a main camera but no sub camera, so the one found afterwards comes
  // from install().
  LaneCameras& rig = LaneCameras::install(engine.activeScene());
  ASSERT_TRUE(rig.hasSubCamera());
  EXPECT_EQ(Camera::main(engine.activeScene()), rig.mainCamera);
  // Switched on first so that the check below shows useSubCamera(true) clearing it.
  SubCameraController::setLookAt(true);
  rig.useSubCamera(true);
  EXPECT_FALSE(SubCameraController::_lookAt);
  EXPECT_EQ(Camera::main(engine.activeScene()), rig.subCamera);
  rig.useSubCamera(false);
  EXPECT_EQ(Camera::main(engine.activeScene()), rig.mainCamera);
  // A fly-over needs more than two points, so the installed path is long enough to play.
  EXPECT_EQ(rig.camMove->_bezierPoint.size(), 4u);
}

}  // namespace
