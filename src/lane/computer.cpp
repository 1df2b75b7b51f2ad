// Aiming the computer bowler's throws.
#include "lane/computer.h"

#include <algorithm>

#include "lane/pin.h"
#include "platform/scene/game_object.h"

namespace {
/// Uniform between two bounds given in either order, both included.
float between(Random& random, float a, float b) { return random.range(std::min(a, b), std::max(a, b)); }
}  // namespace

int Computer::getTargetIndex() const {
  int best = 0;
  float bestValue = 0.0f;
  bool found = false;
  for (int i = 0; i < static_cast<int>(_pins.size()); ++i) {
    const Pin* pin = _pins[static_cast<std::size_t>(i)];
    if (pin == nullptr || !pin->gameObject().activeSelf()) continue;
    const float value = pin->getValue();
    // The found flag lets the first standing pin in whatever its value, even zero; after that only
    // a strictly greater value replaces it.
    if (!found || value > bestValue) {
      best = i;
      bestValue = value;
      found = true;
    }
  }
  return best;
}

// A target exactly on the centre line counts as the right side, so x is then drawn from 0 to 2.
Vector3 Computer::getBallPosition(bool isFirst, float targetX) {
  float x = 0.0f;
  if (isFirst) {
    x = random().range(LANE_X_MIN, LANE_X_MAX);
  } else if (targetX < 0.0f) {
    x = random().range(LANE_X_MIN, 0.0f);
  } else {
    x = random().range(0.0f, LANE_X_MAX);
  }
  return Vector3(x, 0.5f, 0.0f);
}

// From start -1 to target 1, midX is -1 + 50 / (100 / 2) = 0, so the bend falls between -1 and 0.
// A bend of -0.5 extends to 0 at z 100, and the end is then drawn between 0 and 1.
std::vector<Vector3> Computer::bendLine(Random& random, float startX, float targetX, float positionY) {
  // The forms below give startX itself (not a division by zero) when a difference is 0.
  const float targetDiff = targetX - startX;
  const float midX = targetDiff == 0.0f ? startX : startX + first_distance / (second_distance / targetDiff);
  const float bendX = between(random, startX, midX);
  const float bendDiff = bendX - startX;
  const float extendedX = bendDiff == 0.0f ? startX : startX + second_distance / (first_distance / bendDiff);
  const float endX = between(random, targetX, extendedX);
  return {Vector3(startX, positionY, 0.0f), Vector3(bendX, positionY, first_distance),
          Vector3(endX, positionY, second_distance)};
}

// The first ball aims at slot 0 without asking which pins stand. Later balls take only x from
// getBallPosition, since the route's height is positionY. If no pin stands, the target index falls
// back to 0, and an empty slot aims at the lane's centre.
std::vector<Vector3> Computer::getLine(bool isFirst, float positionY) {
  float targetX = 0.0f;
  float startX = 0.0f;
  if (isFirst) {
    targetX = _pins[0] != nullptr ? _pins[0]->transform().position().x : 0.0f;
    startX = random().range(LANE_X_MIN, LANE_X_MAX);
  } else {
    const Pin* target = _pins[static_cast<std::size_t>(getTargetIndex())];
    targetX = target != nullptr ? target->transform().position().x : 0.0f;
    startX = getBallPosition(false, targetX).x;
  }
  return bendLine(random(), startX, targetX, positionY);
}
