// The pad's throw as a touch gesture.
#include "input/pad_throw.h"

#include <algorithm>

namespace {
// Keeps one pretend finger and reports it through emit as a begin, moves and an end. update() runs
// once a frame: an unfinished flick goes first, then steering of a rolling ball, then aim and
// swing. The state is set before a begin is emitted and cleared after an end, so inProgress() is
// true during each emit.
constexpr int PHASE_BEGAN = 0;
constexpr int PHASE_MOVED = 1;
constexpr int PHASE_ENDED = 3;
}  // namespace

void PadThrow::begin(const Emit& emit) {
  _finger = Vector2(REST_X, REST_Y);
  _swing = 0.0f;
  _idle = 0.0f;
  _state = State::Holding;
  emit(PHASE_BEGAN, _finger, Vector2(0, 0));
}

void PadThrow::moveBy(Vector2 delta, const Emit& emit) {
  _finger += delta;
  emit(PHASE_MOVED, _finger, delta);
}

void PadThrow::lift(const Emit& emit) {
  emit(PHASE_ENDED, _finger, Vector2(0, 0));
  _state = State::Idle;
  _steerSide = 0;
  _swing = _toRelease = 0.0f;
}

void PadThrow::cancel(const Emit& emit) {
  if (_state != State::Idle) lift(emit);
}

void PadThrow::steer(const PadFrame& pad, Roll roll, const Emit& emit) {
  const int side = roll == Roll::SteersByTouch && pad.aim != 0.0f ? (pad.aim < 0.0f ? -1 : 1) : 0;
  if (_state == State::Steering && side == _steerSide) return;
  if (_state == State::Steering) lift(emit);
  // Must follow lift(), which zeroes _steerSide. A change of side ends the old touch before the
  // new one begins; an unchanged side has already returned without emitting.
  _steerSide = side;
  if (side == 0) return;
  _finger = Vector2(side < 0 ? 0.25f : 0.75f, REST_Y);
  _state = State::Steering;
  emit(PHASE_BEGAN, _finger, Vector2(0, 0));
}

void PadThrow::update(const PadFrame& pad, float dt, Roll roll, const Emit& emit) {
  if (_state == State::Releasing) {
    // The flick: fast and straight up, carrying the aim held now as its sideways motion.
    const float step = std::min(_toRelease, RELEASE_SPEED * dt);
    _toRelease -= step;
    moveBy(Vector2(pad.aim * AIM_SPEED * dt, step), emit);
    if (_toRelease <= 0.0f) lift(emit);
    return;
  }
  if (roll != Roll::NotRolling) {
    // The throw is out of the hand: an aim drag now would be a steering touch.
    if (_state == State::Holding) lift(emit);
    steer(pad, roll, emit);
    return;
  }
  if (_state == State::Steering) {
    lift(emit);
    _steerSide = 0;
  }
  const bool wanted = pad.aim != 0.0f || pad.swingHeld;
  if (_state == State::Idle) {
    if (!wanted) return;
    begin(emit);
  }
  if (!wanted) {
    if (_swing > 0.0f) {
      _state = State::Releasing;
      // Adding the swing makes the flick end RELEASE_OVERSHOOT above the rest height however deep
      // the swing was: after 0.22 down, 0.42 up takes the finger from -0.02 to 0.4.
      _toRelease = _swing + RELEASE_OVERSHOOT;
      update(pad, dt, roll, emit);
      return;
    }
    _idle += dt;
    if (_idle >= IDLE_LIFT) lift(emit);
    return;
  }
  _idle = 0.0f;
  Vector2 delta(pad.aim * AIM_SPEED * dt, 0.0f);
  if (pad.swingHeld) {
    const float down = std::min(SWING_SPEED * dt, MAX_SWING - _swing);
    delta.y = -down;
    _swing += down;
  } else if (_swing > 0.0f) {
    // With the aim still held, this frame only drags sideways; the flick starts on the next
    // update().
    _state = State::Releasing;
    _toRelease = _swing + RELEASE_OVERSHOOT;
  }
  moveBy(delta, emit);
}
