// The ball in every physics step after release, the follow and gutter cameras, and the
// ball's timed routines (path sampling, speed-down, gutter camera, pre-throw swing).
#include <cmath>

#include "lane/ball_route.h"
#include "lane/bezier.h"
#include "lane/move_ball.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

namespace {
constexpr float RADIANS_TO_DEGREES = 57.29578f;

/// Turns a drawn ball by Euler degrees about the world axes.
void rotateWorld(Transform* model, const Vector3& degrees) {
  if (model != nullptr) model->setRotation(math::fromEuler(degrees) * model->rotation());
}
}  // namespace

const std::array<Vector3, 3>& MoveBall::backSwingCurve() const { return _size == 1.0f ? _backSwing : _backSwingBig; }

void MoveBall::fixedUpdate() {
  if (_rBody == nullptr || _ballStatus == BallStatus::STAND_BY) return;
  const float dt = Time::deltaTime();
  stepRoll();
  if (_ballStatus == BallStatus::MOVE) {
    holdControlledGravity();
    _time += dt;
    if (_isAI) {
      stepRoute(dt);
    } else if (_isReplay) {
      stepReplay(dt);
    } else {
      stepFreeRoll(dt);
    }
  }
  stepGuards(dt);
}

void MoveBall::stepRoll() {
  // The drawn roll: a fifth of the true forward turn at the foul line, growing to two
  // fifths 60 units down, so the ball reads as rolling without a blur of spin.
  const Vector3 p = transform().position();
  const float r = _size * 0.5f;
  const float a = (p.z - _lastPosition.z) / r * RADIANS_TO_DEGREES * 0.2f * (p.z / 60.0f + 1.0f);
  const float c = (p.x - _lastPosition.x) / r * RADIANS_TO_DEGREES;
  rotateWorld(_parts.model, Vector3(a, 0, -c));
  rotateWorld(_parts.twinModel, Vector3(a, 0, c));
  _lastPosition = p;
}

void MoveBall::driveTo(const Vector3& target, float dt) {
  // A scripted move is made with the velocity that reaches the target by the end of the
  // step, so the ball meets pins with the momentum of its route.
  const Vector3 velocity = (target - transform().position()) / dt;
  _hookPull = (velocity.x - _velocity.x) / dt;
  _rBody->setVelocity(velocity);
  setRoll(*_rBody, velocity, 0.0f);
  _velocity = velocity;
  if (isTwinShown()) {
    const Vector3 twin(-velocity.x, velocity.y, velocity.z);
    _parts.twinBall->setVelocity(twin);
    setRoll(*_parts.twinBall, twin, 0.0f);
  }
}

void MoveBall::setRoll(RigidBody& body, const Vector3& velocity, float hookPull) const {
  // Rolling without sliding on the lane: the contact point stands still, so the lane's
  // grip changes nothing while the ball is steered. A hook adds rotation about the
  // lane's axis, so the contact slides against the pull and the deck's grip goes on
  // bending the ball the way it was pulled.
  const float r = _size * 0.5f;
  const float slide = -hookPull * HOOK_SPIN_SECONDS * 3.5f;  // a solid ball turns 2/7 of a slide into speed
  body.setAngularVelocity(Vector3(velocity.z / r, 0.0f, (-velocity.x + slide) / r));
}

void MoveBall::holdControlledGravity() {
  // The world pulls harder than the lane's obstacles were laid out for; a lift makes
  // up the difference while the ball is under control.
  const PhysicsWorld* world = PhysicsWorld::current();
  if (world == nullptr) return;
  const float lift = -world->gravity().y - CONTROLLED_GRAVITY;
  if (lift <= 0.0f) return;
  for (RigidBody* body : {_rBody, isTwinShown() ? _parts.twinBall : nullptr}) {
    if (body != nullptr && body->useGravity()) body->addForce(Vector3(0.0f, body->mass() * lift, 0.0f));
  }
}

