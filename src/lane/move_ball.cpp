// The ball controller's life cycle, status, throws, items and contacts.
#include "lane/move_ball.h"

#include "content/lane/lane_physics.h"
#include "input/input_manager.h"
#include "lane/ball_power.h"
#include "lane/ball_route.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"

MoveBall::MoveBall() = default;
MoveBall::~MoveBall() = default;

int MoveBall::currentPlayer() const {
  return _hooks.currentPlayer ? _hooks.currentPlayer() : ConstantData::PLAYER_1;
}

void MoveBall::start() {
  _rBody = gameObject().getComponent<RigidBody>();
  _position = transform().localPosition();
  _size = transform().localScale().x;
  _time = 1.0f;
  reset(false);
  setBallStatus(BallStatus::STOP);
  _speedUpLimit = _speed * 2.0f;
  ballChanged(currentPlayer() == ConstantData::PLAYER_1 ? PlayerInfo::Instance().equipBall()
                                                       : GameManager::Instance().enemyBallType());
}

void MoveBall::onEnable() {
  _touchListener = InputManager::Instance().touchEvent.add(
      [this](int phase, int id, float x, float y, float dx, float dy) { touch(phase, id, x, y, dx, dy); });
}

void MoveBall::onDisable() {
  InputManager::Instance().touchEvent.remove(_touchListener);
  _touchListener = 0;
}

void MoveBall::setBallStatus(BallStatus status) {
  _ballStatus = status;
  applyHold();
  if (_hooks.showController) _hooks.showController(status == BallStatus::MOVE);
}

bool MoveBall::isHeld() const {
  return _ballStatus == BallStatus::STAND_BY || (_ballStatus == BallStatus::STOP && !_released);
}

void MoveBall::applyHold() {
  // The ball on its spot is placed only by the player's hand or the computer's
  // approach: held kinematic, an obstacle sweeping over the foul line cannot knock it
  // off the lane, and the physics has nothing to simulate while it waits.
  const bool held = isHeld();
  // Out of control, a ball that drops into the pit stops there, as the pins do: the
  // pit's cushion takes it, and the lane settles without it rolling about.
  const bool stopped = held || (_inPit && _ballStatus != BallStatus::MOVE);
  if (_rBody != nullptr && _rBody->isKinematic() != stopped) _rBody->setKinematic(stopped);
  RigidBody* twin = _parts.twinBall;
  if (twin != nullptr && twin->isKinematic() != held) twin->setKinematic(held);
}

bool MoveBall::isTwinShown() const {
  return _parts.twinBall != nullptr && _parts.twinBall->gameObject().activeSelf();
}

void MoveBall::moveBall(const Vector3& position) {
  transform().setPosition(position);
  if (_rBody != nullptr) _rBody->movePosition(position);
}

void MoveBall::reset(bool isResetCamera) {
  _inPit = false;  // out of the pit as a free body: a held one would be swept to its spot
  setBallStatus(BallStatus::STOP);
  _isAI = _isReplay = _isGutter = _isControl = false;
  _moveX = 0.0f;
  _count = 0;
  _lastVelocityZ = 0.0f;
  _time = 1.0f;
  _speedUpLimit = NO_SPEED_LIMIT;
  _speedUpLevel = 0;
  _list.clear();
  _posList.clear();
  if (_parts.ballPower != nullptr) _parts.ballPower->reset();
  if (_parts.twinBallPower != nullptr) _parts.twinBallPower->reset();

  const Vector3 spawn = _parts.createPosition != nullptr ? _parts.createPosition->position() : Vector3(0, _size * 0.5f, 0);
  moveBall(spawn);
  _position = transform().localPosition();
  _lastPosition = spawn;
  if (_parts.twinBall != nullptr) {
    _parts.twinBall->transform().setPosition(spawn);
    _parts.twinBall->movePosition(spawn);
  }
  if (isResetCamera && _parts.mainCamera != nullptr) {
    _parts.mainCamera->setPosition(spawn + _cameraPosition);
    _parts.mainCamera->setLocalEulerAngles(Vector3(6, 0, 0));
  }
  for (RigidBody* body : {_rBody, _parts.twinBall}) {
    if (body == nullptr) continue;
    body->setVelocity(Vector3(0, 0, 0));
    body->setAngularVelocity(Vector3(0, 0, 0));
    body->setUseGravity(false);
    if (body->def().canSleep) body->setCanSleep(false);  // held awake while it waits and rolls
  }
  _isPinSoundAble = true;
  _vectorNormalize = Vector3(0, 0, 0);
  _gutterCameraRunning = false;
  _thrown = false;
  _sinceRelease = 0.0f;
  _stillSeconds = 0.0f;
  stopAllRoutines();
  // Held from here, on its spot (not before: a held ball is swept to where it is put).
  _released = false;
  applyHold();
}

