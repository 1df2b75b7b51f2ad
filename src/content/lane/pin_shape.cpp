#include "content/lane/pin_shape.h"

#include <cmath>
#include <numbers>

#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace PinShape {

namespace {

// The regulation pin, 15 in tall and 4.766 in across at the belly: height and diameter
// in inches at the stations where its shape is specified.
constexpr Ring kInches[] = {
    {0.0f, 2.031f},  {0.75f, 2.828f}, {2.25f, 3.906f},  {3.375f, 4.510f}, {4.5f, 4.766f},
    {5.875f, 4.480f}, {7.25f, 3.629f}, {8.625f, 2.577f}, {9.375f, 1.797f}, {10.875f, 2.141f},
    {11.75f, 2.480f}, {12.5f, 2.547f}, {13.5f, 2.3f},    {14.5f, 1.5f},    {15.0f, 0.4f},
};

}  // namespace

const std::vector<Ring>& profile() {
  static const std::vector<Ring> rings = [] {
    std::vector<Ring> out;
    const float heightScale = LaneDimensions::PIN_HEIGHT / 15.0f;
    const float radiusScale = LaneDimensions::PIN_MAX_DIAMETER / 4.766f * 0.5f;
    for (const Ring& r : kInches) out.push_back(Ring{r.height * heightScale, r.radius * radiusScale});
    return out;
  }();
  return rings;
}

void addColliders(GameObject& pin) {
  // Heights and radii in scene units, read off the profile above (1.75 tall, 0.2775 at
  // the belly). The foot stands flat on the deck as wide as the pin is at 0.1 up.
  const float footRadius = 0.15f;
  const float footHeight = 0.12f;
  pin.addComponent<CylinderCollider>(footRadius, footHeight, Vector3(0.0f, footHeight * 0.5f, 0.0f))
      .setMaterial(LanePhysics::PIN_MATERIAL);
  // The belly: from the widening above the foot through the widest ring to the shoulder.
  pin.addComponent<SphereHullCollider>(std::vector<HullSphere>{{Vector3(0.0f, 0.30f, 0.0f), 0.230f},
                                                               {Vector3(0.0f, 0.525f, 0.0f), 0.2775f},
                                                               {Vector3(0.0f, 0.80f, 0.0f), 0.215f},
                                                               {Vector3(0.0f, 0.96f, 0.0f), 0.150f}})
      .setMaterial(LanePhysics::PIN_MATERIAL);
  // The neck and the head up to the crown.
  pin.addComponent<SphereHullCollider>(std::vector<HullSphere>{{Vector3(0.0f, 1.10f, 0.0f), 0.105f},
                                                               {Vector3(0.0f, 1.46f, 0.0f), 0.148f},
                                                               {Vector3(0.0f, 1.63f, 0.0f), 0.120f}})
      .setMaterial(LanePhysics::PIN_MATERIAL);
}

}  // namespace PinShape
