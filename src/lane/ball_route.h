// The computer bowler's route as a smooth curve: route points become Bézier control
// points (a quadratic piece into the first bend, cubic pieces between inner points, a
// quadratic piece out of the last bend), and each piece is rolled in a fixed time.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace BallRoute {

/// Seconds the ball takes for one piece of a computer route.
constexpr float COMPUTER_SPLIT_TIME = 1.4f;
/// Seconds between the samples of a recorded (re-enacted) path.
constexpr float MULTI_SPLIT_TIME = 0.2f;

/// The two handles at `current` on the chord from `forward` (the previous route point)
/// to `backward` (the next one), each scaled by the length of its own side.
std::array<Vector3, 2> getControlPosition(const Vector3& current, const Vector3& forward, const Vector3& backward);

/// Control points of a route of N >= 3 points: 4N - 6 of them. Fewer than 3 route
/// points make no curve (an empty list).
std::vector<Vector3> setBezierPoints(std::span<const Vector3> route);

/// Number of cubic middle pieces of a control list (route points - 3).
int middleSegments(std::size_t controlPoints);

/// Where piece `segment` of a control list puts the ball at `mu` (0..1): piece 0 and
/// the last piece (middleSegments + 1) are quadratic, the ones between cubic. False
/// past the last piece.
bool segmentPosition(std::span<const Vector3> controls, int segment, float mu, Vector3& position);

}  // namespace BallRoute
