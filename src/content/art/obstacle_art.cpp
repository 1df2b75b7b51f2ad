// Building the obstacle meshes.
#include "content/art/obstacle_art.h"

#include <array>
#include <map>
#include <tuple>
#include <cmath>

#include "content/art/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace {

// Builds obstacle meshes from coloured primitives and hands them out as shared pointers, each
// built on first request and kept in a function-local static. mesh() serves whole obstacles by
// type number, shutterMesh() a single panel, and partMesh() loose parts cached by their look.
// dress() and dressShutter() pair a mesh with a material in a MeshRenderer on the given object.
// Colour is carried by the vertices, so two materials are enough. Callers pass these enum values
// as plain ints from 0 to 16, so inserting one in the middle renumbers the rest.
enum Type { JUMP_2, JUMP_4, LADDER_1, LADDER_2, PILLAR_1, PILLAR_2, PILLAR_3, PILLAR_4, PILLAR_V,
            SPIN_1, SPIN_2, SPIN_3, SPEED_1, SPEED_2, SHUTTER_1, SHUTTER_2, SHUTTER_3 };

const glm::vec4 kYellow(1.0f, 0.8f, 0.1f, 1), kBlack(0.08f, 0.08f, 0.09f, 1), kRed(0.85f, 0.12f, 0.1f, 1),
    kWhite(0.95f, 0.95f, 0.95f, 1), kBlue(0.15f, 0.4f, 0.9f, 1), kSteel(0.6f, 0.62f, 0.66f, 1);

// A wedge ramp rising along +z.
Mesh ramp(float width, float height, float length) {
  Mesh mesh;
  const float hw = width * 0.5f;
  // Perpendicular to the slope direction (0, height, length): the dot product is length * height -
  // height * length = 0.
  const Vector3 slopeNormal = glm::normalize(Vector3(0, length, -height));
  const int stripes = 6;
  for (int s = 0; s < stripes; ++s) {
    const float x0 = -hw + width * static_cast<float>(s) / stripes, x1 = -hw + width * static_cast<float>(s + 1) / stripes;
    const glm::vec4 c = s % 2 ? kYellow : kBlack;
    // Each stripe is a quad with its own four vertices; sharing them along an edge would blend
    // yellow into black. A width of 2.2 gives six stripes of about 0.37.
    Mesh face;
    face.vertices = {{{x0, 0, 0}, slopeNormal, {0, 0}, c}, {{x1, 0, 0}, slopeNormal, {1, 0}, c},
                     {{x1, height, length}, slopeNormal, {1, 1}, c}, {{x0, height, length}, slopeNormal, {0, 1}, c}};
    face.indices = {0, 1, 2, 0, 2, 3};
    mesh.append(face);
  }
  for (float side : {-1.0f, 1.0f}) {
    Mesh cheek;
    const glm::vec4 c = kSteel;
    // A triangle is enough for the side, because the ramp has no height at z = 0.
    cheek.vertices = {{{side * hw, 0, 0}, {side, 0, 0}, {0, 0}, c}, {{side * hw, 0, length}, {side, 0, 0}, {1, 0}, c},
                      {{side * hw, height, length}, {side, 0, 0}, {1, 1}, c}};
    cheek.indices = {0, 1, 2};
    mesh.append(cheek);
  }
  mesh.append(MeshBuilder::wall(-hw, hw, 0, height, length, kSteel, kSteel));
  return mesh;
}

Mesh pillar(float radius, float height) {
  Mesh mesh;
  const int bands = 5;
  // Points run from the bottom up as height, radius, colour. Two points at one height make a flat
  // ring, which forms the 0.12 tall steel flange, 15% wider than the shaft.
  std::vector<ProfilePoint> profile{{0, 0, kRed}, {0, radius * 1.15f, kSteel}, {0.12f, radius * 1.15f, kSteel}, {0.12f, radius, kRed}};
  for (int b = 1; b <= bands; ++b) {
    const float y = height * static_cast<float>(b) / bands;
    const glm::vec4 c = b % 2 ? kWhite : kRed;
    const glm::vec4 previous = b % 2 ? kRed : kWhite;
    // The boundary point is stored twice, first in the colour of the band below and then in that
    // of the band above, so the edge stays sharp. Bands 1, 3 and 5 come out red, 2 and 4 white.
    // The top boundary has no band above it and gets one point.
    profile.push_back({y, radius, previous});
    if (b < bands) profile.push_back({y, radius, c});
  }
  profile.push_back({height, 0.0f, kWhite});
  mesh.append(MeshBuilder::lathe(profile, 20));
  return mesh;
}

