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

/// The parts stage obstacles are built of, drawn to their exact collider sizes.
enum class PartShape { BOX, CYLINDER, WEDGE };
/// How a part is painted: plainly, with hazard stripes (ramps), in bands (pillars), as a
/// glowing chevron pad (speed pads) or in slats (shutter panels).
enum class PartStyle { PLAIN, HAZARD, BANDS, CHEVRONS, SLATS };

/// A part of `size` (full width, height, length; centred on its origin, a wedge rising
/// toward +z), coloured `colour`; shared between parts that look alike, so a ladder's
/// rungs or a spinner's arms are one instanced draw.
std::shared_ptr<const Mesh> partMesh(PartShape shape, PartStyle style, const Vector3& size, const glm::vec3& colour);
/// The material of a part of `style`.
std::shared_ptr<Material> partMaterial(PartStyle style);

/// Puts the look of type `type` on an obstacle's body (and on `shutters` parts).
void dress(GameObject& body, int type);
void dressShutter(GameObject& shutterPart);

}  // namespace ObstacleArt
