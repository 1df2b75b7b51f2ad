// The ball through the player's hands: the swing-and-flick gesture, aiming, touch and
// tilt steering, and the ball's motion on a real physics lane (gutter, speed-up zones,
// the follow and gutter cameras, the finish by slowing down).
#include "lane/move_ball.h"

#include <gtest/gtest.h>

#include "ball_scene.h"
#include "content/lane/lane_physics.h"
#include "lane/throw_gesture.h"

namespace {

constexpr float W = 720.0f;
constexpr float H = 1280.0f;

class MoveBallTest : public ::testing::Test, public BallScene {
 protected:
  void standBy() { ball->setBallStatus(BallStatus::STAND_BY); }
  /// Finger down in the middle of the screen, then moved by (dx, dy) screen fractions.
  void drag(float dx, float dy) {
    input.queueTouch(TouchPhase::Moved, _x += dx * W, _y += dy * H);
    run(1);
  }
  void fingerDown() {
    _x = W * 0.5f;
    _y = H * 0.6f;
    input.queueTouch(TouchPhase::Began, _x, _y);
    run(1);
  }
  void fingerUp() {
    input.queueTouch(TouchPhase::Ended, _x, _y);
    run(1);
  }
  float _x = 0, _y = 0;
};

TEST_F(MoveBallTest, DraggingDownSwingsBackAndTheClampIsKept) {
  standBy();
  fingerDown();
  drag(0, -0.3f);
  EXPECT_FLOAT_EQ(ball->backSwingHeight(), 1.0f);
  EXPECT_NEAR(position().y, ball->_backSwing[2].y, 1e-4f);  // top of the backswing
  EXPECT_NEAR(position().z, ball->_backSwing[2].z, 1e-4f);
  drag(0, 0.1f);
  EXPECT_FLOAT_EQ(ball->backSwingHeight(), 0.5f);
  EXPECT_EQ(ball->ballStatus(), BallStatus::STAND_BY);
}

TEST_F(MoveBallTest, AFlickPastTheSpotReleasesAShortOneSnapsBack) {
  standBy();
  fingerDown();
  drag(0, 0.08f);  // parameter -0.4: pushed forward, not released
  EXPECT_NEAR(ball->backSwingHeight(), -0.4f, 1e-5f);
  EXPECT_NEAR(position().z, 0.4f, 1e-4f);
  fingerUp();
  EXPECT_FLOAT_EQ(ball->backSwingHeight(), 0.0f);
  EXPECT_NEAR(position().z, 0.4f, 1e-4f);  // the ball is not moved by lifting the finger
  fingerDown();
  drag(0, 0.12f);  // -0.6: released
  EXPECT_EQ(ball->ballStatus(), BallStatus::MOVE);
  EXPECT_EQ(events.thrown, 1);
  EXPECT_NEAR(velocity().z, ball->_speed, 0.5f);
}

TEST_F(MoveBallTest, ReleaseSpeedComesFromTheLastEventsSidewaysDrag) {
  struct Case {
    float dx;
    float vx;
  };
  // A drift of the finger is a small correction; a long sweep stops at the limit.
  const float perScreen = MoveBall::RELEASE_SPEED_PER_SCREEN;
  for (const Case c : {Case{0.2f, 0.2f * perScreen}, Case{-0.5f, -0.5f * perScreen}, Case{3.0f, MoveBall::RELEASE_X_LIMIT},
                       Case{0.0f, 0.0f}}) {
    ball->reset(true);
    standBy();
    fingerDown();
    drag(c.dx, 0.12f);
    ASSERT_EQ(ball->ballStatus(), BallStatus::MOVE);
    EXPECT_NEAR(velocity().x, c.vx, 0.2f) << c.dx;
  }
}

TEST_F(MoveBallTest, AimStopsAtTheEdgeAndTheTwinMirrorsIt) {
  ball->setTwinBall(true);
  standBy();
  fingerDown();
  drag(0.5f, 0);  // would be 2.0 across
  EXPECT_FLOAT_EQ(position().x, 1.4f);
  EXPECT_FLOAT_EQ(engine.activeScene().find("TwinBall")->transform().position().x, -1.4f);
  drag(-0.2f, 0);
  EXPECT_NEAR(position().x, 0.6f, 1e-5f);
}

TEST_F(MoveBallTest, TheScriptedGestureReleasesWhereItAims) {
  for (const ThrowGesture g : {ThrowGesture{0.5f, 0.0f}, ThrowGesture{-0.8f, 2.0f}, ThrowGesture{0.9f, -3.5f}}) {
    ball->reset(true);
    standBy();
    g.queue(input);
    run(g.frames());
    ASSERT_EQ(ball->ballStatus(), BallStatus::MOVE) << ball->backSwingHeight() << " " << input.pending();
    // Released this many frames ago at x; it has since drifted by its sideways speed.
    EXPECT_NEAR(velocity().x, g.v, 0.3f);
  }
}

TEST_F(MoveBallTest, TiltSteersBeyondTheDeadZoneAndOnlyItsSignCounts) {
  struct Case {
    float tilt;
    bool steers;
  };
  float pullAtThird = 0;
  for (const Case c : {Case{0.05f, false}, Case{0.3f, true}, Case{1.0f, true}}) {
    ball->reset(true);
    standBy();
    input.setAcceleration(Vector3(c.tilt, 0, 0));
    ball->startBall(0.0f);
    run(30);
    EXPECT_EQ(ball->isControl(), c.steers) << c.tilt;
    if (!c.steers) {
      EXPECT_EQ(ball->moveX(), 0.0f);
      EXPECT_NEAR(velocity().x, 0.0f, 1e-3f);
    } else if (c.tilt == 0.3f) {
      pullAtThird = velocity().x;
      EXPECT_FLOAT_EQ(ball->moveX(), MoveBall::BALL_X_LIMIT);  // full pull after under half a second
      EXPECT_GT(velocity().x, 0.0f);
    } else {
      EXPECT_NEAR(velocity().x, pullAtThird, 0.05f);
    }
  }
}

TEST_F(MoveBallTest, UnderTiltControlALevelDeviceLetsTheFingerSteer) {
  // Tilt control on a device without an accelerometer reads level every frame; the
  // finger on a half of the screen must still steer, and a real tilt still counts.
  PlayerInfo::Instance().setControlType(0);
  standBy();
  input.setAcceleration(Vector3(0, 0, 0));
  ball->startBall(0.0f);
  input.queueTouch(TouchPhase::Began, W * 0.2f, H * 0.3f);
  for (int i = 0; i < 30; ++i) input.queueTouch(TouchPhase::Moved, W * 0.2f, H * 0.3f);
  run(31);
  EXPECT_TRUE(ball->isControl());
  EXPECT_FLOAT_EQ(ball->moveX(), -MoveBall::BALL_X_LIMIT);
  EXPECT_LT(velocity().x, 0.0f);
  input.setAcceleration(Vector3(1.0f, 0, 0));  // an arrow key to the right wins over the finger
  input.queueTouch(TouchPhase::Moved, W * 0.2f, H * 0.3f);
  run(1);
  EXPECT_GT(ball->moveX(), -MoveBall::BALL_X_LIMIT);
}

TEST_F(MoveBallTest, AnObstacleSweepingPastTheWaitingBallDoesNotMoveIt) {
  // A moving obstacle across the foul line meets the ball while it waits for the throw.
  standBy();
  const Vector3 spot = position();
  GameObject& sweeper = engine.activeScene().createObject("Sweeper");
  sweeper.setLayer(Layers::OBSTACLE);
  sweeper.transform().setPosition(spot + Vector3(-3.0f, 0, 0));
  RigidBodyDef def;
  def.isKinematic = true;
  RigidBody& body = sweeper.addComponent<RigidBody>(def);
  sweeper.addComponent<BoxCollider>(Vector3(0.6f, 1.0f, 0.6f));
  for (int i = 0; i < 60; ++i) {  // through the ball and out the other side in a second
    body.movePosition(spot + Vector3(-3.0f + 0.1f * static_cast<float>(i), 0, 0));
    run(1);
    EXPECT_NEAR(glm::length(position() - spot), 0.0f, 1e-3f) << i;
  }
  EXPECT_EQ(ball->ballStatus(), BallStatus::STAND_BY);
  // The throw that follows is an ordinary one.
  fingerDown();
  drag(0, 0.12f);
  EXPECT_EQ(ball->ballStatus(), BallStatus::MOVE);
  EXPECT_NEAR(velocity().z, ball->_speed, 0.5f);
}

TEST_F(MoveBallTest, TouchSteeringHoldsAHalfAndStopsWhenTheFingerCrosses) {
  PlayerInfo::Instance().setControlType(1);  // touch: no level device cancelling it
  standBy();
  ball->startBall(0.0f);
  input.queueTouch(TouchPhase::Began, W * 0.2f, H * 0.3f);
  for (int i = 0; i < 30; ++i) input.queueTouch(TouchPhase::Moved, W * 0.2f, H * 0.3f);
  run(31);
  EXPECT_EQ(ball->ballDirection, -1);
  EXPECT_FLOAT_EQ(ball->moveX(), -MoveBall::BALL_X_LIMIT);
  EXPECT_LT(velocity().x, 0.0f);
  input.queueTouch(TouchPhase::Moved, W * 0.8f, H * 0.3f);  // slides to the right half
  run(1);
  EXPECT_EQ(ball->ballDirection, 0);
  EXPECT_FALSE(ball->isControl());
  input.queueTouch(TouchPhase::Moved, W * 0.9f, H * 0.3f);
  run(1);
  EXPECT_FALSE(ball->isControl());  // no steering right until a new touch
  input.queueTouch(TouchPhase::Ended, W * 0.9f, H * 0.3f);
  input.queueTouch(TouchPhase::Began, W * 0.9f, H * 0.3f);
  run(2);
  EXPECT_EQ(ball->ballDirection, 1);
}

TEST_F(MoveBallTest, TheOpponentsTurnIgnoresTheFinger) {
  int alerts = 0;
  BallHooks hooks;
  hooks.currentPlayer = [] { return 4; };
  hooks.controlDisableAlert = [&] { ++alerts; };
  ball->setHooks(hooks);
  standBy();
  fingerDown();
  drag(0, -0.3f);
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(ball->backSwingHeight(), 0.0f);
}

TEST_F(MoveBallTest, AStraightBallRollsDownTheLaneWithTheCameraBehind) {
  standBy();
  ball->startBall(0.0f);
  runSeconds(2.0);
  EXPECT_NEAR(position().x, 0.0f, 0.01f);
  EXPECT_NEAR(position().y, 0.5f, 0.05f);
  EXPECT_GT(position().z, 36.0f);
  EXPECT_GT(velocity().z, 18.0f);
  const Vector3 camera = engine.activeScene().find("Main Camera")->transform().position();
  EXPECT_NEAR(camera.z, position().z + ball->_cameraPosition.z, 0.5f);
  EXPECT_EQ(events.finishLines, 0);
}

TEST_F(MoveBallTest, AGutterBallDropsSpeedsUpAndTheCameraSwingsAside) {
  standBy();
  ThrowGesture{1.0f, 7.0f}.queue(input);
  run(ThrowGesture{1.0f, 7.0f}.frames());
  runSeconds(1.0);
  ASSERT_TRUE(ball->isGutter());
  EXPECT_NEAR(velocity().x, 0.0f, 0.05f);  // straight along the gutter
  EXPECT_NEAR(velocity().z, ball->_speed * 1.2f, 1.0f);
  runSeconds(1.2);
  const Transform& camera = engine.activeScene().find("Main Camera")->transform();
  EXPECT_NEAR(camera.position().x, -3.25f, 1e-3f);  // away from the right gutter
  EXPECT_NEAR(camera.localEulerAngles().y, 8.0f, 1e-2f);
}

TEST_F(MoveBallTest, OverlappingSpeedUpZonesDoubleOnceAndRestoreAfterTheLast) {
  addSpeedUp(10, 20);
  addSpeedUp(15, 25);
  standBy();
  ball->startBall(0.0f);
  while (position().z < 17.0f) run(1);
  EXPECT_EQ(ball->speedUpLevel(), 2);
  EXPECT_NEAR(velocity().z, ball->_speed * 2.0f, 0.6f);
  while (position().z < 25.6f) run(1);
  EXPECT_NEAR(velocity().z, ball->_speed * 2.0f, 0.6f);  // still doubled just after leaving
  runSeconds(0.55);
  EXPECT_EQ(ball->speedUpLevel(), 0);
  EXPECT_NEAR(velocity().z, ball->_speed, 0.6f);
}

TEST_F(MoveBallTest, ASlowBallEndsTheThrowOnce) {
  standBy();
  ball->_speed = 7.0f;
  ball->startBall(0.0f);
  run(2);
  EXPECT_EQ(events.finishLines, 1);
  run(30);
  EXPECT_EQ(events.finishLines, 1);
}

TEST_F(MoveBallTest, ABallAtRestOutOfControlStillEndsTheThrow) {
  standBy();
  ball->startBall(0.0f);
  run(2);
  ball->stopBall();  // as when its power sphere touched a pin
  ball->body().setVelocity(Vector3(0, 0, 0));
  ball->body().setUseGravity(false);
  runSeconds(MoveBall::STALL_SECONDS + 0.2);
  EXPECT_EQ(events.finishLines, 1);
}

TEST_F(MoveBallTest, TheBallIsHeldStillFromItsResetToItsRelease) {
  // Waiting on its spot the ball is the game's to place: nothing to simulate, nothing
  // can knock it away. Released, it rolls; stopped among the pins, it stays a free body.
  ball->reset(true);
  EXPECT_EQ(ball->ballStatus(), BallStatus::STOP);
  EXPECT_TRUE(ball->body().isKinematic());
  standBy();
  EXPECT_TRUE(ball->body().isKinematic());
  ball->stopBall();  // a turn lost to the timer before the throw: still on its spot
  EXPECT_TRUE(ball->body().isKinematic());
  standBy();
  ball->startBall(0.0f);
  EXPECT_FALSE(ball->body().isKinematic());
  run(2);
  ball->stopBall();  // as when its power sphere touched a pin
  EXPECT_FALSE(ball->body().isKinematic());
  run(2);
  EXPECT_GT(position().z, 1.0f);  // rolled on as a free body
  ball->reset(true);
  EXPECT_TRUE(ball->body().isKinematic());
  EXPECT_NEAR(position().z, 0.0f, 1e-4f);
}

TEST_F(MoveBallTest, OutOfControlTheBallStopsInThePitUntilItsReset) {
  // A pit floor across the lane a little way ahead, below the lane's top.
  GameObject& pit = engine.activeScene().createObject("Pit");
  pit.setLayer(Layers::GROUND);
  pit.setTag(LanePhysics::PIT_TAG);
  pit.transform().setPosition(Vector3(0, -0.5f, 12.0f));
  pit.addComponent<BoxCollider>(Vector3(5.4f, 1.0f, 4.0f)).setMaterial(LanePhysics::PIT_MATERIAL);
  standBy();
  ball->startBall(0.0f);
  run(2);
  ball->stopBall();  // out of control from here
  engine.runUntil([&] { return ball->body().isKinematic(); }, 120);
  ASSERT_TRUE(ball->body().isKinematic());
  const Vector3 stopped = position();
  EXPECT_GT(stopped.z, 10.0f - 0.5f);  // on the pit's floor, not before it
  run(30);
  EXPECT_EQ(position(), stopped);
  ball->reset(true);  // back on its spot in one jump, not swept along the lane
  run(1);
  EXPECT_NEAR(position().z, 0.0f, 1e-4f);
  standBy();
  ball->startBall(0.0f);
  EXPECT_FALSE(ball->body().isKinematic());
}

TEST_F(MoveBallTest, TheSizeItemLiftsAGrowingBallAndNotAShrinkingOne) {
  const float restY = position().y;
  ball->setSize(1.5f);
  EXPECT_NEAR(position().y, restY + 0.25f, 1e-5f);
  EXPECT_EQ(ball->transform().localScale(), Vector3(1.5f));
  EXPECT_EQ(engine.activeScene().find("TwinBall") == nullptr, true);  // hidden twin
  ball->setSize(1.0f);
  EXPECT_NEAR(position().y, restY + 0.25f, 1e-5f);
  runSeconds(0.5);
  EXPECT_NEAR(position().y, restY + 0.25f, 1e-5f);  // gravity is off until the throw
}

TEST_F(MoveBallTest, GhostAndTwinBallItems) {
  ball->setGhostBall(true);
  EXPECT_EQ(ball->gameObject().layer(), Layers::GHOST_BALL);
  EXPECT_FLOAT_EQ(ball->alpha(), 0.3921f);
  ball->setGhostBall(false);
  EXPECT_EQ(ball->gameObject().layer(), Layers::BALL);
  EXPECT_FLOAT_EQ(ball->alpha(), 1.0f);

  ball->setTwinBall(true);
  ASSERT_TRUE(ball->isTwinShown());
  standBy();
  ThrowGesture{0.8f, 1.0f}.queue(input);
  run(ThrowGesture{0.8f, 1.0f}.frames());
  runSeconds(1.0);
  const GameObject* twin = engine.activeScene().find("TwinBall");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->layer(), Layers::TWIN_BALL);
  EXPECT_NEAR(twin->transform().position().x, -position().x, 0.05f);
  EXPECT_NEAR(twin->transform().position().z, position().z, 0.05f);
}

