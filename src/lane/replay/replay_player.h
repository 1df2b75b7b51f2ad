// Plays a recorded throw back on the objects it was recorded from, as it happened (the
// recorded poses, never a new simulation), from cameras that follow the action: behind
// the ball down the lane, low at the pins as it hits, then from the side while they fall.
// The match stands still meanwhile; when the replay ends or is skipped, every object,
// the camera and the match's time are exactly as they were.
#pragma once

#include <vector>

#include "lane/replay/throw_recording.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"

class Transform;

class ReplayPlayer : public Component {
 public:
  enum class Shot { BEHIND_BALL, LOW_AT_PINS, SIDE };
  static constexpr float SLOW_SPEED = 0.35f;
  /// Where the ball meets the front of the rack: the camera moves to the pins there.
  static constexpr float PIN_DECK_Z = 84.0f;
  /// Seconds of the low shot at the pins before the side view.
  static constexpr float LOW_SHOT_SECONDS = 1.2f;

  /// Plays `recording` on `bodies` (the same order as recorded; body 0 is the ball) at
  /// `speed` (1 normal, SLOW_SPEED slow), moving `camera` when given.
  void play(const ThrowRecording& recording, const std::vector<Transform*>& bodies, Transform* camera, float speed = 1.0f);
  /// Ends the replay at once.
  void skip();
  bool playing() const { return _playing; }
  Shot shot() const { return _shot; }
  /// The poses given to the bodies in the last frame shown (the record itself on a step).
  const std::vector<RecordedPose>& shown() const { return _shown; }
  /// Seconds of the recording shown so far.
  float playhead() const { return _playhead; }

  void update() override;
  void onDisable() override { skip(); }

  /// Raised when the replay has ended or was skipped, after everything is put back.
  Delegate<> finished;

 private:
  void show(float seconds);
  void placeCamera(const RecordedPose& ball, float seconds);
  void finish();

  ThrowRecording _recording;
  std::vector<Transform*> _bodies;
  std::vector<RecordedPose> _saved;
  std::vector<RecordedPose> _shown;
  Transform* _camera = nullptr;
  RecordedPose _savedCamera;
  float _savedTimeScale = 1.0f;
  float _speed = 1.0f;
  float _playhead = 0.0f;
  float _pinsReachedAt = -1.0f;
  Shot _shot = Shot::BEHIND_BALL;
  bool _playing = false;
};
