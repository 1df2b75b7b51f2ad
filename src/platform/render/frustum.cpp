// Frustum planes from a view-projection matrix (the Gribb-Hartmann rows).
#include "platform/render/frustum.h"

#include <algorithm>

BoundingSphere BoundingSphere::ofBox(const Vector3& low, const Vector3& high) {
  // Half the diagonal reaches the corners: a box from (0, 0, 0) to (2, 4, 4) gets centre (1, 2, 2)
  // and radius 3.
  return BoundingSphere{(low + high) * 0.5f, glm::length(high - low) * 0.5f};
}

BoundingSphere BoundingSphere::transformed(const Matrix4& model) const {
  // Column lengths are the axis scales; the largest keeps a stretched mesh inside.
  const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                                glm::length(Vector3(model[2]))});
  return BoundingSphere{Vector3(model * glm::vec4(centre, 1.0f)), radius * scale};
}

Frustum Frustum::fromViewProjection(const Matrix4& m) {
  // Row i of the matrix; glm stores columns.
  auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Frustum frustum;
  // Inside means -w <= x <= w, so row 3 plus or minus row 0 is non-negative there; likewise y and
  // z.
  frustum._planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                     row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  for (glm::vec4& plane : frustum._planes) {
    const float length = glm::length(Vector3(plane));
    // Unit normals make the plane test a true distance, comparable with a radius.
    if (length > 0.0f) plane /= length;
  }
  return frustum;
}

bool Frustum::intersects(const BoundingSphere& sphere) const {
  for (const glm::vec4& plane : _planes) {
    if (glm::dot(Vector3(plane), sphere.centre) + plane.w < -sphere.radius) return false;
  }
  return true;
}
