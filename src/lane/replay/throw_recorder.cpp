/*
 * Samples the watched bodies once per physics step into a ThrowRecording. A take needs watch
 * first, to fix the body order, then startTake; fixedUpdate appends frames until stop or the time
 * limit.
 */
#include "lane/replay/throw_recorder.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void ThrowRecorder::watch(std::vector<Transform*> bodies) {
  _bodies = std::move(bodies);
  _poses.resize(_bodies.size());
  _take = ThrowRecording(static_cast<int>(_bodies.size()));
  _recording = false;
}

void ThrowRecorder::startTake() {
  _take = ThrowRecording(static_cast<int>(_bodies.size()));
  std::vector<bool> shown;
  shown.reserve(_bodies.size());
  for (const Transform* body : _bodies) shown.push_back(body->gameObject().activeInHierarchy());
  _take.setShown(std::move(shown));
  // With no bodies seconds() would stay 0 and the time limit could not end the take.
  _recording = !_bodies.empty();
}

void ThrowRecorder::fixedUpdate() {
  if (!_recording) return;
  if (_take.seconds() >= MAX_SECONDS) {
    _recording = false;
    return;
  }
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    _poses[i].position = _bodies[i]->position();
    _poses[i].rotation = _bodies[i]->rotation();
  }
  _take.addFrame(_poses);
}
