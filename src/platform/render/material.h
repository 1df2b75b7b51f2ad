// How a surface looks: colour (with alpha), an optional texture and the few lighting
// knobs the alley needs. Objects that share one Material (and one Mesh) are drawn
// together in a single instanced call, so share them wherever the look is the same.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/texture.h"

struct Material {
  glm::vec4 color{1, 1, 1, 1};  ///< alpha below 1 draws the surface see-through
  std::shared_ptr<const Texture> texture;
  Vector2 uvScale{1, 1};        ///< texture repeats per unit of the mesh's coordinates
  float specular = 0.25f;       ///< strength of the key light's highlight
  float shininess = 32.0f;      ///< highlight tightness (Blinn-Phong exponent)
  /// Glancing-angle brightening toward the sky colour: cheap polish on balls and pins.
  float rim = 0.0f;
  /// 0..1: how much of the mirrored scene shows in this surface (the oiled lane).
  float reflectivity = 0.0f;
  glm::vec3 emission{0, 0, 0};  ///< light of its own (neon strips, lamps), not shadowed
  bool unlit = false;           ///< colour as it stands (sky, backdrops)
  bool receiveShadows = true;
  /// Closed bodies (pins): their far side is never seen, so the renderer skips it. The
  /// mesh's outside must wind clockwise seen from outside, as the turned
  /// bodies of the art do.
  bool cullBackFaces = false;
  /// Drawn after opaque objects, back to front: see-through when alpha is below 1.
  bool transparent() const { return color.a < 0.999f; }
};
