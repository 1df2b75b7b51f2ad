// A throw played with a game controller or the keyboard, turned into the lane's touch
// gesture so the ball reacts exactly as it does to a finger: holding the aim (stick,
// d-pad or arrows) drags the ball sideways along the foul line; holding the swing button
// drags down, swinging the ball back; letting go flicks up past the release point, and
// the ball is thrown. While the ball rolls the aim steers it: through the tilt (the
// frame's acceleration follows the aim) or, when the player steers by touch, by a
// pretend finger held on that half of the screen.
#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/input/input_source.h"

class PadThrow {
 public:
  /// Receives (phase, x, y, dx, dy) in screen fractions as the touch path does.
  using Emit = std::function<void(int phase, Vector2 position, Vector2 delta)>;

  /// How the rolling ball takes the pad's steering, as the match says.
  enum class Roll { NotRolling, SteersByTilt, SteersByTouch };

  /// One frame of `dt` seconds with this pad state.
  void update(const PadFrame& pad, float dt, Roll roll, const Emit& emit);
  /// Ends a gesture in progress (a menu took the pad).
  void cancel(const Emit& emit);
  bool inProgress() const { return _state != State::Idle; }

  /// Screen fractions per second the aim drags the ball (across the aiming range in about 2 s).
  static constexpr float AIM_SPEED = 0.35f;
  /// Screen fractions per second the swing drags down; a full swing takes about 0.6 s.
  static constexpr float SWING_SPEED = 0.35f;
  /// The swing stops dragging once this far down (the lane's full backswing and a little).
  static constexpr float MAX_SWING = 0.22f;
  /// The release flick's speed upward and how far past the rest point it goes.
  static constexpr float RELEASE_SPEED = 2.4f;
  static constexpr float RELEASE_OVERSHOOT = 0.2f;
  /// The gesture's finger is lifted after this long without aim or swing.
  static constexpr float IDLE_LIFT = 0.25f;
  /// Where the pretend finger rests: the middle low on the screen.
  static constexpr float REST_X = 0.5f, REST_Y = 0.2f;

 private:
  enum class State { Idle, Holding, Releasing, Steering };
  void steer(const PadFrame& pad, Roll roll, const Emit& emit);
  void begin(const Emit& emit);
  void moveBy(Vector2 delta, const Emit& emit);
  void lift(const Emit& emit);

  State _state = State::Idle;
  Vector2 _finger{REST_X, REST_Y};
  float _swing = 0.0f;      // screen fractions dragged down so far
  float _toRelease = 0.0f;  // screen fractions still to flick up
  float _idle = 0.0f;
  int _steerSide = 0;       // -1 left half, +1 right half held while steering
};
