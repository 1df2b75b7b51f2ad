/*
 * Builds stock outlines as paths and paints two finished pictures, a pin and a ball, from them. Y
 * grows downward, so heights up a pin are subtracted from its base and -90 degrees points up. The
 * star and the regular polygon hand their corners to `polygon`, which settles the winding, while
 * the pin follows a profile table. The painters work from back to front, and details that overrun
 * the body are held in by a clip between save and restore.
 */
#include "content/ui/shape_kit.h"

#include <algorithm>
#include <cmath>

namespace ShapeKit {

namespace {

glm::vec2 polar(const glm::vec2& centre, float radius, float degrees) {
  const float r = glm::radians(degrees);
  return centre + radius * glm::vec2(std::cos(r), std::sin(r));
}

// Pin profile: half width and height fraction of the right-hand side from the base up, as
// cubic pieces (control, control, end). Chunkier than a real pin so it reads when small.
struct ProfilePiece {
  glm::vec2 c1, c2, end;
};
// The profile pieces store no start point, so this is where the first one begins. Like the table,
// it is a fraction of the pin's height.
constexpr float PIN_BASE_HALF_WIDTH = 0.085f;
// A piece starts where the one before it ends. The control points on both sides of a join share
// its x, so the side runs through without a kink; the last piece arrives level at x 0, so the
// mirrored half carries on smoothly over the top.
constexpr ProfilePiece PIN_PROFILE[] = {
    {{0.15f, 0.07f}, {0.19f, 0.17f}, {0.19f, 0.31f}},
    {{0.19f, 0.46f}, {0.078f, 0.54f}, {0.078f, 0.65f}},
    {{0.078f, 0.73f}, {0.108f, 0.77f}, {0.108f, 0.87f}},
    {{0.108f, 0.95f}, {0.062f, 1.0f}, {0.0f, 1.0f}},
};

}  // namespace

// There is no moveTo: the first lineTo has to start the contour. It is left unclosed so that a
// stroke keeps two free ends.
Path polyline(std::initializer_list<glm::vec2> points) {
  Path path;
  for (const glm::vec2& p : points) path.lineTo(p);
  return path;
}

Path star(const glm::vec2& centre, float outer, float inner, int points) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Steps are half the spacing of the tips: with 5 points the corners lie 36 degrees apart,
    // outer at -90, inner at -54, outer at -18 and so on.
    const float degrees = -90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back(polar(centre, (i % 2 == 0) ? outer : inner, degrees));
  }
  return polygon(std::move(corners));
}

Path regularPolygon(const glm::vec2& centre, float radius, int sides, float startDegrees) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < sides; ++i) {
    corners.push_back(polar(centre, radius, startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)));
  }
  return polygon(std::move(corners));
}

Path polygon(std::vector<glm::vec2> points) {
  // Twice the signed area, positive when the points run clockwise on screen. The corners (0,0),
  // (10,0), (10,10) sum to 100 and keep their order; listed backwards they sum to -100 and are
  // reversed.
  float area = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2& a = points[i];
    const glm::vec2& b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0.0f) std::reverse(points.begin(), points.end());
  return Path().addPolygon(points);
}

// Runs along the base to the right, up the right side and down the left, which is
// counter-clockwise on screen and so against `polygon`. Keep it as a path of its own: added to a
// clockwise shape, overlaps would cancel under the non-zero rule.
Path pinOutline(const glm::vec2& base, float height) {
  auto right = [&](const glm::vec2& p) { return glm::vec2(base.x + p.x * height, base.y - p.y * height); };
  auto left = [&](const glm::vec2& p) { return glm::vec2(base.x - p.x * height, base.y - p.y * height); };
  Path path;
  path.moveTo(left({PIN_BASE_HALF_WIDTH, 0.0f}));
  path.lineTo(right({PIN_BASE_HALF_WIDTH, 0.0f}));
  for (const ProfilePiece& piece : PIN_PROFILE) path.cubicTo(right(piece.c1), right(piece.c2), right(piece.end));
  // Back down the left side: the same pieces mirrored and reversed.
  constexpr int count = static_cast<int>(std::size(PIN_PROFILE));
  // A cubic is walked backwards by swapping its two controls and ending at its old start, which is
  // the previous piece's end or, for the first piece, the base corner.
  for (int i = count - 1; i >= 0; --i) {
    const glm::vec2 start = i > 0 ? PIN_PROFILE[i - 1].end : glm::vec2(PIN_BASE_HALF_WIDTH, 0.0f);
    path.cubicTo(left(PIN_PROFILE[i].c2), left(PIN_PROFILE[i].c1), left(start));
  }
  return path.close();
}

Path pinStripes(const glm::vec2& base, float height) {
  Path stripes;
  // Wider than the body's largest half width of 0.19, so the bands always reach both sides; the
  // caller has to clip them to the pin. They cover 0.605 to 0.643 and 0.672 to 0.710 of the
  // height.
  const float halfWidth = 0.2f * height;
  for (float from : {0.605f, 0.672f}) {
    stripes.addRect({base.x - halfWidth, base.y - (from + 0.038f) * height}, {2.0f * halfWidth, 0.038f * height});
  }
  return stripes;
}

