// The space a camera (or the shadow map's light box) sees, as six planes, for skipping
// objects that would not show: every object the software rasterizer is given costs
// vertex work and setup whether it lands on screen or not.
#pragma once

#include <array>

#include "platform/core/math.h"

/// A ball round a mesh in its own coordinates.
struct BoundingSphere {
  Vector3 centre{0.0f};
  float radius = 0.0f;

  /// The sphere round the box from `low` to `high`.
  static BoundingSphere ofBox(const Vector3& low, const Vector3& high);
  /// This sphere carried by `model` (scale taken as its largest axis).
  BoundingSphere transformed(const Matrix4& model) const;
};

class Frustum {
 public:
  /// The frustum of a view-projection matrix (clip space -w..w on every axis).
  static Frustum fromViewProjection(const Matrix4& viewProjection);

  /// False only when the sphere lies wholly outside one of the planes.
  bool intersects(const BoundingSphere& sphere) const;

 private:
  /// Each plane as (normal, distance), normal pointing inward, normalized.
  std::array<glm::vec4, 6> _planes{};
};
