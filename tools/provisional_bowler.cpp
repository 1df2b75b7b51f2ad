// The provisional bowling model of stage calibration.
#include "provisional_bowler.h"

#include <algorithm>
#include <cmath>

#include "stage/obstacle_templates.h"

namespace {

using Type = Obstacle::ObstacleType;
using Action = Obstacle::ObstacleActionType;
using namespace ObstacleGeometry;

// One solid piece of an obstacle, measured before scaling: footprints() multiplies offsetX and
// halfWidth by the obstacle's x scale. blockChance is the chance for a piece that stands still.
struct Part {
  float offsetX;
  float halfWidth;
  float blockChance;
};

// What each kind puts in the ball's way, relative to its centre.
std::vector<Part> partsOf(Type type) {
  const float pillar = PILLAR.x / 2.0f;
  switch (type) {
    case Type::SPEED_1: return {{0.0f, SPEED_PAD_SMALL.x / 2.0f, 0.0f}};
    case Type::SPEED_2: return {{0.0f, SPEED_PAD_LARGE.x / 2.0f, 0.0f}};
    case Type::JUMP_2: return {{0.0f, RAMP_SMALL.x / 2.0f, 0.25f}};
    case Type::JUMP_4: return {{0.0f, RAMP_LARGE.x / 2.0f, 0.30f}};
    case Type::LADDER_1: return {{0.0f, RUNG.x / 2.0f, 0.15f}};
    case Type::LADDER_2: return {{0.0f, RUNG_WIDE.x / 2.0f, 0.25f}};
    case Type::PILLAR_1: return {{0.0f, pillar, 0.7f}};
    case Type::PILLAR_2: return {{-PILLAR_2_GAP / 2.0f, pillar, 0.7f}, {PILLAR_2_GAP / 2.0f, pillar, 0.7f}};
    case Type::PILLAR_3: return {{-PILLAR_3_GAP, pillar, 0.7f}, {0.0f, pillar, 0.7f}, {PILLAR_3_GAP, pillar, 0.7f}};
    case Type::PILLAR_4: return {{0.0f, COLUMN.x / 2.0f, 0.5f}};  // upright about half the time
    case Type::PILLAR_V: return {{0.0f, pillar, 0.7f},
                                 {-PILLAR_V_GAP, pillar, 0.7f}, {PILLAR_V_GAP, pillar, 0.7f},
                                 {-2.0f * PILLAR_V_GAP, pillar, 0.7f}, {2.0f * PILLAR_V_GAP, pillar, 0.7f}};
    case Type::SPIN_1: return {{0.0f, SPIN_ARM.x / 2.0f, 0.45f}};
    case Type::SPIN_2: return {{0.0f, SPIN_ARM.x / 2.0f, 0.60f}};
    case Type::SPIN_3: return {{0.0f, SPIN_ARM_SHORT.x, 0.65f}};
    case Type::SHUTTER_1: return {{0.0f, GATE_WIDTH / 2.0f, 0.50f}};
    case Type::SHUTTER_2: return {{0.0f, GATE_WIDTH / 2.0f, 0.55f}};
    case Type::SHUTTER_3: return {{0.0f, GATE_WIDTH / 2.0f, 0.60f}};
  }
  // A type without a case has no parts, so it yields no footprints and leaves the ball alone.
  return {};
}

// Orders the bounds first, because a route may lean left or right and either end can be the
// smaller.
float uniformBetween(float a, float b, Random& random) { return random.range(std::min(a, b), std::max(a, b)); }

// The ball's x at depth z along the route's two legs.
float routeX(float startX, float bendX, float endX, float z) {
  // The first leg runs from z 0 to 50: from start -2 to bend 0, the ball is at x -1 at z 25.
  // Clamping holds x at the leg's end value for depths outside the lane.
  if (z <= 50.0f) return startX + (bendX - startX) * std::clamp(z / 50.0f, 0.0f, 1.0f);
  return bendX + (endX - bendX) * std::clamp((z - 50.0f) / 50.0f, 0.0f, 1.0f);
}

}  // namespace

