// Whole matches on the real physics lane: hand throws through the touch path, the
// computer bowler, items on the ball, and the same match twice from one seed.
#include <gtest/gtest.h>

#include <cstring>

#include "content/lane/lane_dimensions.h"
#include "physics_match_run.h"
#include "platform/physics/physics_world.h"

namespace {

using Mode = GameManager::GameModeType;

TEST(PhysicsMatch, AGutterBallCountsNothingAndIsNamedSo) {
  // First ball hard right into the gutter, then a pocket ball at the full rack.
  PhysicsMatchRun run(Mode::STAGE, {ThrowGesture{1.2f, 7.0f}, ThrowGesture{0.35f, 0.0f}});
  run.play();
  const ScoreList& scores = run.game().myScore();
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].pinCount, 0);
  EXPECT_TRUE(run.gutterBalls[0]);
  EXPECT_EQ(run.names[0], SPLIT_TYPE::GUTTER);
  EXPECT_GT(scores[1].pinCount, 0);
  EXPECT_FALSE(run.gutterBalls[1]);
}

TEST(PhysicsMatch, APocketBallStrikesAndAHeadOnBallLeavesASplit) {
  PhysicsMatchRun run(Mode::STAGE, {ThrowGesture{0.3f, 0.0f}, ThrowGesture{0.0f, 0.0f}});
  run.play();
  const ScoreList& scores = run.game().myScore();
  ASSERT_GE(scores.size(), 2u);
  EXPECT_EQ(scores[0].pinCount, 10);
  EXPECT_EQ(run.names[0], SPLIT_TYPE::STRIKE);
  EXPECT_LT(scores[1].pinCount, 10);
  EXPECT_GE(scores[1].pinCount, 5);
}

/// Where across the lane the first ball of a run is when it reaches z 90.
float xNearThePins(PhysicsMatchRun& run) {
  MoveBall& ball = *run.match.ball;
  const long long frames = run.engine.runUntil([&] { return ball.transform().position().z >= 90.0f; }, 2000);
  EXPECT_LT(frames, 2000);
  return ball.transform().position().x;
}

TEST(PhysicsMatch, SteeringByTouchBendsTheBall) {
  // One match at a time: the input dispatcher belongs to the engine running now.
  float straightX = 0.0f;
  {
    PhysicsMatchRun straight(Mode::STAGE, {ThrowGesture{-1.3f, 0.0f}});
    straightX = xNearThePins(straight);
    EXPECT_NEAR(straightX, -1.3f, 0.05f);
    EXPECT_EQ(PlayerInfo::Instance().controlType(), 0);
  }
  {
    PhysicsMatchRun right(Mode::STAGE, {ThrowGesture{-1.3f, 0.0f, 1, 30}});
    EXPECT_GT(xNearThePins(right), straightX + 1.0f);
    EXPECT_EQ(PlayerInfo::Instance().controlType(), 1);  // steering by touch needs touch control
  }
  PhysicsMatchRun left(Mode::STAGE, {ThrowGesture{1.3f, 0.0f, -1, 30}});
  EXPECT_LT(xNearThePins(left), 0.3f);
}

TEST(PhysicsMatch, AQuarterSecondTapOfSteeringMovesTheBallAboutAPinsWidth) {
  // Small corrections are possible: a short tap right after the release shifts the ball
  // at the pins by about one pin, not across the lane.
  PhysicsMatchRun tap(Mode::STAGE, {ThrowGesture{0.0f, 0.0f, 1, 15}});
  const float shift = xNearThePins(tap);
  EXPECT_GT(shift, LaneDimensions::PIN_MAX_DIAMETER * 0.5f);
  EXPECT_LT(shift, LaneDimensions::PIN_MAX_DIAMETER * 2.0f);
}

TEST(PhysicsMatch, TheComputerThrowsTheOpponentsBallsOnItsRoute) {
  PhysicsMatchRun run(Mode::MULTI, {}, 1);
  run.play();
  ASSERT_TRUE(run.match.popups->finished());
  EXPECT_FALSE(run.game().enemyScore().empty());
  int total = 0;
  for (const Score& s : run.game().enemyScore()) total += s.pinCount;
  EXPECT_GT(total, 0);
}