TEST_F(MoveBallTest, VersusThrowsAreSampledEveryFifthOfASecond) {
  GameManager::Instance().gameMode = GameManager::GameModeType::MULTI;
  standBy();
  ball->startBall(0.0f);
  runSeconds(1.01);
  ball->stopBall();
  const auto& sent = GameManager::Instance()._sendVector;
  ASSERT_EQ(sent.size(), 6u);  // at release, then every 0.2 s
  EXPECT_NEAR(sent[5].z - sent[0].z, ball->_speed, 1.0f);
  GameManager::Instance().gameMode = GameManager::GameModeType::STAGE;
}

}  // namespace

namespace {

TEST(MoveBallLanding, ABallLandingAfterADropGetsItsTakeOffSpeedBack) {
  // A lane that steps down by one unit at z 20.
  BallScene scene;
  GameObject* ground = scene.engine.activeScene().find("Ground");
  ground->transform().setPosition(Vector3(0, -0.5f, 6.0f));
  ground->getComponent<BoxCollider>()->setSize(Vector3(5.4f, 1.0f, 28.0f));
  GameObject& lower = scene.engine.activeScene().createObject("LowerGround");
  lower.setLayer(Layers::GROUND);
  lower.transform().setPosition(Vector3(0, -1.5f, 65.0f));
  lower.addComponent<BoxCollider>(Vector3(5.4f, 1.0f, 90.0f));
  scene.ball->setBallStatus(BallStatus::STAND_BY);
  scene.ball->startBall(0.0f);
  scene.engine.runUntil([&] { return scene.position().z > 20.6f; }, 600);
  ASSERT_GT(scene.position().y, 0.0f);  // in the air over the step
  // Something in the air slows it (a bump, an obstacle's push).
  Vector3 v = scene.velocity();
  v.z = 12.0f;
  scene.ball->body().setVelocity(v);
  scene.engine.runUntil([&] { return scene.position().y < -0.45f; }, 600);
  scene.runSeconds(0.2);
  EXPECT_NEAR(scene.position().y, -0.5f, 0.05f);
  EXPECT_NEAR(scene.velocity().z, scene.ball->_speed, 0.5f);
  EXPECT_EQ(scene.events.finishLines, 0);
}

}  // namespace

