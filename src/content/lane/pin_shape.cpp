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

// The stations each convex section spans: the neck is bridged by one section so every
// piece stays convex; it fills the waist by less than a tenth of the pin's width.
constexpr int kSections[][2] = {{0, 2}, {2, 5}, {5, 9}, {9, 14}};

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
  const auto& rings = profile();
  for (const auto& section : kSections) {
    std::vector<Vector3> points;
    for (int station = section[0]; station <= section[1]; ++station) {
      const Ring& ring = rings[static_cast<std::size_t>(station)];
      for (int k = 0; k < RING_POINTS; ++k) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / RING_POINTS;
        points.emplace_back(ring.radius * std::cos(angle), ring.height, ring.radius * std::sin(angle));
      }
    }
    auto& collider = pin.addComponent<ConvexCollider>(std::move(points));
    collider.setMaterial(LanePhysics::PIN_MATERIAL);
  }
}

}  // namespace PinShape