std::vector<ProvisionalBowler::Footprint> ProvisionalBowler::footprints(const MapTools::ObstacleData& obstacle) {
  std::vector<Footprint> found;
  // A mirrored obstacle has a negative scale; the absolute value keeps half widths positive, and
  // the floor of 0.1 keeps them from vanishing.
  const float scaleX = std::max(0.1f, std::abs(obstacle._scale.x));
  const Vector3 world = obstacle._position + MapTools::STAGE_ROOT_POSITION;
  const bool moves = obstacle._action == Action::MOVE;
  // _position is relative to the stage root but _targetPosition is already in world space, so the
  // sweep is taken from world.x.
  const float sweepX = moves ? obstacle._targetPosition.x - world.x : 0.0f;
  const bool pad = obstacle._type == Type::SPEED_1 || obstacle._type == Type::SPEED_2;
  for (const Part& part : partsOf(obstacle._type)) {
    const float x = world.x + part.offsetX * scaleX;
    const float halfWidth = part.halfWidth * scaleX;
    // A moving part is in a given place for the share of its sweep that it covers.
    const float cover = (2.0f * halfWidth + 2.0f * BALL_RADIUS) /
                        (std::abs(sweepX) + 2.0f * halfWidth + 2.0f * BALL_RADIUS);
    // A still part has cover 1 and keeps its full chance. With half width 0.5 and a sweep of 4,
    // cover is 2 / 6, so a chance of 0.7 drops to about 0.23.
    found.push_back({x, x + sweepX, world.z, halfWidth, part.blockChance * cover, pad});
  }
  return found;
}

// Draws a route, then tests it against each footprint of the frame. The order of the draws
// matters: the same seed gives the same game only while it stays unchanged.
ProvisionalBowler::Outcome ProvisionalBowler::roll(const std::vector<Footprint>& frame, bool fullRack,
                                                   Random& random) const {
  // The computer bowler's route: at the head pin on a full rack, else at a leave pin.
  const float targetX = fullRack ? 0.0f : random.range(-2.1f, 2.1f);
  // For a leave pin the ball starts on the target's side of the lane.
  const float startX = fullRack ? random.range(-2.0f, 2.0f) : (targetX < 0.0f ? random.range(-2.0f, 0.0f)
                                                                              : random.range(0.0f, 2.0f));
  const float midX = startX + (targetX - startX) / 2.0f;
  const float bendX = uniformBetween(startX, midX, random);
  // Where the first leg would arrive at z 100 if it went straight on. Start 2, target 0 and bend
  // 1.5 give 1, so the end falls between 0 and 1.
  const float extendedX = startX + 2.0f * (bendX - startX);
  const float endX = uniformBetween(targetX, extendedX, random);
  Outcome outcome{false, false, std::abs(endX - targetX)};
  for (const Footprint& f : frame) {
    const float x = routeX(startX, bendX, endX, f.z);
    const float reach = f.halfWidth + BALL_RADIUS;
    // Tests against the whole sweep, whichever way it runs; the share of time the part is really
    // there is already in blockChance.
    if (x < std::min(f.x0, f.x1) - reach || x > std::max(f.x0, f.x1) + reach) continue;
    if (f.speedUp) {
      outcome.boosted = true;
    } else if (random.value() < f.blockChance) {
      // The loop goes on after a knock, so later footprints still draw and a later pad can still
      // set boosted, which pinsTaken() ignores for a knocked ball.
      outcome.knocked = true;
    }
  }
  return outcome;
}

