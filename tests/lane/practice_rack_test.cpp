// A practice rack on the real lane: for every named leave exactly those pins stand,
// upright on their own spots and at rest, and the others are cleared away; and setting the
// leave again after a ball brings back the same pins, wherever the ball left them.
#include "match/pin_state_naming.h"
#include "pin_scene.h"

namespace {

/// Whether pin `number` stands upright on its spot and is still.
void expectStandingAtRest(PinScene& lane, int number, int leave) {
  const Pin& pin = lane.pin(number);
  const Vector3 home = lane.rack()._defaultPosition[static_cast<std::size_t>(number - 1)];
  const Vector3 at = pin.transform().localPosition();
  EXPECT_TRUE(pin.gameObject().activeSelf()) << "pin " << number << " of leave " << leave;
  EXPECT_LT(glm::length(Vector2(at.x - home.x, at.z - home.z)), 0.01f) << "pin " << number << " of leave " << leave;
  const Vector3 up = pin.transform().rotation() * Vector3(0.0f, 1.0f, 0.0f);
  EXPECT_GT(up.y, 0.999f) << "pin " << number << " of leave " << leave;
  EXPECT_LT(glm::length(pin.body()->velocity()), 0.05f) << "pin " << number << " of leave " << leave;
  EXPECT_LT(glm::length(pin.body()->angularVelocity()), 0.05f) << "pin " << number << " of leave " << leave;
}

void expectExactlyTheLeave(PinScene& lane, int leave) {
  EXPECT_EQ(lane.rack().getPinBitmask(), leave);
  for (int number = 1; number <= 10; ++number) {
    if ((leave >> (number - 1)) & 1) {
      expectStandingAtRest(lane, number, leave);
    } else {
      EXPECT_FALSE(lane.pin(number).gameObject().activeSelf()) << "pin " << number << " of leave " << leave;
    }
  }
}

}  // namespace

TEST(PracticeRackTest, EveryLeaveOfTheTableStandsExactlyOnItsSpotsAtRest) {
  for (const auto& [leave, name] : PinStateNaming::leaveTable()) {
    PinScene lane;
    lane.rack().setStandingPins(leave);
    lane.run(1.0);  // a pin set wrongly would tip, slide or drop by now
    expectExactlyTheLeave(lane, leave);
  }
}

TEST(PracticeRackTest, TheSameLeaveStandsAgainAfterABallScatteredIt) {
  constexpr int BED_POSTS = 576;  // pins 7 and 10
  constexpr int BIG_FIVE = 618;   // pins 2, 4, 6, 7 and 10
  PinScene lane;
  lane.rack().setStandingPins(BIG_FIVE);
  GameObject& ball = lane.rollBall(-1.0f);
  lane.run(3.0);
  ball.destroy();
  EXPECT_NE(lane.rack().getPinBitmask(), BIG_FIVE);  // the ball took some of them
  lane.rack().setStandingPins(BED_POSTS);
  lane.run(1.0);
  expectExactlyTheLeave(lane, BED_POSTS);
  lane.rack().setStandingPins(BIG_FIVE);
  lane.run(1.0);
  expectExactlyTheLeave(lane, BIG_FIVE);
}
