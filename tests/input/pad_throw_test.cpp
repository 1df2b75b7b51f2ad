// A controller's throw as the lane's touch gesture: aim drags across, the swing drags
// down, letting go flicks up past where the finger went down, and a rolling ball is
// steered by a finger held on the aim's half only when the player steers by touch.
#include <gtest/gtest.h>

#include <vector>

#include "input/pad_throw.h"

namespace {

struct Event {
  int phase;
  Vector2 position, delta;
};

struct PadThrowTest : ::testing::Test {
  std::vector<Event> run(const PadFrame& pad, int frames, PadThrow::Roll roll = PadThrow::Roll::NotRolling) {
    std::vector<Event> events;
    for (int i = 0; i < frames; ++i) {
      gesture.update(pad, 1.0f / 60.0f, roll, [&events](int phase, Vector2 p, Vector2 d) { events.push_back({phase, p, d}); });
    }
    return events;
  }
  static Vector2 sum(const std::vector<Event>& events) {
    Vector2 total(0, 0);
    for (const Event& e : events) total += e.delta;
    return total;
  }
  PadThrow gesture;
};

TEST_F(PadThrowTest, HoldSwingsBackLetGoFlicksUpAndLifts) {
  PadFrame swing;
  swing.swingHeld = true;
  const auto back = run(swing, 60);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.front().phase, 0) << "the finger goes down first";
  EXPECT_NEAR(sum(back).y, -PadThrow::MAX_SWING, 1e-4f) << "a full backswing, and no further";
  const auto flick = run(PadFrame{}, 60);
  ASSERT_FALSE(flick.empty());
  EXPECT_EQ(flick.back().phase, 3) << "the finger is lifted after the flick";
  EXPECT_NEAR(sum(flick).y, PadThrow::MAX_SWING + PadThrow::RELEASE_OVERSHOOT, 1e-4f);
  // The flick is fast: a few frames, as a finger's would be.
  EXPECT_LE(flick.size(), 12u);
  EXPECT_FALSE(gesture.inProgress());
}

TEST_F(PadThrowTest, AimAloneDragsAcrossAndLiftsWhenLetGo) {
  PadFrame left;
  left.aim = -1.0f;
  const auto aim = run(left, 30);
  EXPECT_NEAR(sum(aim).x, -PadThrow::AIM_SPEED * 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(sum(aim).y, 0.0f) << "aiming never swings";
  const auto idle = run(PadFrame{}, 30);
  ASSERT_FALSE(idle.empty());
  EXPECT_EQ(idle.back().phase, 3);
}

TEST_F(PadThrowTest, ARollingBallIsSteeredOnlyThroughTheWayThePlayerSteers) {
  PadFrame right;
  right.aim = 1.0f;
  EXPECT_TRUE(run(right, 10, PadThrow::Roll::SteersByTilt).empty()) << "the tilt carries it";
  const auto touch = run(right, 10, PadThrow::Roll::SteersByTouch);
  ASSERT_EQ(touch.size(), 1u);
  EXPECT_EQ(touch.front().phase, 0);
  EXPECT_GT(touch.front().position.x, 0.5f) << "held on the right half";
  const auto swap = run(PadFrame{}, 1, PadThrow::Roll::SteersByTouch);
  ASSERT_EQ(swap.size(), 1u);
  EXPECT_EQ(swap.front().phase, 3) << "letting go lifts the steering finger";
}

TEST_F(PadThrowTest, AThrowHeldWhenTheBallStartsRollingIsLifted) {
  PadFrame swing;
  swing.swingHeld = true;
  run(swing, 5);
  const auto rolling = run(swing, 1, PadThrow::Roll::SteersByTilt);
  ASSERT_EQ(rolling.size(), 1u);
  EXPECT_EQ(rolling.front().phase, 3);
}

}  // namespace
