#include "lane/replay/replay_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/transform.h"

namespace {

RecordedPose poseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

void apply(Transform& transform, const RecordedPose& pose) {
  transform.setPosition(pose.position);
  transform.setRotation(pose.rotation);
}

/// A camera at `eye` looking at `target`.
RecordedPose looking(const Vector3& eye, const Vector3& target) {
  return {eye, math::lookRotation(target - eye)};
}

}  // namespace

void ReplayPlayer::play(const ThrowRecording& recording, const std::vector<Transform*>& bodies, Transform* camera,
                        float speed) {
  if (_playing) skip();
  if (recording.frameCount() == 0 || bodies.empty() || static_cast<int>(bodies.size()) != recording.bodyCount()) return;
  _recording = recording;
  _bodies = bodies;
  _saved.clear();
  for (Transform* body : _bodies) _saved.push_back(poseOf(*body));
  _camera = camera;
  if (_camera != nullptr) _savedCamera = poseOf(*_camera);
  _savedTimeScale = Time::timeScale();
  Time::setTimeScale(0.0f);  // the match waits; the replay runs on real time
  _speed = std::clamp(speed, 0.05f, 4.0f);
  _playhead = 0.0f;
  _pinsReachedAt = -1.0f;
  _shot = Shot::BEHIND_BALL;
  _playing = true;
  show(0.0f);
}

void ReplayPlayer::update() {
  if (!_playing) return;
  _playhead += Time::unscaledDeltaTime() * _speed;
  const float last = static_cast<float>(_recording.frameCount() - 1) * ThrowRecording::FRAME_SECONDS;
  if (_playhead >= last) {
    show(last);
    finish();
    return;
  }
  show(_playhead);
}

void ReplayPlayer::show(float seconds) {
  // A time within a hair of a step shows that step's record exactly.
  const float at = seconds / ThrowRecording::FRAME_SECONDS;
  const float nearest = std::round(at);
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
    apply(*_bodies[static_cast<std::size_t>(body)], shown);
    _shown[static_cast<std::size_t>(body)] = shown;
    if (body == 0) ball = shown;
  }
  placeCamera(ball, seconds);
}

void ReplayPlayer::placeCamera(const RecordedPose& ball, float seconds) {
  if (_pinsReachedAt < 0.0f && ball.position.z >= PIN_DECK_Z) _pinsReachedAt = seconds;
  if (_pinsReachedAt < 0.0f) _shot = Shot::BEHIND_BALL;
  else if (seconds - _pinsReachedAt < LOW_SHOT_SECONDS) _shot = Shot::LOW_AT_PINS;
  else _shot = Shot::SIDE;
  if (_camera == nullptr) return;
  const Vector3 rack{0.0f, 0.8f, 100.0f};
  switch (_shot) {
    case Shot::BEHIND_BALL: {
      const Vector3 target = ball.position + Vector3(0, 0, 10);
      apply(*_camera, looking(ball.position + Vector3(0, 2.2f, -7.0f), target));
      break;
    }
    case Shot::LOW_AT_PINS: apply(*_camera, looking({2.6f, 0.7f, 91.0f}, rack)); break;
    case Shot::SIDE: apply(*_camera, looking({9.5f, 3.0f, 99.0f}, rack + Vector3(0, -0.3f, 1.5f))); break;
  }
}

void ReplayPlayer::skip() {
  if (_playing) finish();
}

void ReplayPlayer::finish() {
  _playing = false;
  for (std::size_t i = 0; i < _bodies.size() && i < _saved.size(); ++i) apply(*_bodies[i], _saved[i]);
  if (_camera != nullptr) apply(*_camera, _savedCamera);
  Time::setTimeScale(_savedTimeScale);
  finished();
}
