// What one frame draws, gathered from the scene: visible mesh renderers grouped into
// batches that share a mesh and a material (one instanced draw each), the see-through
// ones apart and sorted back to front, the key light and the drawing camera.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/frustum.h"

class Camera;
class Light;
class Mesh;
class MeshRenderer;
class Scene;
struct Material;

struct RenderBatch {
  const Mesh* mesh = nullptr;
  std::shared_ptr<const Mesh> meshRef;  ///< keeps the mesh alive while the frame draws
  const Material* material = nullptr;
  std::vector<Matrix4> models;          ///< one world matrix per instance
  bool castShadows = false;             ///< any instance casts
  bool reflected = false;               ///< any instance mirrors in the lane
  /// Drawn instead of `mesh` in the shadow map and the mirror (null: `mesh`).
  std::shared_ptr<const Mesh> standIn;
  /// The box of `mesh` in its own coordinates and the ball round it (the stand-in has the
  /// same shape, so it shares them).
  Vector3 boundsMin{0.0f}, boundsMax{0.0f};
  BoundingSphere sphere;
};

struct RenderList {
  Camera* camera = nullptr;
  Light* light = nullptr;
  std::vector<RenderBatch> opaque;
  std::vector<RenderBatch> transparent;  ///< one instance each, farthest first
  std::vector<RenderBatch> reflective;   ///< opaque surfaces with reflectivity (drawn first)

  /// Gathers `scene` and the objects kept across scenes.
  static RenderList gather(Scene& scene, Scene* persistent);
  /// Instances in all batches.
  std::size_t instanceCount() const;
};
