// Bézier points and the computer bowler's route pieces.
#include <gtest/gtest.h>

#include <vector>

#include "lane/ball_route.h"
#include "lane/bezier.h"

namespace {

// The tolerance applies to each axis on its own, so a failed check names the component that is
// off.
void expectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// At mu 0.5 the quadratic weights are 0.25, 0.5 and 0.25, which gives (1, 1, 0).
TEST(Bezier, QuadraticAndCubicPointsInBernsteinForm) {
  const std::vector<Vector3> quad{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  expectNear(Bezier::GetPosition(quad, 0.0f), {0, 0, 0});
  expectNear(Bezier::GetPosition(quad, 0.5f), {1, 1, 0});
  expectNear(Bezier::GetPosition(quad, 1.0f), {2, 0, 0});
  expectNear(Bezier::GetPosition(quad, 7.0f), {2, 0, 0});  // mu >= 1: the last point exactly
  // Below 0 the curve is extrapolated, not clamped: (1 - mu)^2 p0 + 2 mu (1 - mu) p1 + mu^2 p2.
  expectNear(Bezier::GetPosition(quad, -1.0f), {-2, -8, 0});
  const std::vector<Vector3> cubic{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
  // The cubic weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 * 3 + 1/8 * 3 = 1.5 and y = 2 *
  // 3/8 * 3 = 2.25.
  expectNear(Bezier::GetPosition(cubic, 0.5f), {1.5f, 2.25f, 0});
  // Degree given explicitly: only points 0..n count.
  expectNear(Bezier::GetPosition(cubic, 1, 0.5f), {0, 1.5f, 0});
  // A curve without points gives the origin.
  expectNear(Bezier::GetPosition(std::vector<Vector3>{}, 0.3f), {0, 0, 0});
}

TEST(BallRoute, HandlesLieOnTheChordScaledByTheirOwnSide) {
  // The first argument is the bend, followed by its two neighbours. The unequal distances matter:
  // with the two ratios swapped the handles would land at z 0 and 75.
  const auto h = BallRoute::getControlPosition({0, 0, 50}, {0, 0, 0}, {0, 0, 150});
  // d1 = 50, d2 = 100, v = (0, 0, 150): h0 = 50 - 150 * 1/3 * 0.5, h1 = 50 + 150 * 2/3 * 0.5
  expectNear(h[0], {0, 0, 25});
  expectNear(h[1], {0, 0, 100});
  const auto same = BallRoute::getControlPosition({1, 1, 1}, {1, 1, 1}, {1, 1, 1});
  expectNear(same[0], {1, 1, 1});  // no division by zero
}

TEST(BallRoute, ControlPointCountsAndPieces) {
  struct Case {
    int routePoints;
    std::size_t controls;
    int middle;
  };
  // The counts fit three controls for each end piece and four for each middle one: 5 route points
  // give 3 + 2 * 4 + 3 = 14.
  for (const Case c : {Case{3, 6, 0}, Case{4, 10, 1}, Case{5, 14, 2}}) {
    std::vector<Vector3> route;
    for (int i = 0; i < c.routePoints; ++i) route.emplace_back(static_cast<float>(i % 2), 0.5f, 50.0f * i);
    const auto controls = BallRoute::setBezierPoints(route);
    EXPECT_EQ(controls.size(), c.controls) << c.routePoints;
    EXPECT_EQ(BallRoute::middleSegments(controls.size()), c.middle);
    Vector3 p;
    // Every piece starts and ends on route points; past the last piece there is none.
    for (int s = 0; s <= c.middle + 1; ++s) {
      // The call must succeed before p is compared, because p is shared by all the pieces.
      ASSERT_TRUE(BallRoute::segmentPosition(controls, s, 0.0f, p));
      expectNear(p, route[static_cast<std::size_t>(s)]);
      ASSERT_TRUE(BallRoute::segmentPosition(controls, s, 1.0f, p));
      expectNear(p, route[static_cast<std::size_t>(s + 1)]);
    }
    EXPECT_FALSE(BallRoute::segmentPosition(controls, c.middle + 2, 0.0f, p));
  }
  // Two route points have no bend between them, so there are no controls at all.
  EXPECT_TRUE(BallRoute::setBezierPoints(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}}).empty());
}

TEST(BallRoute, PiecesJoinSmoothlyAtTheBend) {
  const std::vector<Vector3> route{{-1.5f, 0.5f, 0}, {-0.5f, 0.5f, 50}, {0.3f, 0.5f, 100}};
  const auto controls = BallRoute::setBezierPoints(route);
  Vector3 before, at, after;
  BallRoute::segmentPosition(controls, 0, 0.999f, before);
  BallRoute::segmentPosition(controls, 0, 1.0f, at);
  BallRoute::segmentPosition(controls, 1, 0.001f, after);
  // Normalizing leaves only the direction to compare; the pieces may run at different speeds
  // through the shared point.
  const Vector3 in = glm::normalize(at - before);
  const Vector3 out = glm::normalize(after - at);
  EXPECT_GT(glm::dot(in, out), 0.9999f);
}

}  // namespace