void MoveBall::stopBall() {
  GameManager::Instance()._sendVector = _posList;
  if (_ballStatus == BallStatus::MOVE && _rBody != nullptr) {
    // Control ends: from here the ball is a free rolling sphere, with the side rotation
    // of its hook, and meets the pins as one.
    setRoll(*_rBody, _rBody->velocity(), _hookPull);
    if (isTwinShown()) setRoll(*_parts.twinBall, _parts.twinBall->velocity(), -_hookPull);
  }
  setBallStatus(BallStatus::STOP);
  // Out of control the ball is one more body among the pins: it may come to rest and
  // sleep (in the pit, among fallen pins) until the next throw.
  for (RigidBody* body : {_rBody, _parts.twinBall}) {
    if (body != nullptr && !body->def().canSleep) body->setCanSleep(true);
  }
  _lastVelocityZ = 0.0f;
  _gutterCameraRunning = false;
  stopAllRoutines();
}

void MoveBall::startBall(float moveX) {
  const GameManager& manager = GameManager::Instance();
  if (manager.gameMode == GameManager::GameModeType::MULTI && !_isReplay && !_isAI) startRoutine(printFoot());
  setBallStatus(BallStatus::MOVE);
  for (RigidBody* body : {_rBody, _parts.twinBall}) {
    if (body != nullptr) body->setUseGravity(true);
  }
  // Alone on the lane the ball needs no fine substeps; a rack's volume asks for them
  // again just ahead of the pins.
  if (PhysicsWorld* world = PhysicsWorld::current()) world->setSubStep(LanePhysics::ROLL_SUBSTEP);
  _backSwingHeight = 0.0f;
  _moveX = 0.0f;
  _hookPull = 0.0f;
  _rBody->setVelocity(Vector3(moveX, 0, _speed));
  if (isTwinShown()) _parts.twinBall->setVelocity(Vector3(0, 0, _speed));
  _velocity = Vector3(moveX, 0, _speed);
  _lastPosition = transform().position();
  _thrown = true;
  _released = true;
  _sinceRelease = 0.0f;
  _stillSeconds = 0.0f;
  // The match turns the side camera on, hides the item box and stops the turn timer.
  if (_events != nullptr) _events->onBallThrown();
  playOneShot(_soundBallThrow, 1.0f);
  playLoop(_soundBallRoll);
  if (_hooks.isTutorialShown && _hooks.isTutorialShown()) {
    if (_hooks.setTutorialStep) _hooks.setTutorialStep(TUTORIAL_STEP::CONTROL);
  } else if (manager.gameMode == GameManager::GameModeType::STAGE && PlayerInfo::Instance().level <= 5 &&
             (_hooks.currentFrame ? _hooks.currentFrame() : 0) == 0 &&
             (_hooks.currentRound ? _hooks.currentRound() : 0) == 0) {
    if (_hooks.showTiltTutorial) _hooks.showTiltTutorial();
  }
}

void MoveBall::startAi(const std::vector<Vector3>& route) {
  _isAI = true;
  _time = 0.0f;
  setBezierPoints(route);
  startPreThrow();
}

void MoveBall::replay(const std::vector<Vector3>& path) {
  _isReplay = true;
  _time = 0.0f;
  _list = path;
  startPreThrow();
}

void MoveBall::startPreThrow() {
  // A second request for the same ball (the match may ask twice) starts the approach
  // again on the new line; the ball is still thrown once.
  stopRoutine(_preThrow);
  _preThrow = startRoutine(moveBeforeAiStart());
}

void MoveBall::setFollowRoute() {
  _isAI = true;
  _time = 0.0f;
}

