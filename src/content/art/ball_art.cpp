// Painting the ball designs. Patterns are computed from the direction on the sphere (not
// from the texture coordinates) so they have no seam and no pinching at the poles.
#include "content/art/ball_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "content/art/mesh_builder.h"
#include "content/art/noise.h"

namespace {

// One row of the design table. The paint function gets a unit direction and may return channels
// above 1, since the texture painter further down clamps them.
struct Design {
  const char* name;
  float specular;
  float shininess;
  float rim;
  glm::vec3 emission;
  std::function<glm::vec3(const Vector3&)> paint;  // direction on the sphere -> colour
};

// Noise shifts the phase of a sine running across the ball, which bends straight stripes into
// veins. Cubing favours colour a: a half-way vein value of 0.5 gives b a weight of only 0.125, so
// b stays in narrow streaks.
glm::vec3 marble(const Vector3& d, const glm::vec3& a, const glm::vec3& b, float scale, int seed) {
  const float n = Noise::fbm3(d * scale + Vector3(5.0f), 5, seed);
  const float veins = 0.5f + 0.5f * std::sin((d.x + d.y * 0.6f) * 5.0f + n * 12.0f);
  return glm::mix(a, b, std::pow(veins, 3.0f));
}

// Cuts space into cubes of side 1/density and puts a spot in those whose hash reaches 0.9.
// Brightness falls to zero 0.4 of a cell from the centre, short of the border at 0.5, so no
// neighbouring cell has to be looked at.
float stars(const Vector3& d, float density, int seed) {
  const Vector3 cell = glm::floor(d * density);
  const float h = Noise::hash(static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z), seed);
  if (h < 0.9f) return 0.0f;
  const Vector3 centre = (cell + 0.5f) / density;
  const float distance = glm::length(d - centre) * density;
  return std::max(0.0f, 1.0f - distance * 2.5f);
}

