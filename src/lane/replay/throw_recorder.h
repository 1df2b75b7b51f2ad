// Records a throw while it is simulated: at every physics step the poses of the bodies it
// watches (the ball, its twin, the pins) go into a ThrowRecording. Start it when the ball
// is released and stop it when the pins have settled.
#pragma once

#include <vector>

#include "lane/replay/throw_recording.h"
#include "platform/scene/component.h"

class ThrowRecorder : public Component {
 public:
  /// Longest throw kept (seconds): a ball that never ends does not fill the memory.
  static constexpr float MAX_SECONDS = 20.0f;

  /// The bodies to record, in the order their poses are stored.
  void watch(std::vector<Transform*> bodies);
  /// Starts a new recording (the last one is dropped). Not the component's `start`:
  /// a recorder joining a scene records nothing until it is told to.
  void startTake();
  void stop() { _recording = false; }
  bool recording() const { return _recording; }
  const ThrowRecording& last() const { return _take; }
  const std::vector<Transform*>& bodies() const { return _bodies; }

  /// One physics step: its poses join the recording.
  void fixedUpdate() override;

 private:
  std::vector<Transform*> _bodies;
  std::vector<RecordedPose> _poses;
  ThrowRecording _take;
  bool _recording = false;
};
