// The turned shape of a pin: its profile (radius by height, from the regulation pin's
// measures scaled to the lane) and the convex sections its collider is made of. The
// pin's mesh is turned from the same profile, so what is drawn is what collides.
#pragma once

#include <vector>

class GameObject;

namespace PinShape {

/// One ring of the profile, in scene units at scale 1: height above the base, radius.
struct Ring {
  float height;
  float radius;
};

/// Base to crown, the widest ring at the belly (radius = half of PIN_MAX_DIAMETER).
const std::vector<Ring>& profile();

/// Points around a ring in a section's hull.
constexpr int RING_POINTS = 8;

/// Adds the pin's collider (convex sections, base at the object's origin) to `pin`.
void addColliders(GameObject& pin);

}  // namespace PinShape
