#include "lane/replay/instant_replay.h"

#include "lane/ball_builder.h"
#include "lane/pin.h"
#include "lane/replay/replay_player.h"
#include "lane/replay/throw_recorder.h"
#include "match/match_ball.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

/// How far a pin moves from its place before the impact is heard (units).
constexpr float PIN_MOTION = 0.02f;

void playClip(const char* name, float volume) { AudioDevice::current().playOneShot(AudioClips::get(name), volume, 0.0f); }

}  // namespace

InstantReplay& InstantReplay::install(Scene& scene, Parts parts) {
  GameObject& object = scene.createObject("InstantReplay");
  // Before the recorder: a release seen in a step is recorded in that same step.
  InstantReplay& replay = object.addComponent<InstantReplay>();
  replay._recorder = &object.addComponent<ThrowRecorder>();
  replay._player = &object.addComponent<ReplayPlayer>();
  replay._player->slowNearImpact = true;
  replay._recorder->watch(parts.bodies);
  replay._cast.build(scene, parts.bodies);
  // Moved only now, because the recorder and the cast still read parts.bodies above.
  replay._parts = std::move(parts);
  replay._player->finished.add([&replay] {
    replay._cast.setOn(false);
    replay.finished();
  });
  return replay;
}

void InstantReplay::fixedUpdate() {
  if (_parts.ball == nullptr) return;
  const bool moving = _parts.ball->ballStatus() == BallStatus::MOVE;
  if (moving && !_wasMoving) {
    // A new throw: the last one's replay is no longer offered.
    _ready = false;
    if (!_parts.isLocalThrow || _parts.isLocalThrow()) _recorder->startTake();
    else _recorder->stop();
  }
  _wasMoving = moving;
}

void InstantReplay::throwCounted() {
  // Asked before stop() ends the take; a take without frames is not offered.
  _ready = _recorder->recording() && _recorder->last().frameCount() > 0;
  _recorder->stop();
}

void InstantReplay::play() {
  if (!_ready || playing()) return;
  _cast.setOn(true);
  _player->play(_recorder->last(), _cast.standIns(), _parts.director);
  if (!_player->playing()) {
    _cast.setOn(false);
    return;
  }
  _impactAt = firstPinMotion(_recorder->last());
  _impactHeard = false;
  playClip(BallSounds::THROW, 1.0f);
}

float InstantReplay::firstPinMotion(const ThrowRecording& take) const {
  for (int frame = 1; frame < take.frameCount(); ++frame) {
    for (int body = _parts.firstPin; body < take.bodyCount(); ++body) {
      if (!take.shown(body)) continue;
      // Measured from the pin's pose in frame 0, not from the frame before, so a slow drift adds
      // up until it counts.
      if (glm::length(take.pose(frame, body).position - take.pose(0, body).position) > PIN_MOTION) {
        return static_cast<float>(frame) * ThrowRecording::FRAME_SECONDS;
      }
    }
  }
  return -1.0f;
}

void InstantReplay::update() {
  // Compared with the playhead in recorded seconds, so a slowed replay delays the sounds along
  // with the picture.
  if (!playing() || _impactHeard || _impactAt < 0.0f || _player->playhead() < _impactAt) return;
  _impactHeard = true;
  playClip(BallSounds::PIN, 1.0f);
  playClip(PinSounds::PIN, 0.8f);
}

void InstantReplay::skip(bool restoreTime) { _player->skip(restoreTime); }

bool InstantReplay::playing() const { return _player->playing(); }
