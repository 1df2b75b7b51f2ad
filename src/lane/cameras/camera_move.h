// The fly-over that opens each frame of a stage: the camera holds on the first point for
// a second, then flies along a Bézier curve through every point (positions and Euler
// angles blended alike) in three seconds, skippable, and ends with the frame notice (or,
// in two-player modes, the turn notice).
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

class CameraMove : public Component {
 public:
  /// Seconds of the flight (after the hold on the first point).
  static constexpr float TOTAL_TIME = 3.0f;
  static constexpr float HOLD_SECONDS = 1.0f;

  /// The scene points the curve goes through; 3 or more for a fly-over to run.
  std::vector<Transform*> _bezierPoint;
  /// The camera that flies.
  Transform* _moveCam = nullptr;
  /// Seconds into the flight.
  float _time = 0.0f;

  /// Shows or hides the in-game skip button (the in-game screen sets it).
  std::function<void(bool)> setSkipButton;
  /// Whether the end of the flight shows the notice; off where another part of the scene
  /// already paces the notices and this one only moves the picture.
  bool showsNotice = true;

  /// Starts the fly-over (a running one starts over).
  void camStart();
  /// Ends the flight at its next step.
  void skip() { _time = TOTAL_TIME; }
  bool isFlying() const { return _work.isRunning(); }

  Routine cameraWork();

 private:
  void placeAt(float mu);
  RoutineHandle _work;
};