void drawPin(VectorCanvas& canvas, const glm::vec2& base, float height, float outline) {
  const Path body = pinOutline(base, height);
  const float w = 0.19f * height;
  // A stroke straddles the outline, so it is twice as wide as asked and the body painted next
  // hides the inner half.
  if (outline > 0.0f) canvas.stroke(body, outline * 2.0f, Paint::solid({0.16f, 0.14f, 0.24f, 1.0f}));
  // Lit from the upper left: bright left of centre, greying toward the right edge.
  canvas.fill(body, Paint::linear({base.x - w, 0}, {base.x + w, 0},
                                  {{0.0f, {0.80f, 0.82f, 0.88f, 1}},
                                   {0.35f, {1.0f, 1.0f, 1.0f, 1}},
                                   {0.7f, {0.93f, 0.93f, 0.96f, 1}},
                                   {1.0f, {0.66f, 0.68f, 0.78f, 1}}}));
  canvas.save();
  canvas.clip(body);
  canvas.fill(pinStripes(base, height), Paint::linear({base.x - w, 0}, {base.x + w, 0},
                                                      {{0.0f, {0.72f, 0.05f, 0.10f, 1}},
                                                       {0.38f, {0.95f, 0.16f, 0.20f, 1}},
                                                       {1.0f, {0.60f, 0.03f, 0.10f, 1}}}));
  // A highlight down the lit side.
  canvas.fill(Path().addEllipse({base.x - 0.07f * height, base.y - 0.36f * height}, 0.035f * height, 0.2f * height),
              Paint::solid({1, 1, 1, 0.75f}));
  canvas.restore();
}

void drawBall(VectorCanvas& canvas, const glm::vec2& centre, float radius, const glm::vec4& light,
              const glm::vec4& dark, bool holes, float outline) {
  const Path ball = Path().addCircle(centre, radius);
  if (outline > 0.0f) canvas.fill(Path().addCircle(centre, radius + outline), Paint::solid({0.06f, 0.05f, 0.14f, 1}));
  // The far rim lies about 0.547 + 1 = 1.547 radii from this off-centre highlight, so a reach of
  // 1.55 brings the full dark colour in just at the lower right edge.
  canvas.fill(ball, Paint::radial(centre + glm::vec2(-0.35f, -0.42f) * radius, 1.55f * radius,
                                  {{0.0f, light}, {0.5f, glm::mix(light, dark, 0.55f)}, {1.0f, dark}}));
  canvas.save();
  // The rim light is centred on the edge, so the clip halves its 0.12 radius width and keeps it
  // off the outline.
  canvas.clip(ball);
  // Light bouncing off the lane along the lower right rim.
  canvas.stroke(Path().arc(centre, radius, 20.0f, 110.0f), radius * 0.12f, Paint::solid({1, 1, 1, 0.18f}));
  if (holes) {
    const glm::vec2 holeCentres[] = {{0.10f, -0.50f}, {0.44f, -0.32f}, {0.42f, 0.12f}};
    const float holeRadius[] = {0.12f, 0.12f, 0.14f};
    for (int i = 0; i < 3; ++i) {
      const glm::vec2 c = centre + holeCentres[i] * radius;
      const float r = holeRadius[i] * radius;
      // A pale copy set slightly lower goes first; the dark hole then covers all but a thin
      // crescent, which reads as a lit lower lip.
      canvas.fill(Path().addCircle(c + glm::vec2(0, 0.03f * radius), r), Paint::solid({1, 1, 1, 0.22f}));
      canvas.fill(Path().addCircle(c, r), Paint::linear(c - glm::vec2(0, r), c + glm::vec2(0, r),
                                                         {{0.0f, {0.01f, 0.01f, 0.04f, 1}},
                                                          {1.0f, glm::mix(dark, glm::vec4(0, 0, 0, 1), 0.5f)}}));
    }
  }
  // The shine of a polished shell.
  canvas.save();
  // Turning about the ellipse's own centre tilts it without moving it. The inner save keeps this
  // turn away from the small glint drawn afterwards, while the clip to the ball stays on for both.
  canvas.concat(Affine::rotate(-35.0f, centre + glm::vec2(-0.36f, -0.42f) * radius));
  canvas.fill(Path().addEllipse(centre + glm::vec2(-0.36f, -0.42f) * radius, 0.36f * radius, 0.2f * radius),
              Paint::radial(centre + glm::vec2(-0.36f, -0.42f) * radius, 0.36f * radius, 0.2f * radius,
                            {{0.0f, {1, 1, 1, 0.95f}}, {0.45f, {1, 1, 1, 0.55f}}, {1.0f, {1, 1, 1, 0.0f}}}));
  canvas.restore();
  canvas.fill(Path().addCircle(centre + glm::vec2(-0.44f, -0.48f) * radius, 0.07f * radius),
              Paint::solid({1, 1, 1, 0.95f}));
  canvas.restore();
}

void dropShadow(VectorCanvas& canvas, const Path& shape, float blur, float offset) {
  canvas.shadow(shape, blur, {0.0f, offset}, {0.03f, 0.02f, 0.12f, 0.38f});
}

}  // namespace ShapeKit