// The position in this table is the ball type, so reordering the rows changes which design each
// type gets.
const std::array<Design, BallArt::COUNT>& designs() {
  static const std::array<Design, BallArt::COUNT> all = {{
      {"House Blue", 0.5f, 40.0f, 0.25f, {0, 0, 0},
       [](const Vector3& d) { return marble(d, {0.05f, 0.16f, 0.55f}, {0.55f, 0.7f, 0.95f}, 2.0f, 1); }},
      {"Cherry Swirl", 0.7f, 60.0f, 0.3f, {0, 0, 0},
       [](const Vector3& d) { return marble(d, {0.5f, 0.02f, 0.05f}, {0.98f, 0.45f, 0.5f}, 2.5f, 2); }},
      {"Forest Marble", 0.6f, 50.0f, 0.3f, {0, 0, 0},
       [](const Vector3& d) { return marble(d, {0.02f, 0.12f, 0.05f}, {0.3f, 0.8f, 0.35f}, 3.0f, 3); }},
      {"Amethyst Sparkle", 0.8f, 80.0f, 0.35f, {0, 0, 0},
       [](const Vector3& d) {
         const glm::vec3 base = marble(d, {0.22f, 0.04f, 0.4f}, {0.6f, 0.3f, 0.85f}, 2.0f, 4);
         return base + glm::vec3(0.9f, 0.8f, 1.0f) * stars(d, 40.0f, 4);
       }},
      {"Blaze", 0.6f, 50.0f, 0.3f, {0, 0, 0},
       [](const Vector3& d) {
         const float n = Noise::fbm3(d * 3.0f, 4, 5);
         const float band = 0.5f + 0.5f * std::sin(d.y * 9.0f + n * 6.0f);
         return glm::mix(glm::vec3(0.75f, 0.08f, 0.0f), glm::vec3(1.0f, 0.8f, 0.1f), band);
       }},
      {"Glacier", 0.9f, 90.0f, 0.45f, {0, 0, 0},
       [](const Vector3& d) {
         const float n = Noise::fbm3(d * 4.0f, 5, 6);
         // Cracks follow the contour where the noise is close to 0.5. The blend weight there is
         // about 0.95, against 0.09 where the noise is 0.3.
         const float crack = std::abs(n - 0.5f) < 0.025f ? 1.0f : 0.0f;
         return glm::mix(glm::vec3(0.75f, 0.92f, 1.0f), glm::vec3(0.15f, 0.55f, 0.85f), crack * 0.8f + n * 0.3f);
       }},
      {"Midas Gold", 1.2f, 120.0f, 0.5f, {0, 0, 0},
       [](const Vector3& d) {
         const float n = Noise::fbm3(d * 6.0f, 3, 7);
         return glm::vec3(0.85f, 0.62f, 0.18f) * (0.85f + 0.3f * n);
       }},
      {"Rainbow", 0.8f, 70.0f, 0.35f, {0, 0, 0},
       [](const Vector3& d) {
         // The angle round the ball becomes a turn from 0 to 1, tilted by height. Where atan2
         // jumps, t changes by exactly 1 and the fraction below stays the same, so the hues meet
         // without a seam.
         const float t = std::atan2(d.z, d.x) / 6.2831853f + 0.5f + 0.15f * d.y;
         const float h = (t - std::floor(t)) * 6.0f;
         // Hue wheel in six steps: h = 0 gives red, 2 green and 4 blue, with blends between them.
         const glm::vec3 hue = glm::clamp(glm::vec3(std::abs(h - 3.0f) - 1.0f, 2.0f - std::abs(h - 2.0f),
                                                    2.0f - std::abs(h - 4.0f)),
                                          0.0f, 1.0f);
         return hue * 0.85f + 0.1f;
       }},
      {"Galaxy", 0.9f, 90.0f, 0.4f, {0, 0, 0},
       [](const Vector3& d) {
         const float n = Noise::fbm3(d * 2.5f, 5, 9);
         // Noise of 0.5 gives a weight of about 0.35. Above roughly 0.76 the weight would pass 1
         // and the mix would overshoot the second colour, which the later clamp catches.
         const glm::vec3 nebula = glm::mix(glm::vec3(0.02f, 0.01f, 0.08f), glm::vec3(0.45f, 0.1f, 0.6f), std::pow(n, 2.5f) * 2.0f);
         return nebula + glm::vec3(1.0f) * stars(d, 55.0f, 9) + glm::vec3(0.6f, 0.8f, 1.0f) * stars(d, 23.0f, 19);
       }},
      {"Obsidian Lava", 0.7f, 60.0f, 0.25f, {0.05f, 0.01f, 0.0f},
       [](const Vector3& d) {
         const float n = Noise::fbm3(d * 3.5f, 5, 10);
         // Lava shows only where the noise is within 1/14 (about 0.07) of 0.5, brightest at the
         // middle of the seam.
         const float glow = std::max(0.0f, 1.0f - std::abs(n - 0.5f) * 14.0f);
         return glm::mix(glm::vec3(0.04f, 0.03f, 0.03f), glm::vec3(1.0f, 0.35f, 0.02f), glow);
       }},
  }};
  return all;
}

// Three finger holes around one point of the ball.
float fingerHoles(const Vector3& d) {
  // Must not point straight along the y axis: the cross product below would be zero and could not
  // be normalized.
  const Vector3 grip = glm::normalize(Vector3(0.0f, 0.35f, -1.0f));
  const Vector3 side = glm::normalize(glm::cross(grip, Vector3(0, 1, 0)));
  const Vector3 up = glm::cross(side, grip);
  const Vector3 holes[3] = {glm::normalize(grip - up * 0.32f), glm::normalize(grip + up * 0.12f - side * 0.13f),
                            glm::normalize(grip + up * 0.12f + side * 0.13f)};
  // Straight-line distances on the unit sphere, in the order of the holes above: the wide one
  // below, then the two narrow ones.
  const float radii[3] = {0.12f, 0.09f, 0.09f};
  float shade = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float distance = glm::length(d - holes[i]);
    // A hole runs from 0.08 at its centre to 0.48 at its edge, so half-way out it is 0.28. A thin
    // ring at 0.75 softens the step to the unshaded surface.
    if (distance < radii[i]) shade = std::min(shade, 0.08f + 0.4f * distance / radii[i]);
    else if (distance < radii[i] + 0.015f) shade = std::min(shade, 0.75f);
  }
  return shade;
}

