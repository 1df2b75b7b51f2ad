// Plays a recorded throw back on the objects it was recorded from (or on stand-ins with
// their look), as it happened: the recorded poses, never a new simulation. A director
// films it in three shots: behind the ball down the lane, low at the pins as it hits,
// then from the side while they fall; a replay may slow down around the impact.
// The match stands still meanwhile; when the replay ends or is skipped, every object
// and the match's time are exactly as they were.
#pragma once

#include <vector>

#include "lane/replay/replay_director.h"
#include "lane/replay/throw_recording.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"

class Transform;

class ReplayPlayer : public Component {
 public:
  using Shot = ReplayDirector::Shot;
  static constexpr float SLOW_SPEED = 0.35f;
  /// Where the ball meets the front of the rack: the camera moves to the pins there.
  static constexpr float PIN_DECK_Z = 84.0f;
  /// Seconds of the low shot at the pins before the side view.
  static constexpr float LOW_SHOT_SECONDS = 1.0f;
  /// With slow motion near the impact: recorded seconds played slowly before the ball
  /// reaches PIN_DECK_Z and after it.
  static constexpr float SLOW_LEAD_SECONDS = 0.15f;
  static constexpr float SLOW_SECONDS = 1.4f;

  /// Plays `recording` on `bodies` (the same order as recorded; body 0 is the ball) at
  /// `speed` (1 normal, SLOW_SPEED slow), filmed by `director` when given. A body the
  /// recording did not have on the lane is hidden while the replay plays.
  void play(const ThrowRecording& recording, const std::vector<Transform*>& bodies, ReplayDirector* director,
            float speed = 1.0f);
  /// Ends the replay at once. Without `restoreTime` the match's time is left as it is
  /// now (a popup that opened over the replay has taken it over).
  void skip(bool restoreTime = true);
  bool playing() const { return _playing; }
  Shot shot() const { return _shot; }
  /// The poses given to the bodies in the last frame shown (the record itself on a step).
  const std::vector<RecordedPose>& shown() const { return _shown; }
  /// Seconds of the recording shown so far.
  float playhead() const { return _playhead; }
  /// Whether the recording is played at SLOW_SPEED around the impact (and at the
  /// speed given to play elsewhere).
  bool slowNearImpact = false;
  /// The speed the recording plays at around `seconds` of it.
  float speedAt(float seconds) const;

  void update() override;
  void onDisable() override { skip(); }

  /// Raised when the replay has ended or was skipped, after everything is put back.
  Delegate<> finished;

 private:
  void show(float seconds);
  void chooseShot(const RecordedPose& ball, float seconds);
  void finish(bool restoreTime);
  /// Seconds into the recording at which the ball first reaches PIN_DECK_Z (-1: never).
  float impactSeconds() const;

  ThrowRecording _recording;
  std::vector<Transform*> _bodies;
  std::vector<RecordedPose> _saved;
  std::vector<bool> _savedActive;
  std::vector<RecordedPose> _shown;
  ReplayDirector* _director = nullptr;
  float _savedTimeScale = 1.0f;
  float _speed = 1.0f;
  float _playhead = 0.0f;
  float _impactAt = -1.0f;
  float _pinsReachedAt = -1.0f;
  float _shotStartedAt = 0.0f;
  Shot _shot = Shot::BEHIND_BALL;
  bool _playing = false;
};
