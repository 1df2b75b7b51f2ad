// The computer bowler's aim: the target pin, the start on the foul line and the bent
// route it hands the ball.
#include "lane/computer.h"

#include <gtest/gtest.h>

#include "content/lane/lane_dimensions.h"
#include "lane/pin.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {

// Sets up a full rack of ten linked pins and a computer bowler with a fixed seed. Tests take pins
// away with leave() and then ask for a target or a route. The engine and the random source are
// declared before the computer because its initializer uses both, and members are initialized in
// declaration order.
class ComputerTest : public ::testing::Test {
 protected:
  ComputerTest() : random(7), computer(engine.activeScene().createObject("Computer").addComponent<Computer>(&random)) {
    for (int n = 1; n <= 10; ++n) {
      GameObject& object = engine.activeScene().createObject("Pin" + std::to_string(n));
      const auto spot = LaneDimensions::pinSpot(n);
      object.transform().setPosition(Vector3(spot.x, 0.0f, LaneDimensions::HEAD_PIN_Z + spot.z));
      computer._pins[static_cast<std::size_t>(n - 1)] = &object.addComponent<Pin>();
    }
    // The children are linked in a second pass, when all ten pins exist; a pin may point to one
    // created after it. A child number of 0 means no child on that side and becomes a null
    // pointer.
    for (int n = 1; n <= 10; ++n) {
      const auto children = LaneDimensions::pinChildren(n);
      Pin& pin = *computer._pins[static_cast<std::size_t>(n - 1)];
      pin._child = {children.left > 0 ? computer._pins[static_cast<std::size_t>(children.left - 1)] : nullptr,
                    children.right > 0 ? computer._pins[static_cast<std::size_t>(children.right - 1)] : nullptr};
    }
  }
  /// Leaves only the pins of `bitmask` standing (bit n - 1 = pin n).
  void leave(int bitmask) {
    // Every pin is set on each call, so a leave replaces the one before it and can also stand pins
    // up again.
    for (int i = 0; i < 10; ++i) computer._pins[static_cast<std::size_t>(i)]->gameObject().setActive((bitmask >> i) & 1);
  }
  float pinX(int n) const { return computer._pins[static_cast<std::size_t>(n - 1)]->transform().position().x; }

  Engine engine;
  Random random;
  Computer& computer;
};

TEST_F(ComputerTest, AFullRackAimsAtTheHeadPinBetweenItAndTheBendsExtension) {
  // The route is drawn at random, so many draws are checked against the ranges they must stay in,
  // not against fixed values.
  for (int i = 0; i < 200; ++i) {
    const auto route = computer.getLine(true, 0.5f);
    ASSERT_EQ(route.size(), 3u);
    const float startX = route[0].x;
    EXPECT_GE(startX, Computer::LANE_X_MIN);
    EXPECT_LE(startX, Computer::LANE_X_MAX);
    EXPECT_EQ(route[0].z, 0.0f);
    EXPECT_EQ(route[1].z, 50.0f);
    EXPECT_EQ(route[2].z, 100.0f);
    for (const Vector3& p : route) EXPECT_EQ(p.y, 0.5f);
    // The bend lies between the start and the straight line's midpoint.
    const float midX = startX + (pinX(1) - startX) / 2;
    // The start may be on either side of the pin, hence min and max; the small margin is for float
    // rounding.
    EXPECT_GE(route[1].x, std::min(startX, midX) - 1e-5f);
    EXPECT_LE(route[1].x, std::max(startX, midX) + 1e-5f);
    // Where the line from the start through the bend arrives at z 100. With a start at 1.0, the
    // pin at 0 and a bend at 0.75, it arrives at 0.5, so the route must end between 0 and 0.5.
    const float extended = startX + 2 * (route[1].x - startX);
    EXPECT_GE(route[2].x, std::min(pinX(1), extended) - 1e-5f);
    EXPECT_LE(route[2].x, std::max(pinX(1), extended) + 1e-5f);
  }
}

// Targets are indices from 0, so pin 7 is index 6. An empty lane also gives 0, the index of the
// head pin, so the result alone does not tell the two apart.
TEST_F(ComputerTest, TargetIsTheStandingPinTakingMostWithItTiesToTheLowerPin) {
  EXPECT_EQ(computer._pins[0]->getValue(), 16.0f);
  EXPECT_EQ(computer.getTargetIndex(), 0);
  struct Case {
    int standing;
    int target;
  };
  const Case cases[] = {
      {(1 << 6) | (1 << 9), 6},              // 7 and 10: equal values, pin 7
      {1 << 8, 8},                           // a single pin is always the target
      {(1 << 1) | (1 << 4) | (1 << 7), 1},   // 2 takes 5 and 8 with it
      {(1 << 2) | (1 << 5) | (1 << 9), 2},   // 3, 6, 10
      {0, 0},                                // nothing standing
  };
  for (const Case& c : cases) {
    leave(c.standing);
    EXPECT_EQ(computer.getTargetIndex(), c.target) << c.standing;
  }
}

TEST_F(ComputerTest, ASpareBallStartsOnTheTargetsSide) {
  // Pins 7 and 10 tie and the lower one wins, so the starts must be on the left; with pin 10 alone
  // they move to the right.
  leave((1 << 6) | (1 << 9));
  for (int i = 0; i < 100; ++i) {
    const auto route = computer.getLine(false, 0.75f);
    EXPECT_LE(route[0].x, 0.0f);  // pin 7 is left of the centre
    EXPECT_GE(route[0].x, Computer::LANE_X_MIN);
    EXPECT_EQ(route[2].y, 0.75f);
  }
  leave(1 << 9);
  for (int i = 0; i < 100; ++i) EXPECT_GE(computer.getLine(false, 0.5f)[0].x, 0.0f);
}

// With start and target equal, the range for the bend shrinks to a single point and so does the
// range for the end. Every x is then exactly 0.7 whatever is drawn, and no tolerance is needed.
TEST(ComputerRoute, AStartOnTheTargetsLineIsStraight) {
  Random random(3);
  const auto route = Computer::bendLine(random, 0.7f, 0.7f, 0.5f);
  for (const Vector3& p : route) EXPECT_EQ(p.x, 0.7f);
}

TEST(ComputerRoute, TheSameSeedGivesTheSameRoutes) {
  Random a(11), b(11);
  // Both generators are carried through all twenty routes, so a call that drew a different number
  // of values from one of them would put the later routes out of step.
  for (int i = 0; i < 20; ++i) {
    const auto ra = Computer::bendLine(a, -1.0f + 0.1f * i, 0.0f, 0.5f);
    const auto rb = Computer::bendLine(b, -1.0f + 0.1f * i, 0.0f, 0.5f);
    EXPECT_EQ(ra, rb);
  }
}

}  // namespace