void MoveBall::stepRoute(float dt) {
  if (_list.empty()) return;
  if (_time >= COMPUTER_SPLIT_TIME) {
    _time -= COMPUTER_SPLIT_TIME;
    ++_count;
  }
  const int m = BallRoute::middleSegments(_list.size());
  const Vector3 now = transform().position();
  if (_count >= m + 2) {
    driveTo(now + _vectorNormalize * _speed * dt, dt);
    return;
  }
  Vector3 target;
  BallRoute::segmentPosition(_list, _count, _time / COMPUTER_SPLIT_TIME, target);
  driveTo(target, dt);
  if (target.z != _position.z) {
    const Vector3 step = target - _position;
    const float length = glm::length(step);
    _vectorNormalize = length > 1e-5f ? step / length : Vector3(0, 0, 0);
  }
  _position = target;
}

void MoveBall::stepReplay(float dt) {
  if (_list.empty()) return;
  while (_time >= MULTI_SPLIT_TIME) {
    _time -= MULTI_SPLIT_TIME;
    ++_count;
  }
  if (_count + 1 < static_cast<int>(_list.size())) {
    const float t = math::clamp(_time / MULTI_SPLIT_TIME, 0.0f, 1.0f);
    const Vector3& a = _list[static_cast<std::size_t>(_count)];
    const Vector3& b = _list[static_cast<std::size_t>(_count + 1)];
    driveTo(a + (b - a) * t, dt);
  }
}

void MoveBall::stepFreeRoll(float dt) {
  _velocity = _rBody->velocity();
  _velocity_twin = isTwinShown() ? _parts.twinBall->velocity() : Vector3(0, 0, 0);
  if (_velocity.z < 0.0f) stopBall();
  _hookPull = 0.0f;
  if (_isGutter) {
    _velocity.x = 0.0f;
  } else if (_isControl) {
    _velocity.x += _moveX * dt;
    _hookPull = _moveX;
  }
  _velocity.y -= EXTRA_PULL;
  _rBody->setVelocity(_velocity);
  setRoll(*_rBody, _velocity, 0.0f);
  if (isTwinShown()) {
    _velocity_twin = Vector3(-_velocity.x, _velocity.y, _velocity.z);
    _parts.twinBall->setVelocity(_velocity_twin);
    setRoll(*_parts.twinBall, _velocity_twin, 0.0f);
  }
  if (_hooks.isTutorialShown && _hooks.isTutorialShown() && transform().position().z > 60.0f) {
    if (_hooks.setTutorialStep) _hooks.setTutorialStep(TUTORIAL_STEP::NONE);
  }
  if (_velocity.z < FINISH_SPEED) finishLine();
}

void MoveBall::finishLine() {
  _thrown = false;
  if (_events != nullptr) _events->onFinishLine();
}

void MoveBall::stepGuards(float dt) {
  // A ball out of control normally closes its throw by leaving the finish-line volume;
  // one that comes to rest before it (among fallen pins, on an obstacle) or drops out
  // of the world must not hold the match forever.
  if (!_thrown) return;
  _sinceRelease += dt;
  const float speed = glm::length(_rBody->velocity());
  _stillSeconds = (_ballStatus != BallStatus::MOVE && speed < 0.5f) ? _stillSeconds + dt : 0.0f;
  if (_stillSeconds >= STALL_SECONDS || transform().position().y < -20.0f || _sinceRelease >= THROW_TIME_LIMIT) {
    finishLine();
  }
}

void MoveBall::lateUpdate() {
  if (_parts.mainCamera == nullptr) return;
  if (_ballStatus == BallStatus::MOVE && !_isGutter) {
    placeCamera();
    if (PlayerInfo::Instance().controlType() == 0) controlTilt();
    return;
  }
  if (_isGutter && _parts.mainCamera->position().x == 0.0f && !_gutterCameraRunning) {
    _gutterCameraRunning = true;
    startRoutine(gutterCameraMove());
  }
}

