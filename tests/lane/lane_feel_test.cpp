// How the lane plays, measured the way `bowling-sim stats` measures it: first balls at a
// full rack, a few dozen of each kind. The bands are wide enough for the throw-to-throw
// scatter of the pinsetter, narrow enough that a change of the physics that turns a
// head-on hit into a strike, the pocket into a sure thing, or makes angle worthless
// shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lane/scene/throw_lab.h"
#include "match/pin_state_naming.h"
#include "match/split_type.h"
#include "platform/core/log.h"

namespace {

struct Tally {
  int throws = 0;
  int strikes = 0;
  int namedLeaves = 0;  ///< splits and the other leaves the match names
  std::vector<int> leaves;
};

/// `count` straight balls thrown by hand from `x` (with the stats sweeps' 0.03 spread),
/// or rolled on a route with `angle` degrees of entry when it is above 0.
Tally throwAt(float x, int count, float angle = 0.0f, int ball = 0, std::uint64_t seed = 1) {
  Log::setLevel(Log::Level::ERROR);
  ThrowLab lab(ball, seed);
  Tally tally;
  for (int i = 0; i < count; ++i) {
    const float at = x + lab.random().range(-0.03f, 0.03f);
    ThrowOutcome outcome;
    if (angle > 0.0f) {
      outcome = lab.throwAngled(at, angle);
    } else {
      ThrowGesture gesture;
      gesture.x = at;
      outcome = lab.throwGesture(gesture);
    }
    ++tally.throws;
    const int standing = outcome.standing & 1023;
    tally.strikes += standing == 0 ? 1 : 0;
    if (standing != 0 && PinStateNaming::leaveName(standing) != SPLIT_TYPE::ERROR) ++tally.namedLeaves;
    tally.leaves.push_back(standing);
  }
  return tally;
}

TEST(LaneFeel, AFlushHeadOnHitRarelyStrikesAndOftenSplits) {
  // Ball 8 has the strongest push of the catalogue: even it must not carry head-on.
  for (int ball : {0, 8}) {
    const Tally t = throwAt(0.0f, 30, 0.0f, ball);
    EXPECT_LE(t.strikes, 6) << "ball " << ball;      // at most a fifth
    EXPECT_GE(t.namedLeaves, 6) << "ball " << ball;  // the big four and its like, a fifth or more
  }
}

TEST(LaneFeel, ThePocketCarriesMostOfTheTimeButNotAlways) {
  const Tally t = throwAt(0.3f, 40);
  EXPECT_GE(t.strikes, 18);  // 45 %
  EXPECT_LE(t.strikes, 36);  // 90 %
}

TEST(LaneFeel, EntryAngleIntoThePocketPays) {
  const Tally straight = throwAt(0.3f, 40);
  const Tally hooked = throwAt(0.3f, 40, 5.0f);
  EXPECT_GE(hooked.strikes, straight.strikes + 4);  // ten points more
}

TEST(LaneFeel, TheSameSeedThrowsTheSameBalls) {
  EXPECT_EQ(throwAt(0.3f, 6, 0.0f, 0, 5).leaves, throwAt(0.3f, 6, 0.0f, 0, 5).leaves);
  EXPECT_EQ(throwAt(0.2f, 4, 3.0f, 0, 9).leaves, throwAt(0.2f, 4, 3.0f, 0, 9).leaves);
}

}  // namespace
