/*
 * Halves one random start x at the bend, so the three points stay collinear: 1.6, 0.8, 0.
 */
#include "match/headless/straight_computer.h"

#include "platform/core/random.h"

std::vector<Vector3> StraightComputer::getLine(bool, float positionY) {
  const float startX = Random::global().range(-2.0f, 2.0f);
  return {Vector3(startX, positionY, 0.0f), Vector3(startX * 0.5f, positionY, 50.0f), Vector3(0.0f, positionY, 100.0f)};
}
