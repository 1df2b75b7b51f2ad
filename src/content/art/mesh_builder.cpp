// Procedural shapes.
#include "content/art/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {

void quad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c, d});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Vertex vertex(const Vector3& p, const Vector3& n, const Vector2& uv, const glm::vec4& color) {
  return Vertex{p, n, uv, color};
}

}  // namespace

namespace MeshBuilder {

Mesh box(const Vector3& centre, const Vector3& size, const glm::vec4& color, unsigned faces) {
  Mesh mesh;
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  unsigned face = NEG_X_FACE;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      const bool wanted = (faces & face) != 0;
      face <<= 1;
      if (!wanted) continue;
      const Vector3 n = axes[axis] * sign;
      const Vector3 u = axes[(axis + 1) % 3];
      const Vector3 v = axes[(axis + 2) % 3];
      const Vector3 c = centre + n * h[axis];
      const float hu = h[(axis + 1) % 3], hv = h[(axis + 2) % 3];
      // Clockwise seen from outside on every face, as the renderer expects of a closed
      // body: the face on the negative side of an axis turns the other way round.
      const Vertex corners[4] = {vertex(c - u * hu - v * hv, n, {0, 0}, color), vertex(c + u * hu - v * hv, n, {1, 0}, color),
                                 vertex(c + u * hu + v * hv, n, {1, 1}, color), vertex(c - u * hu + v * hv, n, {0, 1}, color)};
      if (sign > 0.0f) quad(mesh, corners[0], corners[1], corners[2], corners[3]);
      else quad(mesh, corners[0], corners[3], corners[2], corners[1]);
    }
  }
  return mesh;
}

Mesh plane(const Vector3& centre, float width, float length, const glm::vec4& color, Vector2 uvRepeat,
           int lengthSegments) {
  Mesh mesh;
  const int segments = std::max(lengthSegments, 1);
  const Vector3 n(0, 1, 0);
  for (int s = 0; s < segments; ++s) {
    const float z0 = centre.z - length * 0.5f + length * static_cast<float>(s) / segments;
    const float z1 = centre.z - length * 0.5f + length * static_cast<float>(s + 1) / segments;
    const float v0 = uvRepeat.y * static_cast<float>(s) / segments;
    const float v1 = uvRepeat.y * static_cast<float>(s + 1) / segments;
    const float x0 = centre.x - width * 0.5f, x1 = centre.x + width * 0.5f;
    // Clockwise seen from above.
    quad(mesh, vertex({x0, centre.y, z0}, n, {0, v0}, color), vertex({x0, centre.y, z1}, n, {0, v1}, color),
         vertex({x1, centre.y, z1}, n, {uvRepeat.x, v1}, color), vertex({x1, centre.y, z0}, n, {uvRepeat.x, v0}, color));
  }
  return mesh;
}

Mesh lathe(const std::vector<ProfilePoint>& profile, int segments) {
  Mesh mesh;
  const auto rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r) {
    // The normal of a turned surface follows the profile's slope.
    const ProfilePoint& below = profile[static_cast<std::size_t>(std::max(r - 1, 0))];
    const ProfilePoint& above = profile[static_cast<std::size_t>(std::min(r + 1, rings - 1))];
    float dy = above.y - below.y, dr = above.radius - below.radius;
    if (std::abs(dy) < 1e-5f && std::abs(dr) < 1e-5f) dy = 1.0f;
    const Vector2 slopeNormal = glm::normalize(Vector2(dy, -dr));
    for (int s = 0; s <= segments; ++s) {
      const float angle = glm::two_pi<float>() * static_cast<float>(s) / segments;
      const float c = std::cos(angle), si = std::sin(angle);
      const ProfilePoint& p = profile[static_cast<std::size_t>(r)];
      mesh.vertices.push_back(vertex({p.radius * c, p.y, p.radius * si}, {slopeNormal.x * c, slopeNormal.y, slopeNormal.x * si},
                                     {static_cast<float>(s) / segments, p.y}, p.color));
    }
  }
  // Bands of no area (two rows at one spot, where the colour changes) draw nothing, and a
  // band ending in a point needs one triangle per facet, not two: the rasterizer pays for
  // every triangle it is given, empty or not.
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  constexpr float SAME = 1e-6f;
  for (int r = 0; r + 1 < rings; ++r) {
    const ProfilePoint& low = profile[static_cast<std::size_t>(r)];
    const ProfilePoint& high = profile[static_cast<std::size_t>(r + 1)];
    if (std::abs(high.y - low.y) < SAME && std::abs(high.radius - low.radius) < SAME) continue;
    const bool lowIsPoint = low.radius < SAME, highIsPoint = high.radius < SAME;
    if (lowIsPoint && highIsPoint) continue;
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
      if (!lowIsPoint) mesh.indices.insert(mesh.indices.end(), {a, a + stride, a + 1});
      if (!highIsPoint) mesh.indices.insert(mesh.indices.end(), {a + 1, a + stride, a + stride + 1});
    }
  }
  return mesh;
}

