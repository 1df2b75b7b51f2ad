// The scene's key light: a directional light along its object's +z, with shadows, and
// the ambient light of the room (sky colour from above, ground colour from below).
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Light : public Component {
 public:
  glm::vec3 color{1.0f, 0.96f, 0.9f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.75f;  ///< 1 is black shadow, 0 none
  glm::vec3 ambientSky{0.35f, 0.35f, 0.4f};
  glm::vec3 ambientGround{0.15f, 0.12f, 0.1f};
  /// Distance fog toward this colour (the far end of a dim alley); density 0 is none.
  glm::vec3 fogColor{0.05f, 0.05f, 0.07f};
  float fogDensity = 0.0f;
  /// The box, in world units, the shadow map covers: across the lane centre, and from just
  /// behind the camera down the lane.
  float shadowHalfWidth = 9.0f;
  float shadowHalfLength = 62.0f;

  /// The way the light travels (its object's +z).
  Vector3 direction() const;
};