void MoveBall::setReplay() {
  _isReplay = true;
  _time = 0.0f;
}

void MoveBall::setBezierPoints(const std::vector<Vector3>& position) { _list = BallRoute::setBezierPoints(position); }

void MoveBall::setScale(float scale) {
  if (scale > _size) {
    // A growing ball is lifted so it does not sink into the lane.
    Vector3 local = transform().localPosition();
    local.y += (scale - _size) * 0.5f;
    transform().setLocalPosition(local);
    if (_rBody != nullptr) _rBody->movePosition(transform().position());
  }
  _size = scale;
  transform().setLocalScale(Vector3(scale));
  if (_parts.twinBall != nullptr) _parts.twinBall->transform().setLocalScale(Vector3(scale));
}

void MoveBall::setTwinBall(bool enable) {
  if (_parts.twinBall == nullptr) return;
  GameObject& twin = _parts.twinBall->gameObject();
  twin.setActive(enable);
  if (enable) {
    const Vector3 p = transform().position();
    twin.transform().setPosition(Vector3(-p.x, p.y, p.z));
    _parts.twinBall->movePosition(Vector3(-p.x, p.y, p.z));
    _parts.twinBall->setUseGravity(_ballStatus == BallStatus::MOVE);
  }
}

void MoveBall::setGhostBall(bool enable) {
  gameObject().setLayer(enable ? Layers::GHOST_BALL : Layers::BALL);
  _alpha = enable ? GHOST_ALPHA : 1.0f;
}

void MoveBall::setMute(bool mute) {
  if (_parts.audio != nullptr) _parts.audio->mute = mute;
}

void MoveBall::ballChanged(int index) {
  _ballType = index;
  if (_parts.ballPower != nullptr) _parts.ballPower->onChangeBall(index);
  if (_parts.twinBallPower != nullptr) _parts.twinBallPower->onChangeBall(index);
}

void MoveBall::setForwardSpeed(float vz) {
  Vector3 v = _rBody->velocity();
  v.z = vz;
  _rBody->setVelocity(v);
  _velocity.z = vz;
}

void MoveBall::setSpeedUp() {
  const float doubled = _rBody->velocity().z * 2.0f;
  if (_speedUpLimit >= doubled) _speedUpLimit = doubled;
  setForwardSpeed(_speedUpLimit);
  ++_speedUpLevel;
}

void MoveBall::onCollisionEnter(const Collision& collision) {
  if (collision.gameObject == nullptr) return;
  const GameObject& other = *collision.gameObject;
  if (other.layer() == Layers::GROUND && _ballStatus == BallStatus::MOVE && _lastVelocityZ > 0.1f) {
    // Landing after a jump: the ball regains the forward speed it took off with.
    _rBody->setVelocity(Vector3(_velocity.x, _velocity.y, _lastVelocityZ));
  }
  if (other.compareTag(LanePhysics::PIT_TAG) && !_inPit) {
    _inPit = true;
    applyHold();
  }
  if (other.compareTag("Gutter")) {
    if (!_isGutter) {
      _isGutter = true;
      setForwardSpeed(_speed * 1.2f);
      playOneShot(_soundBallGutter, 1.0f);
      playLoop(_soundBallGutterRoll);
    }
  }
  if (other.layer() == Layers::PIN && _isPinSoundAble) {
    _isPinSoundAble = false;
    playOneShot(_soundPin, 0.3f);
  }
}

void MoveBall::onCollisionExit(const Collision& collision) {
  if (collision.gameObject != nullptr && collision.gameObject->layer() == Layers::GROUND &&
      _ballStatus == BallStatus::MOVE) {
    _lastVelocityZ = _velocity.z;
  }
}

void MoveBall::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("SpeedUp")) setSpeedUp();
}

void MoveBall::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("SpeedUp")) startRoutine(setSpeedDown());
}

void MoveBall::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (_parts.audio != nullptr && clip) _parts.audio->playOneShot(clip, volume);
}

void MoveBall::playLoop(const std::shared_ptr<const AudioClip>& clip) {
  if (_parts.audio == nullptr || !clip) return;
  _parts.audio->clip = clip;
  _parts.audio->play();
}
