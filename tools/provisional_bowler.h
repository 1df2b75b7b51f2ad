// A provisional model of the computer bowler playing a stage, for score calibration
// until the physics autoplay can play stages headless.
//
// Each ball follows the computer bowler's route: a start on the foul line in [-2, 2], a
// bend at z 50 between the start and the straight line's midpoint, an end at z 100
// between the target's x and the bend's extension. On the way the ball crosses the
// frame's obstacles: where its x at an obstacle's depth lies on the obstacle's footprint
// (widened by the ball's radius) it is knocked off its line with the obstacle's block
// chance (moving obstacles block for the share of their sweep they cover). A knocked
// ball takes few pins or finds the gutter; a clean ball strikes or leaves pins by how far
// its end lies from the pocket, helped by speed pads it crossed.
#pragma once

#include <vector>

#include "platform/core/random.h"
#include "stage/map_tools.h"

class ProvisionalBowler {
 public:
  /// One ball as the match records it.
  struct Ball {
    int pinCount;
    int round;
  };
  /// Where an obstacle can disturb the ball: its centre's sweep across the lane at a
  /// depth, the half width of what it puts in the way, and the chance it knocks a ball
  /// that crosses it off its line.
  struct Footprint {
    float x0, x1;  ///< centre x at both ends of its sweep (equal when it stands still)
    float z;       ///< world depth
    float halfWidth;
    float blockChance;
    bool speedUp;  ///< a speed pad: helps rather than blocks
  };

  static constexpr float STRIKE_RATE = 0.55f;  ///< pocket hits that strike on an open lane
  static constexpr float POCKET_WIDTH = 1.0f;  ///< end offset at which the strike rate falls to 1/e
  static constexpr float GUTTER_SHARE = 0.25f; ///< knocked-off balls that find the gutter
  static constexpr float BALL_RADIUS = 0.5f;

  /// The footprints of one frame entry.
  static std::vector<Footprint> footprints(const MapTools::ObstacleData& obstacle);

  /// A whole stage: `frames` holds each frame's footprints.
  std::vector<Ball> playStage(const std::vector<std::vector<Footprint>>& frames, Random& random) const;
  /// A bonus stage: one ball per frame at a hundred pins, re-set only when all are down;
  /// each record holds every pin down at that moment.
  std::vector<Ball> playBonus(const std::vector<std::vector<Footprint>>& frames, Random& random) const;

  /// The match's running total: strikes and spares add the next two balls.
  static int totalScore(const std::vector<Ball>& balls);

 private:
  struct Outcome {
    bool knocked;
    bool boosted;
    float endOffset;
  };
  Outcome roll(const std::vector<Footprint>& frame, bool fullRack, Random& random) const;
  int pinsTaken(int standing, bool fullRack, const Outcome& outcome, Random& random) const;
};
