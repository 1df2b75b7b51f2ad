// Shows a mesh with a material at its object's transform.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> mat)
      : mesh(std::move(m)), material(std::move(mat)) {}

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;
  /// Shows mirrored in reflective surfaces (pins and balls on the polished lane).
  bool reflected = false;
  /// A lighter mesh of the same shape drawn instead in the shadow map and the lane's
  /// mirror, where only an outline or a faded image shows (null: the mesh itself).
  std::shared_ptr<const Mesh> standIn;
  /// A lighter mesh drawn instead beyond `farDistance` from the camera (null: none).
  std::shared_ptr<const Mesh> farMesh;
  float farDistance = 30.0f;
  /// Beyond `farDistance`, a lighter mesh still that stands in for the far mesh in the
  /// shadow map and the lane's mirror, where only an outline or a faded image shows
  /// (null: the far mesh itself).
  std::shared_ptr<const Mesh> farStandIn;
  /// Beyond this distance the far stand-in is drawn in the view as well (an object a few
  /// dozen pixels tall).
  float distantDistance = 1e30f;
  /// Beyond `distantDistance`, what stands in for the far stand-in in the shadow map and the
  /// mirror, where the object is a small blur or a faded image (null: the far stand-in).
  std::shared_ptr<const Mesh> distantStandIn;
};
