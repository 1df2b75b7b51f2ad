// Mesh merging and bounds.
#include "platform/render/mesh.h"

#include <algorithm>

void Mesh::append(const Mesh& other, const Matrix4& transform, const glm::vec4& tint) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  vertices.reserve(vertices.size() + other.vertices.size());
  for (const Vertex& v : other.vertices) {
    Vertex moved = v;
    moved.position = Vector3(transform * glm::vec4(v.position, 1.0f));
    const Vector3 n = normalMatrix * v.normal;
    const float length = glm::length(n);
    moved.normal = length > 0.0f ? n / length : Vector3(0, 1, 0);
    moved.color = v.color * tint;
    vertices.push_back(moved);
  }
  indices.reserve(indices.size() + other.indices.size());
  // A mirroring transform turns every triangle's winding round: turn it back, so that the
  // copy's faces still wind clockwise seen from the side their normals point to.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
  }
}

Vector3 Mesh::boundsMin() const {
  if (vertices.empty()) return Vector3(0.0f);
  Vector3 low = vertices.front().position;
  for (const Vertex& v : vertices) low = glm::min(low, v.position);
  return low;
}

Vector3 Mesh::boundsMax() const {
  if (vertices.empty()) return Vector3(0.0f);
  Vector3 high = vertices.front().position;
  for (const Vertex& v : vertices) high = glm::max(high, v.position);
  return high;
}
