#include "lane/pin_control.h"

#include <cstdint>

#include "content/lane/lane_physics.h"
#include "lane/pin.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"

void PinControl::start() { recordDefaults(); }

void PinControl::recordDefaults() {
  if (_defaultPosition.size() == _pins.size()) return;
  _defaultPosition.clear();
  for (Pin* pin : _pins) _defaultPosition.push_back(pin->transform().localPosition());
}

int PinControl::bitOf(int index) const {
  const auto shift = static_cast<unsigned>(_firstPinNumber + index - 1) & 31u;
  return static_cast<int>(static_cast<std::uint32_t>(1u) << shift);
}

bool PinControl::isRemoteThrow() const {
  const int player = currentPlayer ? currentPlayer() : ConstantData::PLAYER_1;
  return player == ConstantData::PLAYER_MULTI && !GameManager::Instance().isComputer;
}

int PinControl::infoIndex(int index) const {
  const int number = _firstPinNumber + index;
  return number >= 1 && number <= 10 ? number - 1 : -1;
}

bool PinControl::isClearPin(int index) const {
  const Pin& pin = *_pins[static_cast<std::size_t>(index)];
  if (!pin.gameObject().activeSelf()) return true;
  const Vector3 euler = pin.transform().localEulerAngles();  // each in [0, 360)
  // A pin set to exactly 45 degrees reads back a hair over it from its quaternion: that
  // round-off is not a tilt.
  constexpr float slack = 1e-3f;
  auto tilted = [](float degrees) {
    return degrees > PIN_CLEAR_ROTATE + slack && degrees < 360.0f - PIN_CLEAR_ROTATE - slack;
  };
  if (tilted(euler.x) || tilted(euler.z)) return true;
  const Vector3 home = static_cast<std::size_t>(index) < _defaultPosition.size()
                           ? _defaultPosition[static_cast<std::size_t>(index)]
                           : pin.transform().localPosition();
  const Vector3 offset = pin.transform().localPosition() - home;
  constexpr float distanceSlack = 1e-5f;  // float round-off of a spot away from the origin
  const float limit = PIN_CLEAR_DISTANCE + distanceSlack;
  return offset.x * offset.x + offset.z * offset.z > limit * limit;
}

bool PinControl::isClearAllPins() const {
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    if (!isClearPin(static_cast<int>(i))) return false;
  }
  return true;
}

int PinControl::getPinBitmask() const {
  int bits = 0;
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    if (!isClearPin(static_cast<int>(i))) bits |= bitOf(static_cast<int>(i));
  }
  return bits;
}

int PinControl::organizationPin(int& clearCount) {
  recordDefaults();
  clearCount = 0;
  int result = 0;
  const bool remote = isRemoteThrow();
  const auto& received = GameManager::Instance()._receivePinInfo;
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    const int index = static_cast<int>(i);
    // The peer's own verdict decides its throw, so both devices count the same pins.
    const int info = remote ? infoIndex(index) : -1;
    const bool stands = info >= 0 ? received[static_cast<std::size_t>(info)]._isKinematic : !isClearPin(index);
    if (stands) {
      _pins[i]->reset(_defaultPosition[i]);
      result |= bitOf(index);
    } else {
      // Every pin down counts, also one hidden by an earlier ball: the match subtracts
      // the pins that were already down before this ball.
      if (_pins[i]->gameObject().activeSelf()) hidePin(index);
      ++clearCount;
    }
  }
  return result;
}

void PinControl::resetPin() {
  recordDefaults();
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    _pins[i]->gameObject().setActive(true);
    const float dx = _setter.range(-PIN_SET_TOLERANCE, PIN_SET_TOLERANCE);
    const float dz = _setter.range(-PIN_SET_TOLERANCE, PIN_SET_TOLERANCE);
    // The turn matters: the pin's faceted collision shape throws a glancing pin along
    // one facet's normal, so a rack always set the same way round answers the same way.
    const float turn = _setter.range(0.0f, 360.0f);
    _pins[i]->reset(_defaultPosition[i] + Vector3(dx, 0.0f, dz), turn);
  }
}

