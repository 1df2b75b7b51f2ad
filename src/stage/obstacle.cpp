// The six obstacle actions, stepped once per physics step.
#include "stage/obstacle.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "stage/name_table.h"

namespace {

// A phase ends on the step whose summed time reaches its length. Summing 0.02 s steps
// in floats lands a hair either side of the exact figure, so a phase of 2 s would
// otherwise sometimes end one step late.
constexpr float STEP_ROUNDING = 1e-4f;

}  // namespace

// The enum value is the index into the name table, so TYPE_NAMES must keep the order of the enum
// values: SPIN_1 is 9 and its name is the tenth entry.
const char* Obstacle::typeName(ObstacleType type) { return NameTable::nameOf(TYPE_NAMES, static_cast<int>(type)); }
const char* Obstacle::actionName(ObstacleActionType action) {
  return NameTable::nameOf(ACTION_NAMES, static_cast<int>(action));
}

std::optional<Obstacle::ObstacleType> Obstacle::parseType(std::string_view name) {
  const std::optional<int> value = NameTable::find(TYPE_NAMES, name, true);
  if (!value) return std::nullopt;
  return static_cast<ObstacleType>(*value);
}

std::optional<Obstacle::ObstacleActionType> Obstacle::parseAction(std::string_view name) {
  const std::optional<int> value = NameTable::find(ACTION_NAMES, name, true);
  if (!value) return std::nullopt;
  return static_cast<ObstacleActionType>(*value);
}

Obstacle::Obstacle(ObstacleType type) : _type(type) {}

// Empties the shutter list before filling it, because awake and onEnable both come here and each
// shutter would otherwise be listed twice. Without a Body the list stays empty; a missing Target
// leaves a null pointer that the callers test for.
void Obstacle::findParts() {
  _body = transform().find("Body");
  _target = transform().find("Target");
  _shutter.clear();
  if (_body == nullptr) return;
  for (Transform* child : _body->children()) {
    // A search from position 0 backwards can match only at the start of the name, so Shutter_0
    // counts and a name with the word further in does not.
    if (child->gameObject().name().rfind("Shutter", 0) == 0) _shutter.push_back(child);
  }
}

void Obstacle::awake() { findParts(); }

void Obstacle::onEnable() {
  findParts();
  // Both ends of the path are kept in world space, so an obstacle enabled again after moving
  // starts its path from where it then stands.
  _originPosition = transform().position();
  if (_target != nullptr) _targetPosition = _target->position();
  _maxShutterCount = static_cast<int>(_shutter.size());
}

// The Body's rotation is kept apart from the root's, which WAKEUP_DOWN and ROTATE drive. The root
// stands in only when there is no Body.
Vector3 Obstacle::obstacleRotation() const {
  return _body != nullptr ? _body->localEulerAngles() : transform().localEulerAngles();
}

void Obstacle::setObstacleRotation(const Vector3& degrees) {
  (_body != nullptr ? *_body : transform()).setLocalEulerAngles(degrees);
}

Vector3 Obstacle::obstacleScale() const { return _body != nullptr ? _body->localScale() : transform().localScale(); }

void Obstacle::setObstacleScale(const Vector3& scale) { (_body != nullptr ? *_body : transform()).setLocalScale(scale); }

Vector3 Obstacle::getTargetPosition() const { return _target != nullptr ? _target->position() : Vector3(0.0f); }

void Obstacle::setTargetPosition(const Vector3& position) {
  if (_target == nullptr) return;
  _target->setPosition(position);
  _targetPosition = position;
}

void Obstacle::setOriginPosition(const Vector3& /*origin*/) { _originPosition = transform().position(); }

std::optional<Vector3> Obstacle::pushVelocityFor(const GameObject& other) const {
  if (other.name() != PLAYER_BALL_NAME) return std::nullopt;
  // The action plays no part here, so on a moving ramp the same number is both the phase length
  // and the push strength.
  return transform().forward() * _extraValue;
}

Vector3 Obstacle::pushPoint() const { return transform().position(); }

// A timed action asks advancePhase whether it may move, poses its parts from phaseFraction, and
// calls endPhase once that fraction is 1. ROTATE has no phases and leaves the clock alone.
void Obstacle::fixedUpdate() {
  const float dt = Time::deltaTime();
  switch (_action) {
    case ObstacleActionType::NONE:
      break;
    case ObstacleActionType::MOVE:
      if (advancePhase(dt)) stepMove();
      // Target is a child of the obstacle and is carried along by it, so the marker is put back at
      // its stored world position, during pauses too.
      if (_target != nullptr && _target->gameObject().activeSelf()) _target->setPosition(_targetPosition);
      break;
    case ObstacleActionType::WAKEUP_DOWN:
      if (advancePhase(dt)) stepWakeUpDown();
      break;
    case ObstacleActionType::ROTATE:
      stepRotate(dt);
      break;
    case ObstacleActionType::SHUTTER:
      if (advancePhase(dt)) stepShutter();
      break;
    case ObstacleActionType::SHUTTER2:
      if (advancePhase(dt)) stepShutter2();
      break;
  }
}

