// The obstacles' looks (ObstacleType 0..16): ramps, ladders, pillars, spinners, speed pads
// and shutters. Meshes are in the obstacle body's own space (origin on the lane at the
// obstacle's foot, +z down the lane); a shutter part grows upward from its foot, so its
// (1, f, 1) scale opens and closes it.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

class GameObject;

namespace ObstacleArt {

constexpr int TYPE_COUNT = 17;

/// The body of obstacle type `type` (shared per type); null for shutters, whose body is
/// their frame and whose parts use `shutterMesh`.
std::shared_ptr<const Mesh> mesh(int type);
/// One shutter part.
std::shared_ptr<const Mesh> shutterMesh();
/// Painted plastic and metal of every obstacle (colour from the vertices).
std::shared_ptr<Material> material();
/// The glowing pads that speed the ball up.
std::shared_ptr<Material> speedMaterial();

/// Puts the look of type `type` on an obstacle's body (and on `shutters` parts).
void dress(GameObject& body, int type);
void dressShutter(GameObject& shutterPart);

}  // namespace ObstacleArt
