// The replay's shots keep what they film in the picture, in a tall phone window and a
// wide desktop one, and never look from behind the masking panel over the pins.
#include <gtest/gtest.h>

#include "content/lane/lane_dimensions.h"
#include "lane/cameras/replay_camera.h"

namespace {

using Shot = ReplayDirector::Shot;

/// Where `point` falls in the picture of a camera at `pose`: x and y in -1..1 when in view.
Vector2 onScreen(const RecordedPose& pose, const Vector3& point, float aspect) {
  const Vector3 local = glm::inverse(pose.rotation) * (point - pose.position);
  const float halfHeight = std::tan(glm::radians(ReplayCamera::FIELD_OF_VIEW * 0.5f));
  if (local.z <= 0.0f) return {99.0f, 99.0f};  // behind the camera
  return {local.x / (local.z * halfHeight * aspect), local.y / (local.z * halfHeight)};
}

bool inView(const RecordedPose& pose, const Vector3& point, float aspect) {
  const Vector2 at = onScreen(pose, point, aspect);
  return std::abs(at.x) <= 1.0f && std::abs(at.y) <= 1.0f;
}

TEST(ReplayCamera, EveryShotKeepsTheBallOrTheRackInViewInTallAndWideWindows) {
  namespace LD = LaneDimensions;
  const float front = LD::HEAD_PIN_Z;
  const float back = LD::HEAD_PIN_Z + 3.0f * LD::PIN_ROW_SPACING;
  const float side = 1.5f * LD::PIN_SPACING;  // pins 7 and 10
  const Vector3 rackCorners[] = {{-side, 0.1f, back}, {side, 0.1f, back}, {0.0f, 0.1f, front},
                                 {-side, 1.7f, back}, {side, 1.7f, back}, {0.0f, 1.7f, front}};
  for (const float aspect : {720.0f / 1280.0f, 540.0f / 960.0f, 1280.0f / 720.0f}) {
    for (const float z : {5.0f, 40.0f, 80.0f}) {
      for (const float x : {-2.0f, 0.0f, 2.0f}) {
        const Vector3 ball{x, 0.5f, z};
        const RecordedPose pose = ReplayCamera::shotPose(Shot::BEHIND_BALL, ball, 0.0f, aspect);
        EXPECT_TRUE(inView(pose, ball, aspect)) << aspect << " ball at " << x << ", " << z;
        EXPECT_LT(pose.position.z, ball.z);
      }
    }
    for (const Shot shot : {Shot::LOW_AT_PINS, Shot::SIDE}) {
      for (const float seconds : {0.0f, 1.0f, 5.0f}) {
        const RecordedPose pose = ReplayCamera::shotPose(shot, {0.0f, 0.5f, 90.0f}, seconds, aspect);
        for (const Vector3& corner : rackCorners) {
          EXPECT_TRUE(inView(pose, corner, aspect))
              << aspect << " shot " << static_cast<int>(shot) << " at " << seconds << " s, corner " << corner.x << ", "
              << corner.y << ", " << corner.z;
        }
        // Inside the lane's walls, and under the masking panel where it hangs over the deck.
        EXPECT_LT(std::abs(pose.position.x), LD::LANE_HALF_WIDTH + LD::GUTTER_WIDTH);
        if (pose.position.z > front - 3.5f) {
          EXPECT_LT(pose.position.y, 3.0f);
        }
      }
    }
  }
}

}  // namespace
