// The turned shape of a pin: its profile (radius by height, from the regulation pin's
// measures scaled to the lane) and the round parts its collider is made of. The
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

/// Adds the pin's collider (base at the object's origin) to `pin`: a flat round foot,
/// and the belly and the neck with the head, each the smooth hull of a few spheres that
/// follow the profile. Round in every cross-section, so a pin is launched along the line
/// of centres whichever way round it stands.
void addColliders(GameObject& pin);

}  // namespace PinShape
