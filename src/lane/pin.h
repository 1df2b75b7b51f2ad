// One pin of a rack: its knock-on links to the pins behind it, what it remembers of its
// first contact in a throw (its velocity then, and how long after the ball reached the
// rack), its sounds, its bonus look, and the push that re-enacts a versus peer's throw.
#pragma once

#include <array>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "profile/game_manager.h"

class AudioSource;
class RigidBody;

/// Clip names the pins play (content registers them with AudioClips).
namespace PinSounds {
constexpr const char* PIN = "pin_hit";       ///< pin on pin
constexpr const char* GROUND = "pin_fall";   ///< a knocked pin landing on the deck
}  // namespace PinSounds

class Pin : public Component {
 public:
  /// The push of a re-enacted peer throw (force units, for one fixed step).
  static constexpr float EXPLOSIVE_FORCE_REPLAY = 1000.0f;
  static constexpr float REPLAY_PUSH_RADIUS = 20.0f;
  /// The re-enactment's spin is given as (±90, 0, 90) rad/s; bodies spin no faster than
  /// this (rad/s), so it becomes a brisk topple rather than a blur.
  static constexpr float MAX_PUSH_SPIN = 7.0f;
  static constexpr float PIN_SOUND_VOLUME = 0.2f;

  /// The two pins directly behind this one (either may be null).
  std::array<Pin*, 2> _child{nullptr, nullptr};
  /// The pin's velocity at its first contact since its last reset; zero while untouched.
  Vector3 forceVector{0.0f, 0.0f, 0.0f};
  std::shared_ptr<const AudioClip> _soundPin;
  std::shared_ptr<const AudioClip> _soundGround;

  /// Re-stands the pin at a local position, upright and at rest, turned about its own
  /// upright axis by `turnDegrees` (a pin has no front: the pinsetter sets it any way round).
  void reset(const Vector3& position, float turnDegrees = 0.0f);
  /// Starts timing the first contact from now.
  void resetDelayTime();
  void changedSound(bool isSound);
  /// The renderer draws a bonus pin with the bonus material.
  void setBonusPin(bool isBonus);
  bool isBonusPin() const { return _isBonusPin; }
  /// Seconds from the ball reaching the rack to this pin's first contact; 0: none yet.
  float delayTime() const { return _delayTime; }
  /// The pin's result for the versus peer: its first-contact time, and whether it is
  /// still shown (a pin cleared away is down).
  GameManager::PIN_INFO getPinInfo() const;
  /// Freezes the pin (`isKinematic`) or, after `delayTime` × 0.8 s, pushes it over away
  /// from `ballPosition`.
  void applyForce(float delayTime, bool isKinematic, const Vector3& ballPosition);
  /// Knock-on value for the computer bowler: 1 + for each shown child (1.5 + its
  /// getChildValue()).
  float getValue() const;
  /// Sum over shown children of (1 + their getChildValue()).
  int getChildValue() const;

  RigidBody* body() const { return _body; }

  void awake() override;
  void onEnable() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  Routine push(float delayTime, Vector3 ballPosition);

  RigidBody* _body = nullptr;
  AudioSource* _audio = nullptr;
  bool _isGroundSoundAble = true;
  bool _isBonusPin = false;
  bool _isSound = true;
  float _checkStartTime = 0.0f;
  float _delayTime = 0.0f;
};