void PinControl::setStandingPins(int bitmask) {
  recordDefaults();
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    if ((bitmask & bitOf(static_cast<int>(i))) == 0) {
      hidePin(static_cast<int>(i));
      continue;
    }
    // Exactly on the spot, as the pinsetter re-stands the pins a ball left: the leave
    // practised is the leave named, every time.
    _pins[i]->gameObject().setActive(true);
    _pins[i]->reset(_defaultPosition[i]);
  }
}

void PinControl::hidePin(int index) { _pins[static_cast<std::size_t>(index)]->gameObject().setActive(false); }

void PinControl::setScale(float scale) {
  for (Pin* pin : _pins) pin->transform().setLocalScale(Vector3(scale));
}

void PinControl::setBonusPin(int bitmask) {
  for (std::size_t i = 0; i < _pins.size(); ++i) _pins[i]->setBonusPin((bitmask & bitOf(static_cast<int>(i))) != 0);
}

void PinControl::setPinInfo() {
  auto& sent = GameManager::Instance()._sendPinInfo;
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    const int info = infoIndex(static_cast<int>(i));
    if (info >= 0) sent[static_cast<std::size_t>(info)] = _pins[i]->getPinInfo();
  }
}

void PinControl::changedSound(bool isSound) {
  for (Pin* pin : _pins) pin->changedSound(isSound);
}

void PinControl::getPinBitmaskForTempsave(std::span<int> bitmask) const {
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    if (!_pins[i]->gameObject().activeSelf()) continue;
    const int n = _firstPinNumber + static_cast<int>(i) - 1;
    const auto slot = static_cast<std::size_t>(n / TEMPSAVE_PINS_PER_INT);
    if (n >= 0 && slot < bitmask.size()) bitmask[slot] |= 1 << (n % TEMPSAVE_PINS_PER_INT);
  }
}

void PinControl::setPinBitmaskForTempsave(std::span<const int> bitmask) {
  for (std::size_t i = 0; i < _pins.size(); ++i) {
    const int n = _firstPinNumber + static_cast<int>(i) - 1;
    const auto slot = static_cast<std::size_t>(n / TEMPSAVE_PINS_PER_INT);
    if (n < 0 || slot >= bitmask.size()) continue;  // no word for it: leave the pin alone
    if ((bitmask[slot] & (1 << (n % TEMPSAVE_PINS_PER_INT))) == 0) hidePin(static_cast<int>(i));
  }
}

void PinControl::onTriggerEnter(Collider& other) {
  const int layer = other.gameObject().layer();
  // Any ball about to reach the pins (the twin and the extra balls too) is simulated on
  // fine substeps from here.
  if (PhysicsWorld* world = PhysicsWorld::current()) {
    world->setSubStep(ballSubstep);
    world->setSolverIterations(LanePhysics::PIN_SOLVER_ITERATIONS);
  }
  if (layer != Layers::BALL && layer != Layers::GHOST_BALL) return;
  const int player = currentPlayer ? currentPlayer() : ConstantData::PLAYER_1;
  if (isRemoteThrow()) {
    const auto& received = GameManager::Instance()._receivePinInfo;
    const Vector3 ballPosition = other.transform().position();
    for (std::size_t i = 0; i < _pins.size(); ++i) {
      Pin& pin = *_pins[i];
      const int info = infoIndex(static_cast<int>(i));
      if (info < 0 || !pin.gameObject().activeSelf() || pin.body() == nullptr || pin.body()->isKinematic()) continue;
      const GameManager::PIN_INFO& result = received[static_cast<std::size_t>(info)];
      pin.applyForce(result._delayTime, result._isKinematic, ballPosition);
    }
  } else if (player == ConstantData::PLAYER_1) {
    for (Pin* pin : _pins) pin->resetDelayTime();
  }
}
