// The second camera of versus play: switched in while the opponent's throw is re-enacted,
// it turns to follow the ball down the lane and narrows its view from its own angle to 7
// degrees by z 60.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Camera;

class SubCameraController : public Component {
 public:
  /// Field of view the view narrows to, degrees, and the distance down the lane at which
  /// it gets there.
  static constexpr float NARROW_FOV = 7.0f;
  static constexpr float TRACK_LENGTH = 60.0f;

  Camera* _camera = nullptr;
  /// What it watches (the ball).
  Transform* _target = nullptr;
  /// Whether the sub cameras track their targets now (one switch for all of them).
  static bool _lookAt;
  Vector3 _originRotate{0, 0, 0};
  float _originFov = 60.0f;

  static void setLookAt(bool isLookAt) { _lookAt = isLookAt; }
  /// Stops tracking and puts the camera back to its first angle and field of view.
  void reset();

  /// Records the starting angle and field of view.
  void awake() override;
  void update() override;

  /// 0 below 0, 1 above 1, else (2 - q) q: fast at first, gentle at the end.
  static float easeOut(float q);
  /// The height the camera looks at with its target at `z`.
  static float lookHeight(float z);
};