Mesh sphere(float radius, int rings, int segments, const glm::vec4& color) {
  Mesh mesh;
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / rings;
    const float theta = v * glm::pi<float>();
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / segments;
      const float phi = u * glm::two_pi<float>();
      const Vector3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      mesh.vertices.push_back(vertex(n * radius, n, {u, v}, color));
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // Rings run from the top down, so this order winds the outside as the turned
      // bodies' is wound: the renderer can skip the far half of a ball.
      // The rings at the poles are points: one triangle per facet there.
      const std::uint32_t a = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
      if (r > 0) mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + stride});
      if (r + 1 < rings) mesh.indices.insert(mesh.indices.end(), {a + 1, a + stride + 1, a + stride});
    }
  }
  return mesh;
}

Mesh cylinder(float radius, float height, int segments, const glm::vec4& color) {
  Mesh mesh = lathe({{0, 0, color}, {0, radius, color}, {height, radius, color}, {height, 0, color}}, segments);
  return mesh;
}

Mesh halfPipe(float radius, float length, int segments, const glm::vec4& color) {
  Mesh mesh;
  for (int s = 0; s <= segments; ++s) {
    const float angle = glm::pi<float>() * static_cast<float>(s) / segments;  // 0 = +x rim, pi = -x rim
    const Vector3 p(radius * std::cos(angle), -radius * std::sin(angle), 0.0f);
    const Vector3 n = -glm::normalize(p);  // faces the inside
    mesh.vertices.push_back(vertex(p, n, {static_cast<float>(s) / segments, 0}, color));
    mesh.vertices.push_back(vertex(p + Vector3(0, 0, length), n, {static_cast<float>(s) / segments, length}, color));
  }
  for (int s = 0; s < segments; ++s) {
    const auto a = static_cast<std::uint32_t>(s * 2);
    mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 1, a + 2, a + 3, a + 1});  // clockwise seen from inside
  }
  return mesh;
}

Mesh flatPolygon(const std::vector<Vector2>& points, float height, const glm::vec4& color) {
  Mesh mesh;
  for (const Vector2& p : points) mesh.vertices.push_back(vertex({p.x, height, p.y}, {0, 1, 0}, {p.x, p.y}, color));
  // The fan winds clockwise seen from above, whichever way round the points are given.
  float twiceArea = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2& a = points[i];
    const Vector2& b = points[(i + 1) % points.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  const bool anticlockwise = twiceArea > 0.0f;  // with x to the right and z ahead
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    if (anticlockwise) mesh.indices.insert(mesh.indices.end(), {0, i + 1, i});
    else mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
  }
  return mesh;
}

Mesh disc(const Vector2& centre, float radius, float height, int segments, const glm::vec4& color) {
  std::vector<Vector2> points;
  for (int s = 0; s < segments; ++s) {
    const float angle = glm::two_pi<float>() * static_cast<float>(s) / segments;
    points.push_back(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
  }
  return flatPolygon(points, height, color);
}

Mesh wall(float x0, float x1, float y0, float y1, float z, const glm::vec4& bottomColor, const glm::vec4& topColor) {
  Mesh mesh;
  const Vector3 n(0, 0, -1);
  // Clockwise seen from -z.
  quad(mesh, vertex({x0, y0, z}, n, {0, 0}, bottomColor), vertex({x0, y1, z}, n, {0, 1}, topColor),
       vertex({x1, y1, z}, n, {1, 1}, topColor), vertex({x1, y0, z}, n, {1, 0}, bottomColor));
  return mesh;
}

}  // namespace MeshBuilder