void MoveBall::placeCamera() {
  Transform& camera = *_parts.mainCamera;
  const Vector3 ball = transform().position();
  Vector3 p = camera.position();
  p.x = math::clamp(_cameraPosition.x, -0.7f, 0.7f);
  const float y = _cameraPosition.y + ball.y;
  const float rest = _size * 0.5f + _cameraPosition.y;
  p.y = y + (rest - y) * Time::deltaTime();
  const float zLimit = _cameraPosition.z + (GameManager::Instance().isBonusStage ? 83.0f : 98.0f);
  p.z = std::min(_cameraPosition.z + ball.z, zLimit);
  camera.setPosition(p);
}

Routine MoveBall::printFoot() {
  while (true) {
    _posList.push_back(transform().position());
    co_await WaitForSeconds{MULTI_SPLIT_TIME};
  }
}

Routine MoveBall::setSpeedDown() {
  co_await WaitForSeconds{0.5f};
  if (--_speedUpLevel <= 0) {
    _speedUpLevel = 0;
    _lastVelocityZ = _speedUpLimit * 0.5f;
    setForwardSpeed(_lastVelocityZ);
  }
}

Routine MoveBall::gutterCameraMove() {
  Transform& camera = *_parts.mainCamera;
  const bool right = transform().position().x > 0.0f;
  const Vector3 originPosition = camera.position();
  const Vector3 originAngles = camera.localEulerAngles();
  const Vector3 targetPosition(right ? -3.25f : 3.25f, originPosition.y, originPosition.z + _cameraPosition.z);
  Vector3 targetAngles = originAngles;
  targetAngles.y = right ? 8.0f : -8.0f;
  // Euler angles read back in [0, 360): blend the yaw through its short way round.
  Vector3 originBlend = originAngles;
  if (originBlend.y > 180.0f) originBlend.y -= 360.0f;
  float t = 0.0f;
  while (true) {
    t += Time::deltaTime();
    const float k = std::min(std::max(t, 0.0f), 1.0f);
    camera.setPosition(originPosition + (targetPosition - originPosition) * k);
    camera.setLocalEulerAngles(originBlend + (targetAngles - originBlend) * k);
    if (t > 1.0f) break;
    co_await NextFrame{};
  }
}

Routine MoveBall::moveBeforeAiStart() {
  if (_list.empty()) co_return;
  if (GameManager::Instance().isComputer && (_hooks.currentRound ? _hooks.currentRound() : 0) == 0) {
    co_await WaitForSeconds{5.0f};
  }
  const float spawnX = _parts.createPosition != nullptr ? _parts.createPosition->position().x : 0.0f;
  const float startX = _list[0].x;
  float xTime = 0.0f;
  float curveTime = 0.0f;
  float x = 0.0f;
  bool reversed = false;
  bool finished = false;
  bool movingX = true;
  while (true) {
    xTime += Time::deltaTime();
    curveTime += Time::deltaTime();
    if (movingX) {
      if (xTime > BACKSWING_TIME) {
        x = startX;
        movingX = false;
      } else {
        x = spawnX + (startX - spawnX) * math::clamp(xTime * 2.0f, 0.0f, 1.0f);
      }
    }
    const auto& curve = backSwingCurve();
    Vector3 point;
    if (!reversed) {
      point = Bezier::GetPosition(curve, curveTime * 2.0f);
      if (curveTime > BACKSWING_TIME) {
        curveTime = 0.0f;
        reversed = true;
      }
    } else {
      point = Bezier::GetPosition(curve, 1.0f - curveTime * 2.0f);
      if (curveTime > BACKSWING_TIME) finished = true;
    }
    moveBall(Vector3(x, point.y, point.z));
    if (isTwinShown()) _parts.twinBall->movePosition(Vector3(-x, point.y, point.z));
    co_await NextFrame{};
    if (finished) {
      startBall(0.0f);
      co_return;
    }
  }
}
