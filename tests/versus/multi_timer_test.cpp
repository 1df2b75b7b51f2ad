// The versus turn timer: 20 s to throw, the warning at 15 s, the skip at 20 s.
#include <gtest/gtest.h>

#include "services/test_doubles.h"
#include "versus/multi_timer.h"

namespace {

class MultiTimerTest : public GameStateTest {
 protected:
  /// Advances in frames of 1/60 s for `seconds`.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) timer.advance(1.0f / 60.0f);
  }
  int skips = 0;
  MultiTimer timer{[this] { ++skips; }};
};

}  // namespace

TEST_F(MultiTimerTest, HowItIsUsed) {
  timer.show(true);
  EXPECT_EQ(timer.timeText(), "20");
  timer.startTimer();
  run(4.6f);
  EXPECT_EQ(timer.timeText(), "15");  // 15.4 s left, shown rounded
  EXPECT_FALSE(timer.isAlertShown());
  timer.stopCheck();  // the ball was thrown
  run(30.0f);
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(GameManager::Instance().isSkipRound);
}

TEST_F(MultiTimerTest, TheWarningShowsWithFiveSecondsLeftAndStaysUntilTheTurnEnds) {
  timer.show(true);
  timer.startCheck();
  run(14.9f);
  EXPECT_FALSE(timer.isAlertShown());
  run(0.2f);
  EXPECT_TRUE(timer.isAlertShown());
  run(4.0f);
  EXPECT_TRUE(timer.isAlertShown());
  EXPECT_EQ(skips, 0);
}

TEST_F(MultiTimerTest, TwentySecondsWithoutAThrowSkipTheBallOnce) {
  timer.show(true);
  timer.startCheck();
  run(19.9f);
  EXPECT_EQ(skips, 0);
  run(0.2f);
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(GameManager::Instance().isSkipRound);  // the next record carries it
  EXPECT_FALSE(timer.isChecking());
  EXPECT_EQ(timer.timeText(), "0");
  run(30.0f);
  EXPECT_EQ(skips, 1);
}

TEST_F(MultiTimerTest, APausedMatchHoldsTheCount) {
  timer.show(true);
  timer.startCheck();
  run(10.0f);
  for (int i = 0; i < 6000; ++i) timer.advance(0.0f);  // time scale 0
  EXPECT_EQ(timer.timeText(), "10");
  EXPECT_EQ(skips, 0);
}

TEST_F(MultiTimerTest, HidingStopsTheCountAndAFreshTurnStartsFromTwenty) {
  timer.show(true);
  timer.startCheck();
  run(16.0f);
  timer.show(false);
  EXPECT_FALSE(timer.isChecking());
  EXPECT_FALSE(timer.isAlertShown());
  timer.show(true);
  timer.startCheck();
  run(1.0f);
  EXPECT_EQ(timer.timeText(), "19");
  EXPECT_FALSE(timer.isAlertShown());
}
