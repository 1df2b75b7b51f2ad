// Skipping what the camera cannot see: a sphere is only left out when it lies wholly
// outside the view, never when part of it shows.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace {

// A camera at the origin looking down +z, 60 degrees high, square picture, 0.3 to 400.
Frustum cameraFrustum() {
  Scene scene("Frustum");
  Camera& camera = scene.createObject("Camera").addComponent<Camera>();
  return Frustum::fromViewProjection(camera.projectionMatrix(1.0f) * camera.viewMatrix());
}

TEST(Frustum, KeepsWhatShowsAndSkipsWhatLiesWhollyOutside) {
  const Frustum frustum = cameraFrustum();
  // At distance 10 the view is tan(30) * 10 = 5.77 to each side.
  struct Case {
    Vector3 centre;
    float radius;
    bool shows;
  } cases[] = {
      {{0, 0, 10}, 0.5f, true},      // straight ahead
      {{0, 0, -2}, 0.5f, false},     // behind the camera
      {{0, 0, -2}, 3.0f, true},      // behind, but reaching past the camera into the view
      {{8, 0, 10}, 0.5f, false},     // off to the right
      {{6.2f, 0, 10}, 1.0f, true},   // its centre outside, its edge inside
      {{0, -7, 10}, 0.5f, false},    // below the view
      {{0, 0, 401}, 0.5f, false},    // beyond the far plane
      {{0, 0, 400.2f}, 0.5f, true},  // just across it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frustum.intersects(BoundingSphere{c.centre, c.radius}), c.shows) << c.centre.x << " " << c.centre.y << " " << c.centre.z;
  }
}

TEST(Frustum, ASphereFollowsItsObjectsMoveTurnAndLargestScale) {
  const BoundingSphere pin = BoundingSphere::ofBox(Vector3(-0.2f, 0, -0.2f), Vector3(0.2f, 1.8f, 0.2f));
  EXPECT_NEAR(pin.centre.y, 0.9f, 1e-5f);
  Matrix4 model = glm::translate(Matrix4(1.0f), Vector3(3, 0, 50));
  model = glm::rotate(model, glm::radians(90.0f), Vector3(0, 0, 1));  // knocked over onto its side
  model = glm::scale(model, Vector3(1, 2, 1));
  const BoundingSphere moved = pin.transformed(model);
  EXPECT_NEAR(moved.centre.x, 3.0f - 1.8f, 1e-4f);
  EXPECT_NEAR(moved.centre.z, 50.0f, 1e-4f);
  EXPECT_NEAR(moved.radius, pin.radius * 2.0f, 1e-4f);
}

}  // namespace
