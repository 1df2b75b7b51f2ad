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
  for (std::uint32_t index : other.indices) indices.push_back(base + index);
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
