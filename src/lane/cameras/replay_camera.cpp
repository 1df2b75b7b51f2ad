#include "lane/cameras/replay_camera.h"

#include <algorithm>
#include <cmath>

#include "content/lane/lane_dimensions.h"
#include "platform/input/input_source.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

/// Over the left gutter, inside the kickback.
constexpr float SIDE_X = -3.7f;

/// The middle of the rack, a little above the deck.
const Vector3 RACK_CENTRE{0.0f, 0.7f, LaneDimensions::HEAD_PIN_Z + 1.5f * LaneDimensions::PIN_ROW_SPACING};

RecordedPose looking(const Vector3& eye, const Vector3& target) { return {eye, math::lookRotation(target - eye)}; }

/// How far from the rack a camera stands to keep RACK_HALF_VIEW on both sides of it.
float rackDistance(float aspect) {
  const float halfWidth = std::tan(glm::radians(ReplayCamera::FIELD_OF_VIEW * 0.5f)) * std::max(aspect, 0.3f);
  return std::clamp(ReplayCamera::RACK_HALF_VIEW / halfWidth, 6.0f, 14.0f);
}

float screenAspect() {
  const InputFrame& screen = Input::current();
  return screen.screenHeight > 0.0f ? screen.screenWidth / screen.screenHeight : 0.5625f;
}

}  // namespace

ReplayCamera& ReplayCamera::install(Scene& scene, const Camera* above) {
  GameObject& object = scene.createObject("ReplayCamera");
  ReplayCamera& director = object.addComponent<ReplayCamera>();
  director._camera = &object.addComponent<Camera>();
  director._camera->fieldOfView = FIELD_OF_VIEW;
  director._camera->setEnabled(false);
  director._above = above;
  return director;
}

RecordedPose ReplayCamera::shotPose(Shot shot, const Vector3& ball, float seconds, float aspect) {
  const float distance = rackDistance(aspect);
  switch (shot) {
    case Shot::BEHIND_BALL: {
      // Trailing the ball low, a little toward the middle of the lane, and stopping
      // short of the rack so the pins grow in the picture as the ball gets there.
      const float z = std::min(ball.z - 6.5f, RACK_CENTRE.z - distance - 4.0f);
      const Vector3 eye{std::clamp(ball.x * 0.6f, -1.5f, 1.5f), 1.6f, z};
      return looking(eye, {ball.x * 0.5f, 0.5f, std::max(ball.z + 12.0f, eye.z + 10.0f)});
    }
    case Shot::LOW_AT_PINS: {
      // Low in front of the rack on the right, easing in while the pins fly.
      const float dolly = std::min(seconds, 2.0f) * 0.4f;
      const Vector3 eye{1.6f, 0.55f, RACK_CENTRE.z - distance + dolly};
      return looking(eye, RACK_CENTRE + Vector3(-0.2f, 0.1f, 0.0f));
    }
    case Shot::SIDE: {
      // From over the left gutter, across at the pins as they fall and scatter into the
      // pit: under the masking panel, in front of the kickback; farther down the lane in
      // a narrow window. It stands still: the pins are the motion.
      const Vector3 target = RACK_CENTRE + Vector3(0.2f, -0.3f, 1.0f);
      const float across = target.x - SIDE_X;
      const float away = std::max(distance * 0.8f, across + 0.5f);
      const Vector3 eye{SIDE_X, 2.4f, target.z - std::sqrt(away * away - across * across)};
      return looking(eye, target);
    }
  }
  return looking({0, 2, -6}, RACK_CENTRE);
}

void ReplayCamera::beginReplay() {
  if (_camera == nullptr) return;
  if (_above != nullptr) {
    _camera->depth = _above->depth + 10;
    _camera->backgroundColor = _above->backgroundColor;
    _camera->farClipPlane = _above->farClipPlane;
  }
  _camera->setEnabled(true);
}

void ReplayCamera::showShot(Shot shot, const RecordedPose& ball, float secondsIntoShot) {
  const RecordedPose pose = shotPose(shot, ball.position, secondsIntoShot, screenAspect());
  transform().setPosition(pose.position);
  transform().setRotation(pose.rotation);
}

void ReplayCamera::endReplay() {
  if (_camera != nullptr) _camera->setEnabled(false);
}
