// Shapes the UI art is built from again and again: stars, regular polygons, bowling pins,
// glossy spheres. Points are in layout units.
#pragma once

#include <initializer_list>

#include "content/ui/path.h"
#include "content/ui/vector_canvas.h"

namespace ShapeKit {

/// An open line through `points` (for strokes).
Path polyline(std::initializer_list<glm::vec2> points);
/// A star of `points` tips between radii `outer` and `inner`, its first tip straight up.
Path star(const glm::vec2& centre, float outer, float inner, int points = 5);
/// A regular polygon with `sides` corners, the first straight up.
Path regularPolygon(const glm::vec2& centre, float radius, int sides, float startDegrees = -90.0f);
/// A polygon with the same winding as the circles and rounded rectangles (so non-zero
/// unions of them never cancel), whatever order the points come in.
Path polygon(std::vector<glm::vec2> points);
/// The outline of a bowling pin standing on (`base`), `height` tall.
Path pinOutline(const glm::vec2& base, float height);
/// The two red neck stripes of a pin of that base and height.
Path pinStripes(const glm::vec2& base, float height);
/// A finished bowling pin: white body, shading, red stripes, a thin dark outline.
void drawPin(VectorCanvas& canvas, const glm::vec2& base, float height, float outline = 2.0f);
/// A glossy bowling ball of `radius` in `dark` to `light` colours with three finger holes
/// when `holes` is set.
void drawBall(VectorCanvas& canvas, const glm::vec2& centre, float radius, const glm::vec4& light,
              const glm::vec4& dark, bool holes = true, float outline = 2.5f);
/// A soft drop shadow under a shape, the usual lift of a colour icon.
void dropShadow(VectorCanvas& canvas, const Path& shape, float blur = 3.0f, float offset = 2.5f);

}  // namespace ShapeKit