int ProvisionalBowler::pinsTaken(int standing, bool fullRack, const Outcome& outcome, Random& random) const {
  if (outcome.knocked) {
    if (random.value() < GUTTER_SHARE) return 0;
    // The integer range excludes its upper bound, so this is 1 to 7 pins, capped by those still
    // standing.
    return std::min(standing, random.range(1, 8));
  }
  const float boost = outcome.boosted ? 1.15f : 1.0f;
  // Falls from 1 at the target to about 0.37 at an offset of 1 and 0.02 at 2.
  const float quality = std::exp(-(outcome.endOffset * outcome.endOffset) / (POCKET_WIDTH * POCKET_WIDTH));
  if (fullRack) {
    if (random.value() < STRIKE_RATE * quality * boost) return standing;
    // An offset of 0.6 leaves 1 + 1 + (0 to 2), so 2 to 4 pins. The lower clamp of 1 keeps a
    // missed strike from clearing the rack.
    const int leave = std::clamp(1 + static_cast<int>(outcome.endOffset * 2.0f) + random.range(0, 3), 1, 9);
    return standing - leave;
  }
  const float convert = (standing <= 2 ? 0.75f : standing <= 4 ? 0.5f : 0.3f) * (0.5f + 0.5f * quality);
  if (random.value() < convert) return standing;
  // The upper bound is excluded, so a failed conversion leaves at least one pin.
  return random.range(0, standing);
}

std::vector<ProvisionalBowler::Ball> ProvisionalBowler::playStage(const std::vector<std::vector<Footprint>>& frames,
                                                                  Random& random) const {
  std::vector<Ball> balls;
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    const bool last = frame + 1 == frames.size();
    int standing = 10;
    for (int round = 0; round < 3; ++round) {
      // Also true for the second ball after a gutter ball, which then aims at the head pin again;
      // taking all ten there is recorded with round 1 and scores as a spare.
      const bool fullRack = standing == 10;
      const int down = pinsTaken(standing, fullRack, roll(frames[frame], fullRack, random), random);
      balls.push_back({down, round});
      standing -= down;
      if (!last && (standing == 0 || round == 1)) break;
      // The last frame gives a third ball only after a strike or a spare.
      if (last && round == 1 && standing > 0 && balls[balls.size() - 2].pinCount != 10) break;
      // Only the last frame gets here with an empty rack, so its extra balls meet ten fresh pins.
      if (standing == 0) standing = 10;
    }
  }
  return balls;
}

std::vector<ProvisionalBowler::Ball> ProvisionalBowler::playBonus(const std::vector<std::vector<Footprint>>& frames,
                                                                  Random& random) const {
  std::vector<Ball> balls;
  int down = 0;  // pins down since the field was last re-set
  for (const auto& frame : frames) {
    const Outcome outcome = roll(frame, true, random);
    // Integer arithmetic, multiplied before dividing: a boosted 30 becomes 150 / 4 = 37.
    const int taken = outcome.knocked ? random.range(0, 12) : random.range(15, 50) * (outcome.boosted ? 5 : 4) / 4;
    // Capped at the pins left: with 90 down, a roll of 30 adds 10. The record is pushed before the
    // reset below, so a cleared field shows as 100.
    down += std::min(100 - down, taken);
    balls.push_back({down, 0});
    if (down >= 100) down = 0;
  }
  return balls;
}

int ProvisionalBowler::totalScore(const std::vector<Ball>& balls) {
  int total = 0;
  const std::size_t n = balls.size();
  // Balls past the end count as zero, so the look-ahead needs no bounds check.
  const auto pins = [&balls, n](std::size_t k) { return k < n ? balls[k].pinCount : 0; };
  for (std::size_t i = 0; i < n; ++i) {
    // Only a frame's first ball opens a sum; the last frame's extra balls count just through the
    // look-ahead. Balls 10, 3, 4 give 17 for the strike plus 7, or 24.
    if (balls[i].round != 0) continue;
    const bool strike = balls[i].pinCount == 10;
    const bool spare = i + 1 < n && pins(i) + pins(i + 1) == 10;
    total += (strike || spare) ? pins(i) + pins(i + 1) + pins(i + 2) : pins(i) + pins(i + 1);
  }
  return total;
}
