// The player's hands on the ball: the swing-and-flick gesture that aims and releases it,
// and steering a rolling ball by touching a half of the screen or by tilting.
#include "lane/bezier.h"
#include "lane/move_ball.h"
#include "platform/core/time.h"
#include "platform/input/input_source.h"
#include "platform/scene/game_object.h"
#include "platform/physics/rigid_body.h"
#include "profile/constant_data.h"

namespace {
constexpr int PHASE_BEGAN = 0;
constexpr int PHASE_MOVED = 1;
constexpr int PHASE_ENDED = 3;

/// Screen heights of downward drag for a full backswing.
constexpr float FULL_SWING_DRAG = 0.2f;
/// Below this swing parameter the ball has been pushed far enough forward to go.
constexpr float RELEASE_SWING = -0.5f;
/// Local x per screen width of sideways drag while aiming.
constexpr float AIM_PER_SCREEN = 4.0f;
/// Steering input below this size (either sign) is no input.
constexpr float DEAD_ZONE = 0.1f;

bool isLocalThrower(int player) { return player == ConstantData::PLAYER_1 || player == ConstantData::PLAYER_2; }
}  // namespace

void MoveBall::touch(int phase, int id, float x, float y, float dx, float dy) {
  const int player = currentPlayer();
  if (player == ConstantData::PLAYER_MULTI) {
    if (phase == PHASE_BEGAN && _hooks.controlDisableAlert) _hooks.controlDisableAlert();
    return;
  }
  if (_ballStatus != BallStatus::STAND_BY) {
    controlTouch(phase, id, x, y, dx, dy);
    return;
  }
  if (phase != PHASE_ENDED) {
    _backSwingHeight += dy / -FULL_SWING_DRAG;
    const auto& curve = backSwingCurve();
    float height = 0.0f;
    float depth = 0.0f;
    if (_backSwingHeight > 1.0f) {
      _backSwingHeight = 1.0f;
    }
    if (_backSwingHeight >= 0.0f) {
      const Vector3 point = Bezier::GetPosition(curve, _backSwingHeight);
      height = point.y;
      depth = point.z;
    } else {
      height = _size * 0.5f;
      depth = std::min(-_backSwingHeight, 1.0f);
    }
    const Vector3 world = transform().position();
    transform().setPosition(Vector3(world.x, height, depth));
    const Vector3 local = transform().localPosition();
    const float aimX = math::clamp(local.x + dx * AIM_PER_SCREEN, -AIM_X_LIMIT, AIM_X_LIMIT);
    _position = Vector3(aimX, local.y, local.z);
    transform().setLocalPosition(_position);
    if (_rBody != nullptr) _rBody->movePosition(transform().position());
    if (isTwinShown()) {
      _parts.twinBall->transform().setLocalPosition(Vector3(-aimX, local.y, local.z));
      _parts.twinBall->movePosition(_parts.twinBall->transform().position());
    }
    if (_backSwingHeight < RELEASE_SWING) {
      const float moveX = math::clamp(dx * _releaseSideways, -RELEASE_X_LIMIT, RELEASE_X_LIMIT);
      startBall(moveX);
      setBallStatus(BallStatus::MOVE);
    }
  } else if (isLocalThrower(player)) {
    // Lifting the finger snaps the swing back into its range; the ball stays put until
    // the next touch moves it.
    _backSwingHeight = math::clamp(_backSwingHeight, 0.0f, 1.0f);
  }
  if (_hooks.isTutorialShown && _hooks.isTutorialShown() && _hooks.setTutorialStep) {
    if (phase == PHASE_BEGAN) _hooks.setTutorialStep(TUTORIAL_STEP::BALL_POSITION);
    if (phase == PHASE_ENDED) _hooks.setTutorialStep(TUTORIAL_STEP::TOUCH);
  }
}

void MoveBall::controlTouch(int phase, int id, float x, float /*y*/, float /*dx*/, float /*dy*/) {
  if (id != 0) return;
  int direction = 0;
  if (phase == PHASE_BEGAN) {
    if (_ballStatus == BallStatus::MOVE) {
      direction = x < 0.5f ? -1 : 1;
      ballDirection = direction;
    } else {
      direction = 1;  // a stopped ball ignores it in setX
    }
  } else if (phase == PHASE_MOVED) {
    const bool sameHalf = (ballDirection == 1 && x >= 0.5f) || (ballDirection == -1 && x < 0.5f);
    if (sameHalf) {
      direction = ballDirection;
    } else {
      // Crossing the middle stops steering until the finger is put down again.
      ballDirection = 0;
      direction = 0;
    }
  } else {
    ballDirection = 0;
    if (_hooks.setControllerState) _hooks.setControllerState(0);
    direction = 0;
  }
  setX(static_cast<float>(direction));
  if (ballDirection != 0 && _hooks.setControllerState) _hooks.setControllerState(direction);
  if (phase == PHASE_BEGAN && _ballStatus == BallStatus::MOVE && _hooks.disableTouchTutorialBlink) {
    _hooks.disableTouchTutorialBlink();
  }
}

void MoveBall::controlTilt() {
  if (_ballStatus != BallStatus::MOVE || _isGutter) return;
  const float tilt = Input::acceleration().x;
  // A level reading does not cancel a finger that steers: without an accelerometer (a
  // desktop, where only the arrow keys tilt) the reading is always level.
  if (ballDirection != 0 && tilt > -DEAD_ZONE && tilt < DEAD_ZONE) return;
  setX(tilt);
}

void MoveBall::setX(float x) {
  if (_ballStatus == BallStatus::STOP || !isLocalThrower(currentPlayer())) return;
  if (x > -DEAD_ZONE && x < DEAD_ZONE) {
    _isControl = false;
    _moveX = 0.0f;
    return;
  }
  _isControl = true;
  _moveX += (x <= -DEAD_ZONE ? -_accelerator : _accelerator) * Time::deltaTime();
  _moveX = math::clamp(_moveX, -BALL_X_LIMIT, BALL_X_LIMIT);
}
