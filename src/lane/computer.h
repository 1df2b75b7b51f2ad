// The computer bowler of a versus match: for each throw it picks a target pin (the head
// pin on a full rack, else the standing pin that takes the most pins with it), a start
// on the foul line on the target's side, and two random bends, and hands the ball a
// three-point route (start, bend at z 50, end at z 100). The aim is random within fixed
// bounds; there is no difficulty setting.
#pragma once

#include <array>
#include <vector>

#include "match/match_services.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"

class Pin;

class Computer : public Component, public MatchComputer {
 public:
  /// Lane depths of the route's bend and end points.
  static constexpr float first_distance = 50.0f;
  static constexpr float second_distance = 100.0f;
  /// Range of start points across the foul line.
  static constexpr float LANE_X_MIN = -2.0f;
  static constexpr float LANE_X_MAX = 2.0f;

  /// The ten-pin rack's pins in pin-number order (scene references).
  std::array<Pin*, 10> _pins{};

  /// Draws from `random` (the run's generator unless given).
  explicit Computer(Random* random = nullptr) : _random(random) {}

  /// Index (0..9) of the standing pin with the greatest knock-on value; ties go to the
  /// lower index; 0 when none stands.
  int getTargetIndex() const;
  /// A start point (x, 0.5, 0): anywhere in [-2, 2] on a first ball, else on the
  /// target's side of the lane centre.
  Vector3 getBallPosition(bool isFirst, float targetX);
  std::vector<Vector3> getLine(bool isFirst, float positionY) override;

  /// The route from `startX` toward `targetX` at z 100: the bend is drawn between the
  /// start and the straight line's midpoint, the end between the target and the bend's
  /// extension (draws: bend, then end).
  static std::vector<Vector3> bendLine(Random& random, float startX, float targetX, float positionY);

 private:
  Random& random() const { return _random != nullptr ? *_random : Random::global(); }
  Random* _random;
};
