// A throw with a game controller on a real lane: the stick aims, the held button swings
// back, letting go releases the ball down the lane, and the stick then steers it.
#include <gtest/gtest.h>

#include "ball_scene.h"
#include "input/input_manager.h"
#include "lane/move_ball.h"

namespace {

class PadThrowLaneTest : public ::testing::Test, public BallScene {
 protected:
  void pad(const PadFrame& state, int frames) {
    input.setAcceleration(Vector3(state.aim, 0, 0));  // as the window's source tilts with the aim
    for (int i = 0; i < frames; ++i) {
      InputFrame frame;
      frame.pad = state;
      input.queueFrame(frame);
    }
    run(frames);
  }
};

TEST_F(PadThrowLaneTest, AimSwingAndLetGoThrowsTheBallWhereItWasAimed) {
  ball->setBallStatus(BallStatus::STAND_BY);
  const float startX = position().x;
  PadFrame aimLeft;
  aimLeft.aim = -1.0f;
  pad(aimLeft, 20);
  EXPECT_EQ(ball->ballStatus(), BallStatus::STAND_BY) << "aiming alone never throws";
  const float aimedX = position().x;
  EXPECT_LT(aimedX, startX - 0.3f) << "the stick moved the ball left along the foul line";

  PadFrame swing;
  swing.swingHeld = true;
  pad(swing, 45);
  EXPECT_EQ(ball->ballStatus(), BallStatus::STAND_BY) << "swinging back is not a throw yet";
  EXPECT_GT(ball->backSwingHeight(), 0.9f);
  pad(PadFrame{}, 15);
  ASSERT_EQ(ball->ballStatus(), BallStatus::MOVE) << "letting go throws";
  EXPECT_GT(velocity().z, 1.0f);
  EXPECT_EQ(events.thrown, 1);
}

TEST_F(PadThrowLaneTest, TheStickSteersTheRollingBall) {
  ball->setBallStatus(BallStatus::STAND_BY);
  ball->startBall(0.0f);
  InputManager::Instance().ballRoll = [] { return PadThrow::Roll::SteersByTilt; };
  PadFrame right;
  right.aim = 1.0f;
  pad(right, 30);
  EXPECT_TRUE(ball->isControl());
  EXPECT_GT(velocity().x, 0.0f);
  InputManager::Instance().ballRoll = nullptr;
}

}  // namespace
