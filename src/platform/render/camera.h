// A camera on an object: it looks along its object's +z with +y up (a left-handed view,
// x to the right on screen). The enabled camera with the highest depth draws the scene.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Scene;

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  ///< vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 400.0f;
  /// Among enabled cameras the highest depth is the one that draws.
  int depth = 0;
  glm::vec4 backgroundColor{0.05f, 0.05f, 0.07f, 1.0f};

  /// World to camera space (camera forward is +z).
  Matrix4 viewMatrix() const;
  /// Camera space to clip space for a picture `aspect` wide per unit of height.
  Matrix4 projectionMatrix(float aspect) const;

  /// The camera that draws `scene` (and the objects kept across scenes): enabled, active,
  /// highest depth, first found on a tie; null when there is none.
  static Camera* main(Scene& scene, Scene* persistent = nullptr);
};