TEST(PhysicsMatch, ItemsChangeTheBallForOneBallOnly) {
  PhysicsMatchRun run(Mode::STAGE, {ThrowGesture{0.5f, 0.0f}, ThrowGesture{0.0f, 0.0f}});
  MoveBall& ball = *run.match.ball;
  run.engine.runUntil([&] { return ball.ballStatus() == BallStatus::STAND_BY; }, 100000);
  const float restY = ball.transform().position().y;
  run.game().item_SizeUp(true);
  run.game().item_twinBall(true);
  run.game().item_ghostBall(true);
  EXPECT_EQ(ball.size(), 1.5f);
  EXPECT_NEAR(ball.transform().position().y, restY + 0.25f, 1e-4f);
  EXPECT_TRUE(ball.isTwinShown());
  EXPECT_EQ(ball.gameObject().layer(), Layers::GHOST_BALL);
  EXPECT_FLOAT_EQ(ball.alpha(), 0.3921f);
  const int counted = static_cast<int>(run.game().myScore().size());
  run.engine.runUntil([&] { return static_cast<int>(run.game().myScore().size()) > counted; }, 100000);
  run.engine.runUntil([&] { return ball.ballStatus() == BallStatus::STAND_BY; }, 100000);
  EXPECT_EQ(ball.size(), 1.0f);
  EXPECT_FALSE(ball.isTwinShown());
  EXPECT_EQ(ball.gameObject().layer(), Layers::BALL);
  EXPECT_FLOAT_EQ(ball.alpha(), 1.0f);
}

TEST(PhysicsMatch, AnAutoplayMatchIsTheSameEveryTimeFromOneSeed) {
  std::uint64_t first = 0;
  {
    PhysicsMatchRun run(Mode::MULTI, {}, 2, 99);
    run.play();
    ASSERT_TRUE(run.match.popups->finished());
    first = run.hash();
  }
  PhysicsMatchRun again(Mode::MULTI, {}, 2, 99);
  again.play();
  EXPECT_EQ(again.hash(), first);
  PhysicsMatchRun other(Mode::MULTI, {}, 2, 100);
  other.play();
  EXPECT_NE(other.hash(), first);
}

TEST(PhysicsMatch, SkippingTheStepsWhereNothingMovesChangesNothing) {
  // The lane skips the physics of its idle time (the ball waiting, pins asleep); the
  // match must come out exactly as when every step is simulated.
  for (Mode mode : {Mode::STAGE, Mode::MULTI, Mode::PIN_100}) {
    std::uint64_t everyStep = 0;
    {
      PhysicsMatchRun run(mode, {}, 2, 31);
      run.match.world->setSkipIdleSteps(false);
      run.play();
      ASSERT_TRUE(run.match.popups->finished());
      EXPECT_EQ(run.match.world->skippedSteps(), 0);
      everyStep = run.hash();
    }
    PhysicsMatchRun skipping(mode, {}, 2, 31);
    skipping.play();
    EXPECT_GT(skipping.match.world->skippedSteps(), 100) << static_cast<int>(mode);
    EXPECT_EQ(skipping.hash(), everyStep) << static_cast<int>(mode);
  }
}

}  // namespace

namespace {

TEST(PhysicsMatch, TheHundredPinFieldCountsPinsOfEveryRack) {
  PhysicsMatchRun run(GameManager::GameModeType::PIN_100, {ThrowGesture{0.0f, 0.0f}});
  run.play();
  ASSERT_EQ(run.game().myScore().size(), 1u);
  // Straight down the middle the ball ploughs through racks of both columns.
  EXPECT_GT(run.game().myScore()[0].pinCount, 15);
  EXPECT_TRUE(run.match.popups->finished());
}

}  // namespace

namespace {

TEST(PhysicsMatch, EveryModeAutoplaysToItsEndWithExtraFrames) {
  // The simulator's frame override gives any mode more frames than it normally has: the
  // hundred-pin match must turn over to its next frame as the others do.
  for (Mode mode : {Mode::STAGE, Mode::OFFLINE, Mode::MULTI, Mode::PIN_100}) {
    PhysicsMatchRun run(mode, {}, 2);
    run.play(1200.0);
    ASSERT_TRUE(run.match.popups->finished()) << "mode " << static_cast<int>(mode);
    EXPECT_EQ(run.game().currentFrame, 2) << "mode " << static_cast<int>(mode);
  }
}

}  // namespace
