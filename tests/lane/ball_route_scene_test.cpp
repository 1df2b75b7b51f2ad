// Scripted balls on the physics lane: the computer's route with its swing before the
// release, and the re-enactment of a recorded path.
#include <gtest/gtest.h>

#include "ball_scene.h"

namespace {

class BallRouteTest : public ::testing::Test, public BallScene {
 protected:
  /// Runs until the ball is released; returns the seconds that took.
  double runToRelease() {
    const double start = Time::time();
    engine.runUntil([&] { return ball->ballStatus() == BallStatus::MOVE; }, 2000);
    return Time::time() - start;
  }
};

TEST_F(BallRouteTest, TheComputerSwingsForASecondThenRollsEachPieceIn1point4Seconds) {
  const std::vector<Vector3> route{{-1.5f, 0.5f, 0}, {-0.6f, 0.5f, 50}, {0.2f, 0.5f, 100}};
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->startAi(route);
  EXPECT_EQ(ball->routeList().size(), 6u);
  EXPECT_TRUE(ball->hasBezierData());
  EXPECT_NEAR(runToRelease(), 1.0, 0.05);
  EXPECT_NEAR(position().x, -1.5f, 0.01f);  // slid to the route's start during the swing
  EXPECT_NEAR(position().z, 0.0f, 0.1f);
  runSeconds(1.4);
  EXPECT_NEAR(position().x, route[1].x, 0.05f);
  EXPECT_NEAR(position().z, route[1].z, 0.5f);
  runSeconds(1.4);
  EXPECT_NEAR(position().x, route[2].x, 0.05f);
  EXPECT_NEAR(position().z, route[2].z, 0.5f);
  // Past the last piece it runs straight on in its last direction at the ball's speed.
  const Vector3 before = position();
  runSeconds(0.2);
  const Vector3 moved = position() - before;
  EXPECT_NEAR(glm::length(moved), ball->_speed * 0.2f, 0.3f);
  EXPECT_GT(moved.x, 0.0f);
}

TEST_F(BallRouteTest, TheComputersFirstBallOfAFrameWaitsFiveSecondsFirst) {
  GameManager::Instance().isComputer = true;
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->startAi({{0.5f, 0.5f, 0}, {0.5f, 0.5f, 50}, {0.5f, 0.5f, 100}});
  EXPECT_NEAR(runToRelease(), 6.0, 0.05);
  GameManager::Instance().isComputer = false;
}

TEST_F(BallRouteTest, AStraightRouteStaysOnItsLine) {
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->startAi({{0.7f, 0.5f, 0}, {0.7f, 0.5f, 50}, {0.7f, 0.5f, 100}});
  runToRelease();
  for (int i = 0; i < 8; ++i) {
    runSeconds(0.35);
    EXPECT_NEAR(position().x, 0.7f, 0.01f);
  }
}

TEST_F(BallRouteTest, AReplayFollowsItsSamplesThenRollsFree) {
  const std::vector<Vector3> path{{0.3f, 0.5f, 0}, {0.4f, 0.5f, 4}, {0.6f, 0.5f, 8}, {0.9f, 0.5f, 12}, {1.2f, 0.5f, 16}};
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->replay(path);
  runToRelease();
  runSeconds(0.4);
  EXPECT_NEAR(position().x, path[2].x, 0.02f);
  EXPECT_NEAR(position().z, path[2].z, 0.2f);
  runSeconds(0.4);
  EXPECT_NEAR(position().x, path[4].x, 0.03f);
  EXPECT_NEAR(position().z, path[4].z, 0.3f);
  // 0.8 s after release nothing is imposed: it rolls on with the velocity it had.
  const Vector3 v = velocity();
  EXPECT_NEAR(v.x, (path[4].x - path[3].x) / 0.2f, 0.2f);
  runSeconds(0.5);
  EXPECT_NEAR(position().z, path[4].z + v.z * 0.5f, 0.8f);
}

TEST_F(BallRouteTest, AnEmptyReplayNeverThrows) {
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->replay({});
  runSeconds(2.0);
  EXPECT_EQ(ball->ballStatus(), BallStatus::STAND_BY);
  EXPECT_FALSE(ball->hasBezierData());
}

}  // namespace

namespace {

TEST_F(BallRouteTest, AskedTwiceTheComputerThrowsOnceOnTheLatestLine) {
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->startAi({{-1.0f, 0.5f, 0}, {-1.0f, 0.5f, 50}, {-1.0f, 0.5f, 100}});
  run(20);
  ball->startAi({{0.8f, 0.5f, 0}, {0.8f, 0.5f, 50}, {0.8f, 0.5f, 100}});
  EXPECT_NEAR(runToRelease(), 1.0, 0.05);  // the approach starts again
  EXPECT_EQ(events.thrown, 1);
  runSeconds(1.5);
  EXPECT_EQ(events.thrown, 1);
  EXPECT_NEAR(position().x, 0.8f, 0.01f);
}

}  // namespace
