// Sub camera tracking.
#include "lane/cameras/sub_camera_controller.h"

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

// Turns the camera toward its target on each update and narrows its view with the target's z,
// starting from the angle and field of view that awake records and reset restores.
bool SubCameraController::_lookAt = false;

void SubCameraController::awake() {
  if (_camera == nullptr) _camera = gameObject().getComponent<Camera>();
  _originRotate = transform().localEulerAngles();
  if (_camera != nullptr) _originFov = _camera->fieldOfView;
}

void SubCameraController::reset() {
  _lookAt = false;
  transform().setLocalEulerAngles(_originRotate);
  if (_camera != nullptr) _camera->fieldOfView = _originFov;
}

float SubCameraController::easeOut(float q) {
  if (q < 0.0f) return 0.0f;
  if (q > 1.0f) return 1.0f;
  return (2.0f - q) * q;
}

float SubCameraController::lookHeight(float z) { return 0.5f + 3.5f * math::clamp(z / TRACK_LENGTH, 0.0f, 1.0f); }

void SubCameraController::update() {
  if (!_lookAt || _target == nullptr) return;
  const Vector3 p = _target->position();
  transform().lookAt(Vector3(0.0f, lookHeight(p.z), p.z));
  // From 60 degrees with the target at z 30, easeOut(0.5) is 0.75, giving 60 - 53 * 0.75 = 20.25
  // degrees.
  if (_camera != nullptr) _camera->fieldOfView = _originFov + (NARROW_FOV - _originFov) * easeOut(p.z / TRACK_LENGTH);
}