bool Obstacle::advancePhase(float dt) {
  // One clock times both motion and pause, with _isStop telling which. After a phase ends, a 1 s
  // pause at 0.02 s steps lasts until the 50th step, which already poses the next phase at
  // fraction 0.
  _time += dt;
  if (_isStop) {
    if (_time + STEP_ROUNDING < _stopTime) return false;
    // The pause is over: the motion starts again from 0 in this same step.
    _time = 0.0f;
    _isStop = false;
  }
  return true;
}

void Obstacle::endPhase() {
  _isStop = true;
  _time = 0.0f;
}

float Obstacle::phaseFraction() const {
  // A phase of no length is over as soon as it starts (rather than dividing by zero).
  if (_extraValue <= 0.0f || _time + STEP_ROUNDING >= _extraValue) return 1.0f;
  return std::clamp(_time / _extraValue, 0.0f, 1.0f);
}

void Obstacle::stepMove() {
  const float t = phaseFraction();
  // With the origin at x = 0, the target at x = 1.5 and a 2 s phase, 0.5 s gives t = 0.25: x is
  // 0.375 going out and 1.125 coming back.
  const Vector3 position = _pingPong ? _targetPosition + (_originPosition - _targetPosition) * t
                                     : _originPosition + (_targetPosition - _originPosition) * t;
  transform().setPosition(position);
  if (t >= 1.0f) {
    endPhase();
    _pingPong = !_pingPong;
  }
}

void Obstacle::stepWakeUpDown() {
  const float t = phaseFraction();
  if (!_pingPong) {
    _axis.x = t * WAKEUP_DOWN_ANGLE;
    // The angle runs from 0 down to -90 and gets there only when t is 1, so this comparison is the
    // end-of-phase test. Halfway, at -45, it is false.
    if (_axis.x <= WAKEUP_DOWN_ANGLE) {
      _axis.x = WAKEUP_DOWN_ANGLE;
      _pingPong = true;
      endPhase();
    }
  } else {
    _axis.x = (1.0f - t) * WAKEUP_DOWN_ANGLE;
    if (_axis.x >= 0.0f) {
      _axis.x = 0.0f;
      _pingPong = false;
      endPhase();
    }
  }
  // The whole of _axis is applied as a world rotation, so its y and z count as well as the x
  // worked out above.
  transform().setRotation(math::fromEuler(_axis));
}

void Obstacle::stepRotate(float dt) {
  if (_extraValue <= 0.0f) return;  // no turn time: the spinner stands
  // Only this step's share of the turn: 4 s per turn at 0.02 s steps gives 1.8 degrees, which the
  // next line adds to the current local rotation.
  _axis.y = 360.0f / _extraValue * dt;
  transform().setLocalRotation(transform().localRotation() * math::fromEuler(_axis));
}

void Obstacle::stepShutter() {
  const float f = phaseFraction();
  // This action never changes _shutterCount, so the same panel goes up and down; the range test
  // covers an obstacle with no shutters.
  if (_shutterCount >= 0 && _shutterCount < static_cast<int>(_shutter.size())) {
    _shutter[static_cast<std::size_t>(_shutterCount)]->setLocalScale(_pingPong ? Vector3(1.0f, f, 1.0f)
                                                                               : Vector3(1.0f, 1.0f - f, 1.0f));
  }
  if (f >= 1.0f) {
    endPhase();
    _pingPong = !_pingPong;
  }
}

void Obstacle::stepShutter2() {
  const float f = phaseFraction();
  const int count = static_cast<int>(_shutter.size());
  if (count > 0) {
    const int current = std::clamp(_shutterCount, 0, count - 1);
    // The panel before the current one, wrapping round: with three panels, panel 0 is paired with
    // panel 2. The panel that has just rolled up is therefore the one that comes down in the next
    // phase.
    const int previous = current == 0 ? count - 1 : current - 1;
    _shutter[static_cast<std::size_t>(current)]->setLocalScale(Vector3(1.0f, 1.0f - f, 1.0f));
    _shutter[static_cast<std::size_t>(previous)]->setLocalScale(Vector3(1.0f, f, 1.0f));
  }
  if (f >= 1.0f) {
    endPhase();
    // Three shutters give 0, 1, 2, 0 and so on. The test for zero avoids a remainder by zero when
    // there are none.
    _shutterCount = _maxShutterCount > 0 ? (_shutterCount + 1) % _maxShutterCount : 0;
  }
}
