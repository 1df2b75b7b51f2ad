// Procedural shapes for the alley's art: boxes, turned (lathe) bodies, spheres, tubes and
// flat pieces, each with vertex colours so that one mesh can carry several colours and a
// whole set of scenery merges into one draw.
#pragma once

#include <vector>

#include "platform/render/mesh.h"

/// One point of a turned profile: height, radius and the colour of the surface there.
struct ProfilePoint {
  float y;
  float radius;
  glm::vec4 color{1, 1, 1, 1};
};

namespace MeshBuilder {

/// The faces of a box, to leave out those nothing ever sees.
enum BoxFace : unsigned {
  NEG_X_FACE = 1,
  POS_X_FACE = 2,
  BOTTOM_FACE = 4,
  TOP_FACE = 8,
  NEG_Z_FACE = 16,
  POS_Z_FACE = 32,
  ALL_FACES = 63,
};
/// An axis-aligned box centred on `centre` with the full `size`, one colour, with the
/// faces in `faces`.
Mesh box(const Vector3& centre, const Vector3& size, const glm::vec4& color = glm::vec4(1.0f),
         unsigned faces = ALL_FACES);
/// A flat rectangle facing +y (u across x, v along z from 0 to `uvRepeat`).
Mesh plane(const Vector3& centre, float width, float length, const glm::vec4& color = glm::vec4(1.0f),
           Vector2 uvRepeat = Vector2(1, 1), int lengthSegments = 1);
/// A body turned about +y from `profile` (bottom to top); two points at the same height
/// make a hard colour edge (the pin's neck stripes).
Mesh lathe(const std::vector<ProfilePoint>& profile, int segments);
/// A sphere of `radius` with equirectangular texture coordinates, wound as `lathe` winds.
Mesh sphere(float radius, int rings, int segments, const glm::vec4& color = glm::vec4(1.0f));
/// An upright cylinder from y 0 to `height`, capped.
Mesh cylinder(float radius, float height, int segments, const glm::vec4& color = glm::vec4(1.0f));
/// The inside of a half pipe along z (a gutter channel), open side up.
Mesh halfPipe(float radius, float length, int segments, const glm::vec4& color = glm::vec4(1.0f));
/// A flat triangle or polygon in the y = `height` plane, points given as (x, z).
Mesh flatPolygon(const std::vector<Vector2>& points, float height, const glm::vec4& color);
/// A flat disc in the y = `height` plane.
Mesh disc(const Vector2& centre, float radius, float height, int segments, const glm::vec4& color);
/// A thin upright panel in the z = `z` plane facing -z (toward the bowler).
Mesh wall(float x0, float x1, float y0, float y1, float z, const glm::vec4& bottomColor, const glm::vec4& topColor);

}  // namespace MeshBuilder
