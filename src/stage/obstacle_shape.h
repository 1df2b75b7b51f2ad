// The geometry of one obstacle part as scene content: a box, cylinder or wedge of a
// named size, its colour, and what it is to the physics (solid, a trigger volume, or
// only drawn). The renderer draws it; the physics world builds its collider from it.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class ObstacleShape : public Component {
 public:
  enum class Shape {
    BOX,       ///< size = full width (x), height (y), length (z), centred on the object
    CYLINDER,  ///< size.x = diameter, size.y = height (upright, centred), size.z = diameter
    WEDGE,     ///< ramp: full size like BOX, rising from height 0 at -z to size.y at +z
  };
  enum class Role {
    SOLID,    ///< a kinematic collider the ball bounces off
    TRIGGER,  ///< a trigger volume (detects, never pushes)
    MODEL,    ///< drawn only
  };

  ObstacleShape(Shape shape, Vector3 size, Role role, Vector3 colour, bool isPushVolume = false)
      : shape(shape), size(size), role(role), colour(colour), isPushVolume(isPushVolume) {}

  Shape shape;
  Vector3 size;
  Role role;
  /// Linear RGB, 0..1.
  Vector3 colour;
  /// A trigger whose stay pushes the player's ball along the obstacle's forward axis.
  bool isPushVolume;
};
