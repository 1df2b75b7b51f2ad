/*
 * Follows a pin through a throw: contacts fill in the first-contact velocity and time,
 * getPinInfo() packs the result, and applyForce() replays one on this pin. The two records are
 * cleared separately, the velocity by reset() or enabling and the time by resetDelayTime(), which
 * also sets the zero that contact times count from. The knock-on values are worked out on demand
 * by walking the child links.
 */
#include "lane/pin.h"

#include <cmath>

#include "content/lane/lane_physics.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

void Pin::awake() {
  _body = gameObject().getComponent<RigidBody>();
  _audio = gameObject().getComponent<AudioSource>();
  if (!_soundPin) _soundPin = AudioClips::get(PinSounds::PIN);
  if (!_soundGround) _soundGround = AudioClips::get(PinSounds::GROUND);
}

// Enabling is what re-arms the landing sound; reset() leaves it as it is.
void Pin::onEnable() {
  _isGroundSoundAble = true;
  forceVector = Vector3(0.0f);
  if (_audio != nullptr) _audio->mute = !_isSound;
}

void Pin::reset(const Vector3& position, float turnDegrees) {
  forceVector = Vector3(0.0f);
  if (_body != nullptr) _body->setKinematic(true);
  transform().setLocalPosition(position);
  transform().setLocalRotation(math::fromEuler(Vector3(0.0f, turnDegrees, 0.0f)));
  if (_body != nullptr) _body->setKinematic(false);  // dynamic again, at rest where it stands
}

void Pin::resetDelayTime() {
  _checkStartTime = static_cast<float>(Time::timeSinceLevelLoad());
  _delayTime = 0.0f;
}

void Pin::changedSound(bool isSound) {
  _isSound = isSound;
  if (_audio != nullptr) _audio->mute = !isSound;
}

void Pin::setBonusPin(bool isBonus) { _isBonusPin = isBonus; }

GameManager::PIN_INFO Pin::getPinInfo() const {
  GameManager::PIN_INFO info;
  // The `_isKinematic` field carries whether the pin is shown, not the state of its body.
  info._delayTime = _delayTime;
  info._isKinematic = gameObject().activeSelf();
  return info;
}

void Pin::applyForce(float delayTime, bool isKinematic, const Vector3& ballPosition) {
  if (_body != nullptr) _body->setKinematic(isKinematic);
  if (!isKinematic) startRoutine(push(delayTime, ballPosition));
}

Routine Pin::push(float delayTime, Vector3 ballPosition) {
  co_await WaitForSeconds{delayTime * 0.8f};
  // The pin may have been frozen during the wait, for instance by landing in the pit, and then it
  // gets no push.
  if (_body == nullptr || _body->isKinematic()) co_return;
  const float d = transform().position().x - ballPosition.x;
  const float side = d > 0.5f ? 90.0f : (d < -0.5f ? -90.0f : 0.0f);
  Vector3 spin(side, 0.0f, 90.0f);
  const float rate = glm::length(spin);
  // Scaling keeps the axis: (90, 0, 90) is about 127 long and becomes about (4.95, 0, 4.95).
  if (rate > MAX_PUSH_SPIN) spin *= MAX_PUSH_SPIN / rate;
  _body->setAngularVelocity(spin);
  _body->addExplosionForce(EXPLOSIVE_FORCE_REPLAY, ballPosition, REPLAY_PUSH_RADIUS, 0.0f);
}

// A hidden child cuts off everything behind it, and a pin reachable through two children counts
// twice. Two shown children sharing one shown pin give 2 + 2 = 4. The links must not form a loop,
// or the recursion would not end.
int Pin::getChildValue() const {
  int value = 0;
  for (const Pin* child : _child) {
    if (child != nullptr && child->gameObject().activeSelf()) value += 1 + child->getChildValue();
  }
  return value;
}

float Pin::getValue() const {
  float value = 1.0f;
  for (const Pin* child : _child) {
    if (child != nullptr && child->gameObject().activeSelf()) {
      value += 1.5f + static_cast<float>(child->getChildValue());
    }
  }
  return value;
}

void Pin::onCollisionEnter(const Collision& collision) {
  const int layer = collision.gameObject->layer();
  if (layer == Layers::GROUND) {
    // Only a pin that has been hit sounds as it lands, and only the first time.
    const bool hit = glm::dot(forceVector, forceVector) >= 1e-10f;
    if (hit && _isGroundSoundAble) {
      _isGroundSoundAble = false;
      if (_soundGround && _audio != nullptr) _audio->playOneShot(_soundGround, 1.0f);
    }
    // A pin in the pit is down whatever it does next: it stops there, so the pile costs
    // the physics nothing while the pins on the deck settle.
    if (collision.gameObject->compareTag(LanePhysics::PIT_TAG) && _body != nullptr && !_body->isKinematic()) {
      _body->setKinematic(true);
    }
    return;
  }
  if (layer == Layers::PIN && _soundPin && _audio != nullptr) _audio->playOneShot(_soundPin, PIN_SOUND_VOLUME);
  if (layer == Layers::BALL || layer == Layers::PIN || layer == Layers::GHOST_BALL || layer == Layers::TWIN_BALL) {
    // Zero doubles as "not hit yet", so later contacts leave a recorded velocity alone. Ground
    // contacts return above and never count as a hit.
    if (forceVector == Vector3(0.0f) && _body != nullptr) forceVector = _body->velocity();
    if (_delayTime == 0.0f) _delayTime = static_cast<float>(Time::timeSinceLevelLoad()) - _checkStartTime;
  }
}