// Walks the texture as longitude (x) and angle down from the +y pole (y), sampling texel centres,
// and asks the design for the colour in that direction.
std::shared_ptr<const Texture> paint(const Design& design) {
  constexpr int W = 256, H = 128;
  auto texture = std::make_shared<Texture>(W, H);
  for (int y = 0; y < H; ++y) {
    const float theta = (static_cast<float>(y) + 0.5f) / H * 3.14159265f;
    for (int x = 0; x < W; ++x) {
      const float phi = (static_cast<float>(x) + 0.5f) / W * 6.2831853f;
      const Vector3 d(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      // The clamp comes before the holes: a sparkle of 1.8 under a shade of 0.28 ends at 0.28, not
      // 0.5, so bright specks cannot shine through a hole.
      const glm::vec3 colour = glm::clamp(design.paint(d), 0.0f, 1.0f) * fingerHoles(d);
      texture->set(x, y, glm::vec4(colour, 1.0f));
    }
  }
  // The first and last columns are neighbours on the ball, so the texture has to wrap round.
  texture->repeat = true;
  return texture;
}

}  // namespace

namespace BallArt {

std::shared_ptr<const Mesh> mesh() {
  static const auto sphere = std::make_shared<const Mesh>(MeshBuilder::sphere(0.5f, 18, 30));
  return sphere;
}

// Same size as the full mesh but with coarser divisions, so either can take the other's place.
std::shared_ptr<const Mesh> standInMesh() {
  static const auto sphere = std::make_shared<const Mesh>(MeshBuilder::sphere(0.5f, 10, 16));
  return sphere;
}

// Painted on the first request for a type, then shared: changing the returned material changes it
// for every holder. Types out of range go to the nearest end, so -1 gives design 0.
std::shared_ptr<Material> material(int type) {
  static std::array<std::shared_ptr<Material>, COUNT> cache;
  const auto index = static_cast<std::size_t>(std::clamp(type, 0, COUNT - 1));
  if (!cache[index]) {
    const Design& design = designs()[index];
    auto m = std::make_shared<Material>();
    m->texture = paint(design);
    m->specular = design.specular;
    m->shininess = design.shininess;
    m->rim = design.rim;
    m->emission = design.emission;
    m->cullBackFaces = true;
    cache[index] = std::move(m);
  }
  return cache[index];
}

std::shared_ptr<Material> ghostMaterial(int type) {
  static std::array<std::shared_ptr<Material>, COUNT> cache;
  const auto index = static_cast<std::size_t>(std::clamp(type, 0, COUNT - 1));
  if (!cache[index]) {
    // A copy, so the overrides below leave the opaque material alone. It is taken once, and later
    // changes to the opaque one do not reach it.
    auto m = std::make_shared<Material>(*material(type));
    m->color = glm::vec4(0.75f, 0.9f, 1.0f, 0.38f);
    m->rim = 1.2f;
    m->emission = glm::vec3(0.08f, 0.12f, 0.18f);
    m->receiveShadows = false;
    // See-through: its far side shows through the near one.
    m->cullBackFaces = false;
    cache[index] = std::move(m);
  }
  return cache[index];
}

std::string designName(int type) { return designs()[static_cast<std::size_t>(std::clamp(type, 0, COUNT - 1))].name; }

}  // namespace BallArt
