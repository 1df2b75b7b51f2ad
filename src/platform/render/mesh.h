// Triangle meshes held on the CPU: what the procedural art builds and the renderer uploads.
// A mesh is shared (std::shared_ptr<const Mesh>) by every object that shows it, which is
// what lets the renderer draw them all in one instanced call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

struct Vertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};
  /// Multiplies the material colour (pins carry their red necks this way).
  glm::vec4 color{1, 1, 1, 1};
};

class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  ///< three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool empty() const { return indices.empty(); }

  /// Adds `other` moved by `transform` (normals follow), tinted by `tint`: static scenery
  /// is merged into a few meshes so it costs a few draw calls.
  void append(const Mesh& other, const Matrix4& transform = Matrix4(1.0f), const glm::vec4& tint = glm::vec4(1.0f));

  /// Smallest and largest corner of the vertex positions (zero for an empty mesh).
  Vector3 boundsMin() const;
  Vector3 boundsMax() const;
};
