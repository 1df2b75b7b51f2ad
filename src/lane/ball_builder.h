// Builds the ball of a match scene: the ball body with its drawn model, its power
// sphere and its sound, the twin ball (hidden until the twin-ball item), the spawn
// marker and the follow camera, wired to one MoveBall.
#pragma once

#include <string>

#include "content/lane/lane_dimensions.h"
#include "platform/core/math.h"

class MoveBall;
class Scene;

/// Sound clip names the ball plays (content registers them with AudioClips).
namespace BallSounds {
constexpr const char* PIN = "ball_pin";
constexpr const char* THROW = "ball_throw";
constexpr const char* ROLL = "ball_roll";
constexpr const char* GUTTER = "ball_gutter";
constexpr const char* GUTTER_ROLL = "ball_gutter_roll";
}  // namespace BallSounds

class Transform;

struct BallBuildDef {
  Vector3 spawn{0.0f, 0.5f, 0.0f};   ///< the spawn marker (resting centre at the foul line)
  /// The lane's own spawn marker; without one the builder makes "BallCreatePosition" at `spawn`.
  Transform* spawnPoint = nullptr;
  float mass = LaneDimensions::BALL_MASS;  ///< kg
  /// Its shell: 0.3 grips a pin at 0.15 and the deck at about 0.1 (it rolls there without
  /// sliding while it is steered); a pin springs off it at 0.7.
  float friction = 0.3f;
  float restitution = 0.875f;
  /// None of its own: it rolls on without losing speed; the pit's cushion stops it.
  float rollingFriction = 0.0f;
  bool withCamera = true;            ///< also build the follow camera "Main Camera"
};

class BallBuilder {
 public:
  /// The ball ("Ball", layer "Ball"), "TwinBall" (layer "TwinBall", inactive), the
  /// spawn marker unless given and, with `withCamera`, "Main Camera".
  static MoveBall& create(Scene& scene, const BallBuildDef& def = BallBuildDef());
};