Mesh spinner(float length) {
  Mesh mesh = MeshBuilder::cylinder(0.35f, 1.1f, 16, kSteel);
  mesh.append(MeshBuilder::box(Vector3(0, 0.55f, 0), Vector3(length, 0.5f, 0.3f), kBlue));
  for (float side : {-1.0f, 1.0f}) {
    // The end blocks are centred on the bar's ends and thicker than the bar, so they enclose them
    // and add 0.1 on each side: a length of 2.4 spans 2.6 overall.
    mesh.append(MeshBuilder::box(Vector3(side * length * 0.5f, 0.55f, 0), Vector3(0.2f, 0.6f, 0.4f), kYellow));
  }
  return mesh;
}

Mesh ladder(int rungs) {
  Mesh mesh;
  // Rails cover the 0.9 rung spacing plus 0.15 beyond each end: three rungs give rails from z =
  // -0.15 to 2.85.
  for (float side : {-1.0f, 1.0f}) mesh.append(MeshBuilder::box(Vector3(side * 1.6f, 0.1f, rungs * 0.45f), Vector3(0.15f, 0.2f, rungs * 0.9f + 0.3f), kSteel));
  for (int r = 0; r < rungs; ++r) {
    Mesh rung = MeshBuilder::cylinder(0.08f, 3.2f, 10, r % 2 ? kYellow : kRed);
    // The rotation applies before the translation: the upright cylinder is laid across the lane,
    // then moved so it runs from x = -1.6 to 1.6, between the rail centres. Its height of 0.08
    // equals its radius, so it rests on the lane.
    mesh.append(rung, glm::translate(Matrix4(1.0f), Vector3(-1.6f, 0.08f, 0.15f + r * 0.9f)) * glm::mat4_cast(math::fromEuler({0, 0, -90})));
  }
  return mesh;
}

Mesh speedPad(float length) {
  Mesh mesh = MeshBuilder::box(Vector3(0, 0.02f, length * 0.5f), Vector3(2.0f, 0.04f, length), glm::vec4(0.05f, 0.2f, 0.1f, 1));
  for (float z = 0.3f; z < length - 0.3f; z += 0.7f) {
    const glm::vec4 c(0.2f, 1.0f, 0.4f, 1);
    // The chevrons lie 0.005 above the pad's top face at 0.04, so the two surfaces do not fight
    // for depth. A 2.5 long pad gets three, starting at z = 0.3, 1.0 and 1.7.
    mesh.append(MeshBuilder::flatPolygon({{-0.7f, z}, {0.0f, z + 0.45f}, {0.7f, z}, {0.7f, z + 0.2f}, {0.0f, z + 0.65f}, {-0.7f, z + 0.2f}}, 0.045f, c));
  }
  return mesh;
}

Mesh shutterFrame(int parts) {
  Mesh mesh;
  // Each panel is allotted 1.1, so whoever places the shutter parts must use the same spacing.
  const float width = static_cast<float>(parts) * 1.1f;
  for (float side : {-1.0f, 1.0f}) mesh.append(MeshBuilder::box(Vector3(side * width * 0.5f, 1.0f, 0), Vector3(0.2f, 2.0f, 0.3f), kSteel));
  // The extra 0.2 makes the header flush with the outer faces of the posts, and its underside at
  // 1.95 overlaps their tops.
  mesh.append(MeshBuilder::box(Vector3(0, 2.05f, 0), Vector3(width + 0.2f, 0.2f, 0.3f), kBlack));
  return mesh;
}

}  // namespace