namespace {

TEST(MoveBallTutorial, TheTutorialFollowsTheThrow) {
  BallScene scene;
  std::vector<TUTORIAL_STEP> steps;
  BallHooks hooks;
  hooks.isTutorialShown = [] { return true; };
  hooks.setTutorialStep = [&](TUTORIAL_STEP step) { steps.push_back(step); };
  scene.ball->setHooks(hooks);
  scene.ball->setBallStatus(BallStatus::STAND_BY);
  scene.input.queueTouch(TouchPhase::Began, 360, 700);
  scene.input.queueTouch(TouchPhase::Ended, 360, 700);
  scene.run(2);
  EXPECT_EQ(steps, (std::vector<TUTORIAL_STEP>{TUTORIAL_STEP::BALL_POSITION, TUTORIAL_STEP::TOUCH}));
  steps.clear();
  ThrowGesture{0.0f, 0.0f}.queue(scene.input);
  scene.run(ThrowGesture{0.0f, 0.0f}.frames());
  ASSERT_EQ(scene.ball->ballStatus(), BallStatus::MOVE);
  EXPECT_EQ(steps.at(1), TUTORIAL_STEP::CONTROL);  // after the gesture's own Began
  scene.engine.runUntil([&] { return scene.position().z > 61.0f; }, 1000);
  EXPECT_EQ(steps.back(), TUTORIAL_STEP::NONE);
}

}  // namespace
