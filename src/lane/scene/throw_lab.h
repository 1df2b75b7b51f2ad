// A lane with one ten-pin rack, the ball and the computer bowler's aim, for throwing
// first balls one after another and reading what each did: the standing pins after the
// match's settling time, gutter balls, pins that left the lane's world, and how long
// the pins took to come to rest. `bowling-sim stats` and the feel tests use it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "lane/throw_gesture.h"
#include "match/match_ball.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

class Computer;
class Engine;
class MoveBall;
class PhysicsWorld;
class Pin;
class PinControl;
class ScriptedInputSource;

struct ThrowOutcome {
  int standing = 0;             ///< standing-pin bits after settling (bit n - 1 = pin n)
  int pinCount = 0;             ///< pins down
  bool gutter = false;          ///< the ball reached the pin deck in a gutter
  int escapedPins = 0;          ///< pins that ever left the lane's world bounds
  /// From the first pin's first move until the last pin on the deck came to rest.
  float settleSeconds = 0.0f;
};

class ThrowLab : private MatchBallEvents {
 public:
  /// Seconds the pins are given after the throw ends, as the match gives them.
  static constexpr float SETTLE_SECONDS = 2.0f;
  /// Speeds below which a pin counts as at rest (units/s, rad/s).
  static constexpr float REST_SPEED = 0.05f;
  static constexpr float REST_SPIN = 0.2f;

  /// `ballType` is the equipped ball (its reach and its push). A lab stands alone: it
  /// starts the profile and the game-wide state afresh.
  ThrowLab(int ballType, std::uint64_t seed);
  ~ThrowLab() override;
  ThrowLab(const ThrowLab&) = delete;
  ThrowLab& operator=(const ThrowLab&) = delete;

  /// A first ball at a full rack, aimed as the computer bowler aims it.
  ThrowOutcome throwComputerFirstBall();
  /// A first ball thrown by hand through the touch path.
  ThrowOutcome throwGesture(const ThrowGesture& gesture);
  /// A first ball along a route (start, bend, end) as the computer rolls it.
  ThrowOutcome throwRoute(const std::vector<Vector3>& route);
  /// A first ball rolled as the computer rolls it, on a curved route that crosses the
  /// head pin's row at `x` with an entry angle of `degrees` (up to 8), coming in from
  /// the side `x` is on, as a hook does.
  ThrowOutcome throwAngled(float x, float degrees);

  Random& random() { return _random; }
  Engine& engine() { return *_engine; }
  MoveBall& ball() { return *_ball; }

 private:
  /// A fresh rack and the ball back on its spot.
  void freshRack();
  ThrowOutcome roll(const std::vector<Vector3>& route);
  void onFinishLine() override;
  void onBallThrown() override {}
  ThrowOutcome watchThrow();
  void watchPins(double sinceRelease, std::vector<bool>& escaped, double& firstMotion, double& lastMotion) const;

  Random _random;
  std::unique_ptr<Engine> _engine;
  std::unique_ptr<PhysicsWorld> _world;
  std::unique_ptr<ScriptedInputSource> _input;
  MoveBall* _ball = nullptr;
  Computer* _computer = nullptr;
  PinControl* _rack = nullptr;
  bool _finished = false;
};