namespace ObstacleArt {

// Returns null just for a type outside 0..16; a shutter type yields its frame, without the panels.
std::shared_ptr<const Mesh> mesh(int type) {
  static std::array<std::shared_ptr<const Mesh>, TYPE_COUNT> cache;
  if (type < 0 || type >= TYPE_COUNT) return nullptr;
  // Taken by reference, so the assignment at the end fills the cache itself.
  auto& slot = cache[static_cast<std::size_t>(type)];
  if (slot) return slot;
  Mesh built;
  switch (type) {
    case JUMP_2: built = ramp(2.2f, 0.5f, 2.5f); break;
    case JUMP_4: built = ramp(4.4f, 0.8f, 3.5f); break;
    case LADDER_1: built = ladder(3); break;
    case LADDER_2: built = ladder(6); break;
    case PILLAR_1: built = pillar(0.3f, 1.6f); break;
    case PILLAR_2: built = pillar(0.45f, 2.2f); break;
    case PILLAR_3: built = pillar(0.6f, 2.6f); break;
    case PILLAR_4: built = pillar(0.8f, 3.0f); break;
    case PILLAR_V: {
      built = pillar(0.4f, 2.4f);
      // The crossbar is centred on the pillar's top, reaching from 2.3 to 2.5.
      built.append(MeshBuilder::box(Vector3(0, 2.4f, 0), Vector3(1.6f, 0.2f, 0.2f), kYellow));
      break;
    }
    case SPIN_1: built = spinner(2.4f); break;
    case SPIN_2: built = spinner(3.6f); break;
    case SPIN_3: built = spinner(5.0f); break;
    case SPEED_1: built = speedPad(2.5f); break;
    case SPEED_2: built = speedPad(5.0f); break;
    case SHUTTER_1: built = shutterFrame(1); break;
    case SHUTTER_2: built = shutterFrame(2); break;
    // The range check above leaves SHUTTER_3 as the one value that lands here. A new type without
    // its own case would also get this three-part frame.
    default: built = shutterFrame(3); break;
  }
  slot = std::make_shared<const Mesh>(std::move(built));
  return slot;
}

std::shared_ptr<const Mesh> shutterMesh() {
  static const auto part = [] {
    Mesh mesh;
    for (int slat = 0; slat < 6; ++slat) {
      const float y = static_cast<float>(slat) * 0.3f;
      // Slats are 0.28 tall on a 0.3 pitch, leaving gaps of 0.02. The panel starts at its origin
      // and ends at 1.79, so scaling y shrinks it toward the floor.
      mesh.append(MeshBuilder::box(Vector3(0, y + 0.15f, 0), Vector3(1.0f, 0.28f, 0.12f), slat % 2 ? kRed : kWhite));
    }
    return std::make_shared<const Mesh>(std::move(mesh));
  }();
  return part;
}

// One mutable instance is shared by its users, so a change made through the pointer shows on all
// of them.
std::shared_ptr<Material> material() {
  static const auto m = [] {
    auto paint = std::make_shared<Material>();
    paint->specular = 0.6f;
    paint->shininess = 40.0f;
    return paint;
  }();
  return m;
}

std::shared_ptr<Material> speedMaterial() {
  static const auto m = [] {
    // Copied once, on the first call; later changes to the base material do not reach the pads.
    auto pad = std::make_shared<Material>(*material());
    pad->emission = glm::vec3(0.05f, 0.35f, 0.12f);
    return pad;
  }();
  return m;
}

namespace {

Mesh wedge(const Vector3& size, const glm::vec4& a, const glm::vec4& b, int stripes) {
  // The ramp's top rises from height 0 at -z to size.y at +z, centred on the origin.
  Mesh mesh;
  const float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f;
  const Vector3 slope = glm::normalize(Vector3(0, size.z, -size.y));
  for (int s = 0; s < stripes; ++s) {
    const float x0 = -hx + size.x * static_cast<float>(s) / stripes, x1 = -hx + size.x * static_cast<float>(s + 1) / stripes;
    const glm::vec4 c = s % 2 ? b : a;
    Mesh face;
    face.vertices = {{{x0, -hy, -hz}, slope, {0, 0}, c}, {{x1, -hy, -hz}, slope, {1, 0}, c},
                     {{x1, hy, hz}, slope, {1, 1}, c}, {{x0, hy, hz}, slope, {0, 1}, c}};
    face.indices = {0, 1, 2, 0, 2, 3};
    mesh.append(face);
  }
  const glm::vec4 side = a * 0.7f;
  for (float sx : {-1.0f, 1.0f}) {
    Mesh cheek;
    cheek.vertices = {{{sx * hx, -hy, -hz}, {sx, 0, 0}, {0, 0}, side}, {{sx * hx, -hy, hz}, {sx, 0, 0}, {1, 0}, side},
                      {{sx * hx, hy, hz}, {sx, 0, 0}, {1, 1}, side}};
    cheek.indices = {0, 1, 2};
    mesh.append(cheek);
  }
  Mesh back = MeshBuilder::wall(-hx, hx, -hy, hy, 0.0f, side, side);
  // The wall is built at z = 0 and then moved to the tall end. The low end needs none, as the
  // slope meets the base there.
  mesh.append(back, glm::translate(Matrix4(1.0f), Vector3(0, 0, hz)));
  return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> partMesh(PartShape shape, PartStyle style, const Vector3& size, const glm::vec3& colour) {
  using Key = std::tuple<int, int, int, int, int, int, int, int>;
  static std::map<Key, std::shared_ptr<const Mesh>> cache;
  // Sizes and colours are compared in thousandths, which gives exact integer keys: widths 1.2001
  // and 1.2004 both become 1200 and share whichever mesh was built first.
  auto q = [](float v) { return static_cast<int>(std::lround(v * 1000.0f)); };
  const Key key{static_cast<int>(shape), static_cast<int>(style), q(size.x), q(size.y), q(size.z), q(colour.r), q(colour.g), q(colour.b)};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;

  const glm::vec4 c(colour, 1.0f);
  const glm::vec4 dark(colour * 0.35f, 1.0f);
  Mesh mesh;
  switch (shape) {
    case PartShape::WEDGE:
      // With a single stripe the second colour is never reached, so it matters just for HAZARD.
      mesh = wedge(size, c, style == PartStyle::HAZARD ? kBlack : c * 0.9f, style == PartStyle::HAZARD ? 8 : 1);
      break;
    case PartShape::CYLINDER: {
      // The radius comes from size.x alone; size.z does not affect a cylinder, though it is still
      // part of the key.
      const float r = size.x * 0.5f, h = size.y;
      std::vector<ProfilePoint> profile{{-h * 0.5f, 0.0f, dark}, {-h * 0.5f, r * 1.08f, dark}, {-h * 0.5f + 0.08f, r * 1.08f, dark}};
      const int bands = style == PartStyle::BANDS ? 5 : 1;
      for (int b = 0; b < bands; ++b) {
        // The bands divide what is left between the two 0.08 rims, so the height must exceed 0.16
        // for the profile to keep rising. A height of 1.76 gives five bands of 0.32.
        const float y0 = -h * 0.5f + 0.08f + (h - 0.16f) * static_cast<float>(b) / bands;
        const float y1 = -h * 0.5f + 0.08f + (h - 0.16f) * static_cast<float>(b + 1) / bands;
        const glm::vec4 band = b % 2 ? kWhite : c;
        profile.push_back({y0, r, band});
        profile.push_back({y1, r, band});
      }
      profile.push_back({h * 0.5f - 0.08f, r * 1.08f, dark});
      profile.push_back({h * 0.5f, r * 1.08f, dark});
      profile.push_back({h * 0.5f, 0.0f, dark});
      mesh = MeshBuilder::lathe(profile, 18);
      break;
    }
    default: {
      if (style == PartStyle::SLATS) {
        // The count is rounded down and the height shared out again, so the slats fill the part
        // exactly: 1.8 gives 6 slats of 0.3. Low parts still get two.
        const int slats = std::max(2, static_cast<int>(size.y / 0.27f));
        for (int i = 0; i < slats; ++i) {
          const float h = size.y / slats;
          mesh.append(MeshBuilder::box(Vector3(0, -size.y * 0.5f + h * (static_cast<float>(i) + 0.5f), 0),
                                       Vector3(size.x, h, size.z), i % 2 ? c : c * 0.8f));
        }
      } else {
        mesh = MeshBuilder::box(Vector3(0.0f), size, c);
        // A darker foot so parts sit on the lane rather than float on it.
        for (Vertex& v : mesh.vertices) {
          // Picks the underside and the lower corners of the sides, leaving the upper corners at
          // full colour, so the sides shade toward the foot. The mix comes to 0.675 of the part's
          // colour.
          if (v.position.y < 0.0f && v.normal.y <= 0.0f) v.color = glm::mix(c, dark, 0.5f);
        }
      }
      if (style == PartStyle::CHEVRONS) {
        // Chevrons lie just above the box's top face. A length of 2.5 gets three, at z = -0.95,
        // -0.25 and 0.45; a length of 0.8 or less gets none.
        for (float z = -size.z * 0.5f + 0.3f; z < size.z * 0.5f - 0.5f; z += 0.7f) {
          const float w = size.x * 0.4f;
          mesh.append(MeshBuilder::flatPolygon({{-w, z}, {0.0f, z + 0.45f}, {w, z}, {w, z + 0.2f}, {0.0f, z + 0.65f}, {-w, z + 0.2f}},
                                               size.y * 0.5f + 0.004f, glm::vec4(0.9f, 1.0f, 1.0f, 1)));
        }
      }
      break;
    }
  }
  auto shared = std::make_shared<const Mesh>(std::move(mesh));
  cache.emplace(key, shared);
  return shared;
}

std::shared_ptr<Material> partMaterial(PartStyle style) { return style == PartStyle::CHEVRONS ? speedMaterial() : material(); }

void dress(GameObject& body, int type) {
  auto shape = mesh(type);
  // An unknown type leaves the body without a renderer rather than failing.
  if (!shape) return;
  auto& renderer = body.addComponent<MeshRenderer>(shape, type == SPEED_1 || type == SPEED_2 ? speedMaterial() : material());
  renderer.reflected = type != SPEED_1 && type != SPEED_2;
}

// Takes no type, because panels share one mesh; the caller sets each one's position and opening.
void dressShutter(GameObject& shutterPart) {
  auto& renderer = shutterPart.addComponent<MeshRenderer>(shutterMesh(), material());
  renderer.reflected = true;
}

}  // namespace ObstacleArt
