// The ten ball designs of the shop (ball types 0..9): one shared sphere, a painted
// texture and a finish per type. Stronger balls look richer: the house ball is plain
// marbled plastic, the last ones are metal, a galaxy and glowing lava.
#pragma once

#include <memory>
#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace BallArt {

constexpr int COUNT = 10;

/// The ball's sphere, 1.0 across, centred on its origin.
std::shared_ptr<const Mesh> mesh();
/// The same ball with fewer facets, for its shadow and its image in the lane.
std::shared_ptr<const Mesh> standInMesh();
/// The finish of ball type `type` (clamped into 0..9). Shared: do not change it.
std::shared_ptr<Material> material(int type);
/// The see-through look of the ghost ball item for ball type `type`.
std::shared_ptr<Material> ghostMaterial(int type);
/// A short name of the design, for logs and the preview.
std::string designName(int type);

}  // namespace BallArt
