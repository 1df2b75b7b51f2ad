// The instant replay of a match: every local throw is recorded from its release (the
// ball's first physics step on the move) until the match has counted it, and the last
// one can be played back on stand-ins of the ball and pins, filmed by a director, at
// normal speed and slowly around the impact, while the match stands still. It is heard
// too: the release as it starts, the ball on the pins and their clatter at the impact.
#pragma once

#include <functional>
#include <vector>

#include "lane/replay/replay_cast.h"
#include "lane/replay/replay_director.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"

class MatchBall;
class ReplayPlayer;
class Scene;
class ThrowRecorder;
class Transform;

class InstantReplay : public Component {
 public:
  struct Parts {
    /// The match's ball: its release starts a recording.
    const MatchBall* ball = nullptr;
    /// What is recorded and shown: the ball's turning model first, then its twin's and
    /// the pins.
    std::vector<Transform*> bodies;
    /// Index of the first pin in `bodies` (after the ball's models).
    int firstPin = 1;
    /// Films the replay (null: nothing moves the camera).
    ReplayDirector* director = nullptr;
    /// Whether the throw now rolling is one to record (a local player's; the versus
    /// opponent's is not). Unset: every throw.
    std::function<bool()> isLocalThrow;
  };

  /// Makes the replay's object in `scene`, with its recorder, player and stand-ins.
  static InstantReplay& install(Scene& scene, Parts parts);

  /// The match has counted the throw: the recording ends and is kept for a replay.
  void throwCounted();
  /// A recorded throw is there to be played (counted, and not yet followed by another).
  bool hasReplay() const { return _ready; }
  /// Plays the last counted throw (nothing without one).
  void play();
  /// Ends a playing replay at once; see ReplayPlayer::skip for `restoreTime`.
  void skip(bool restoreTime = true);
  bool playing() const;
  ThrowRecorder& recorder() { return *_recorder; }
  ReplayPlayer& player() { return *_player; }
  ReplayCast& cast() { return _cast; }

  /// Raised when a replay has ended or was skipped, everything put back.
  Delegate<> finished;

  void fixedUpdate() override;
  void update() override;

 private:
  float firstPinMotion(const ThrowRecording& take) const;

  Parts _parts;
  ThrowRecorder* _recorder = nullptr;
  ReplayPlayer* _player = nullptr;
  ReplayCast _cast;
  bool _wasMoving = false;
  bool _ready = false;
  /// Seconds into the recording when a pin first moves (-1: none did).
  float _impactAt = -1.0f;
  bool _impactHeard = false;
};
