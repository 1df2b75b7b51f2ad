/*
 * Moves a set of bodies through recorded poses and puts them back afterwards. play saves each
 * body's local pose and active flag and the time scale, stops game time and shows the first
 * moment. update then advances a playhead in recorded seconds, and show turns it into poses, a
 * choice of shot and a call to the director. Reaching the end and skipping both go through finish,
 * which restores what was saved. Body 0 must be the ball, since the impact time and the shots are
 * read from it.
 */
#include "lane/replay/replay_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace {

/// The pose relative to the parent: putting it back restores the object to the last bit.
RecordedPose localPoseOf(const Transform& transform) { return {transform.localPosition(), transform.localRotation()}; }

void applyLocal(Transform& transform, const RecordedPose& pose) {
  transform.setLocalPosition(pose.position);
  transform.setLocalRotation(pose.rotation);
}

void applyWorld(Transform& transform, const RecordedPose& pose) {
  transform.setPosition(pose.position);
  transform.setRotation(pose.rotation);
}

}  // namespace

void ReplayPlayer::play(const ThrowRecording& recording, const std::vector<Transform*>& bodies,
                        ReplayDirector* director, float speed) {
  // Ending a running replay first puts its poses and time scale back, so what is saved below is
  // the original state and not that of a replay.
  if (_playing) skip();
  if (recording.frameCount() == 0 || bodies.empty() || static_cast<int>(bodies.size()) != recording.bodyCount()) return;
  _recording = recording;
  _bodies = bodies;
  _saved.clear();
  _savedActive.clear();
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    GameObject& object = _bodies[i]->gameObject();
    _saved.push_back(localPoseOf(*_bodies[i]));
    _savedActive.push_back(object.activeSelf());
    const bool shown = _recording.shown(static_cast<int>(i));
    if (object.activeSelf() != shown) object.setActive(shown);
  }
  _director = director;
  _savedTimeScale = Time::timeScale();
  Time::setTimeScale(0.0f);  // the match waits; the replay runs on real time
  // The lower bound keeps the playhead moving; at speed zero the replay would never reach its end.
  _speed = std::clamp(speed, 0.05f, 4.0f);
  _playhead = 0.0f;
  // Reads _recording, so it has to follow the copy above.
  _impactAt = impactSeconds();
  _pinsReachedAt = -1.0f;
  _shotStartedAt = 0.0f;
  _shot = Shot::BEHIND_BALL;
  _playing = true;
  if (_director != nullptr) _director->beginReplay();
  show(0.0f);
}

float ReplayPlayer::impactSeconds() const {
  for (int frame = 0; frame < _recording.frameCount(); ++frame) {
    if (_recording.pose(frame, 0).position.z >= PIN_DECK_Z) return static_cast<float>(frame) * ThrowRecording::FRAME_SECONDS;
  }
  return -1.0f;
}

float ReplayPlayer::speedAt(float seconds) const {
  if (!slowNearImpact || _impactAt < 0.0f) return _speed;
  // With the impact at 2.0 s, the slow part runs from 1.85 s up to, but not including, 3.4 s.
  const bool nearImpact = seconds >= _impactAt - SLOW_LEAD_SECONDS && seconds < _impactAt + SLOW_SECONDS;
  // The smaller speed wins, so a replay already slower than SLOW_SPEED is not sped up at the
  // impact.
  return nearImpact ? std::min(_speed, SLOW_SPEED) : _speed;
}

void ReplayPlayer::update() {
  if (!_playing) return;
  // Unscaled time is needed because play set the time scale to zero. The speed is taken at the
  // playhead before this step.
  _playhead += Time::unscaledDeltaTime() * speedAt(_playhead);
  const float last = static_cast<float>(_recording.frameCount() - 1) * ThrowRecording::FRAME_SECONDS;
  if (_playhead >= last) {
    show(last);
    finish(true);
    return;
  }
  show(_playhead);
}

void ReplayPlayer::show(float seconds) {
  // A time within a hair of a step shows that step's record exactly.
  const float at = seconds / ThrowRecording::FRAME_SECONDS;
  const float nearest = std::round(at);
  // A value of 11.9996 becomes 12 and shows record 12 itself; without this it would be a blend of
  // records 11 and 12.
  const float snapped = std::abs(at - nearest) < 1e-3f ? nearest : at;
  const int first = std::clamp(static_cast<int>(std::floor(snapped)), 0, _recording.frameCount() - 1);
  const int second = std::min(first + 1, _recording.frameCount() - 1);
  const float t = std::clamp(snapped - static_cast<float>(first), 0.0f, 1.0f);
  RecordedPose ball;
  _shown.resize(_bodies.size());
  for (int body = 0; body < static_cast<int>(_bodies.size()); ++body) {
    const RecordedPose a = _recording.pose(first, body);
    RecordedPose shown = a;
    // Between two steps (a slow replay) the pose is blended; on a step it is the record.
    if (t > 0.0f && second != first) {
      const RecordedPose b = _recording.pose(second, body);
      shown.position = glm::mix(a.position, b.position, t);
      shown.rotation = glm::slerp(a.rotation, b.rotation, t);
    }
    applyWorld(*_bodies[static_cast<std::size_t>(body)], shown);
    _shown[static_cast<std::size_t>(body)] = shown;
    if (body == 0) ball = shown;
  }
  chooseShot(ball, seconds);
  if (_director != nullptr) _director->showShot(_shot, ball, seconds - _shotStartedAt);
}

void ReplayPlayer::chooseShot(const RecordedPose& ball, float seconds) {
  // Set once per replay, so the shots do not go back to the lane view if the ball's z later drops
  // below PIN_DECK_Z. Reached at 2.0 s, the low shot lasts until just before 3.0 s and the side
  // view follows.
  if (_pinsReachedAt < 0.0f && ball.position.z >= PIN_DECK_Z) _pinsReachedAt = seconds;
  Shot shot = Shot::SIDE;
  if (_pinsReachedAt < 0.0f) shot = Shot::BEHIND_BALL;
  else if (seconds - _pinsReachedAt < LOW_SHOT_SECONDS) shot = Shot::LOW_AT_PINS;
  // The start moves only on a cut, and show calls this before the director, so the first moment of
  // a new shot is reported as zero seconds into it.
  if (shot != _shot) _shotStartedAt = seconds;
  _shot = shot;
}

void ReplayPlayer::skip(bool restoreTime) {
  if (_playing) finish(restoreTime);
}

void ReplayPlayer::finish(bool restoreTime) {
  // Cleared before anything is put back, so a skip that arrives during the restore does nothing
  // and listeners of finished already find playing() false.
  _playing = false;
  for (std::size_t i = 0; i < _bodies.size() && i < _saved.size(); ++i) {
    applyLocal(*_bodies[i], _saved[i]);
    GameObject& object = _bodies[i]->gameObject();
    if (object.activeSelf() != _savedActive[i]) object.setActive(_savedActive[i]);
  }
  if (_director != nullptr) _director->endReplay();
  if (restoreTime) Time::setTimeScale(_savedTimeScale);
  finished();
}
