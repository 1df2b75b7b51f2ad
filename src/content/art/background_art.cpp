// The six rooms.
#include "content/art/background_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/art/mesh_builder.h"
#include "content/art/noise.h"
#include "content/lane/lane_dimensions.h"

namespace LD = LaneDimensions;

namespace {

constexpr float ROOM_FRONT_Z = -30.0f;
constexpr float PANEL_Z = LD::HEAD_PIN_Z - 3.5f;
constexpr float PANEL_BOTTOM = 3.4f;
constexpr float PANEL_TOP = 6.6f;

glm::vec4 rgb(float r, float g, float b) { return glm::vec4(r, g, b, 1.0f); }

// A flat slab between two heights, as a box.
void slab(Mesh& mesh, float x0, float x1, float y0, float y1, float z0, float z1, const glm::vec4& color) {
  mesh.append(MeshBuilder::box(Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f),
                               Vector3(std::abs(x1 - x0), std::abs(y1 - y0), std::abs(z1 - z0)), color));
}

// A wall at x facing the lane, running along z, shaded from bottom to top.
void sideWall(Mesh& mesh, float x, float y0, float y1, float z0, float z1, const glm::vec4& bottom, const glm::vec4& top) {
  Mesh wall = MeshBuilder::wall(z0, z1, y0, y1, 0.0f, bottom, top);
  const float turn = x < 0 ? -90.0f : 90.0f;
  mesh.append(wall, glm::translate(Matrix4(1.0f), Vector3(x, 0, 0)) * glm::mat4_cast(math::fromEuler({0, turn, 0})) *
                        glm::scale(Matrix4(1.0f), Vector3(x < 0 ? 1.0f : -1.0f, 1, 1)));
}

struct Extent {
  float outer;  // half the width of all lanes together
  float wallX;  // where the side walls stand
};

Extent extentOf(float laneWidth, int neighbours) {
  const float pitch = BackgroundArt::lanePitch(laneWidth);
  const float outer = laneWidth * 0.5f + LD::GUTTER_WIDTH + 0.4f + pitch * static_cast<float>(neighbours);
  return {outer, outer + 2.5f};
}

// A fitting under the ceiling, seen only from below: a box without its top face.
void ceilingSlab(Mesh& mesh, float x0, float x1, float y0, float y1, float z0, float z1, const glm::vec4& color) {
  mesh.append(MeshBuilder::box(Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f),
                               Vector3(std::abs(x1 - x0), std::abs(y1 - y0), std::abs(z1 - z0)), color,
                               MeshBuilder::ALL_FACES & ~MeshBuilder::TOP_FACE));
}

// Rows of lamps or strips across the ceiling, as glowing boxes.
void ceilingLamps(Mesh& glow, float halfWidth, float height, float spacing, const glm::vec4& color, float width) {
  // Fixtures in a grid over the lanes, a dim housing round each.
  for (float z = ROOM_FRONT_Z + 8.0f; z < LD::HEAD_PIN_Z; z += spacing) {
    for (float x = -halfWidth; x <= halfWidth; x += 4.25f) {
      ceilingSlab(glow, x - 0.9f, x + 0.9f, height - 0.1f, height, z, z + width, color);
      ceilingSlab(glow, x - 1.1f, x + 1.1f, height - 0.02f, height + 0.01f, z - 0.2f, z + width + 0.2f, color * 0.35f);
    }
  }
}

using Painter = std::function<glm::vec3(float u, float v)>;

std::shared_ptr<const Texture> paintPanel(const Painter& painter) {
  // Seen from the pins the panel fills the view's width: a texel per screen pixel there.
  // Each texel averages four points of the painting, so the painted shapes' edges are
  // smooth, not stair steps.
  constexpr int W = 1024, H = 256;
  constexpr float SUBSAMPLES[4][2] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.125f, 0.625f}, {0.625f, 0.875f}};
  auto texture = std::make_shared<Texture>(W, H);
  texture->repeat = false;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      glm::vec3 sum(0.0f);
      for (const auto& s : SUBSAMPLES) {
        const float u = (static_cast<float>(x) + s[0]) / W, v = (static_cast<float>(y) + s[1]) / H;
        sum += glm::clamp(painter(u, v), 0.0f, 1.0f);
      }
      texture->set(x, y, glm::vec4(sum * 0.25f, 1.0f));
    }
  }
  return texture;
}

// A five-pointed star of size r around (cx, cy) in panel pixels: 1 inside.
float star(float x, float y, float cx, float cy, float r) {
  const float dx = x - cx, dy = y - cy;
  const float angle = std::atan2(dy, dx);
  const float distance = std::sqrt(dx * dx + dy * dy);
  const float edge = r * (0.55f + 0.45f * std::pow(std::abs(std::cos(angle * 2.5f)), 3.0f));
  return distance < edge ? 1.0f : 0.0f;
}

}  // namespace

namespace BackgroundArt {

float lanePitch(float laneWidth) { return laneWidth + 2.0f * LD::GUTTER_WIDTH + 0.8f; }

std::shared_ptr<const Texture> maskingTexture(int bgType) {
  switch (bgType) {
    case 0:  // classic: red with sweeping cream stripes and a row of pins
      return paintPanel([](float u, float v) {
        const float wave = std::sin(u * 9.0f) * 0.08f;
        const float stripe = std::abs(v - 0.55f - wave) < 0.05f || std::abs(v - 0.7f - wave) < 0.025f ? 1.0f : 0.0f;
        glm::vec3 c = glm::mix(glm::vec3(0.62f, 0.06f, 0.06f), glm::vec3(0.98f, 0.9f, 0.72f), stripe);
        // A row of painted pins: t runs from a pin's base (0) to its crown (1).
        const float pinU = std::fmod(u * 10.0f, 1.0f);
        const float t = (0.42f - v) / 0.34f;
        if (t > 0.0f && t < 1.0f) {
          const float knots[][2] = {{0.0f, 0.45f}, {0.3f, 1.0f}, {0.68f, 0.4f}, {0.85f, 0.55f}, {1.0f, 0.0f}};
          float r = 0.0f;
          for (int k = 0; k < 4; ++k) {
            if (t >= knots[k][0] && t <= knots[k + 1][0]) {
              r = glm::mix(knots[k][1], knots[k + 1][1], (t - knots[k][0]) / (knots[k + 1][0] - knots[k][0]));
            }
          }
          if (std::abs(pinU - 0.5f) < 0.17f * r) {
            const bool stripe = (t > 0.6f && t < 0.64f) || (t > 0.68f && t < 0.72f);
            c = stripe ? glm::vec3(0.8f, 0.05f, 0.05f) : glm::vec3(0.98f);
          }
        }
        return c;
      });
    case 1:  // neon: black with glowing zig-zags
      return paintPanel([](float u, float v) {
        const float zig = std::abs(std::fmod(u * 16.0f, 2.0f) - 1.0f) * 0.5f + 0.25f;
        glm::vec3 c(0.02f, 0.01f, 0.04f);
        const float d1 = std::abs(v - zig), d2 = std::abs(v - (1.0f - zig));
        c += glm::vec3(1.0f, 0.1f, 0.8f) * std::exp(-d1 * 60.0f) + glm::vec3(0.1f, 0.9f, 1.0f) * std::exp(-d2 * 60.0f);
        return c;
      });
    case 2:  // diner: turquoise with atomic starbursts
      return paintPanel([](float u, float v) {
        glm::vec3 c(0.1f, 0.65f, 0.65f);
        for (int i = 0; i < 5; ++i) {
          const float cx = 0.1f + 0.2f * static_cast<float>(i);
          if (star(u * 4.0f, v, cx * 4.0f, 0.5f, 0.32f) > 0.0f) c = i % 2 ? glm::vec3(0.95f, 0.3f, 0.25f) : glm::vec3(1.0f, 0.92f, 0.6f);
        }
        if (v < 0.08f || v > 0.92f) c = glm::vec3(0.95f, 0.92f, 0.85f);
        return c;
      });
    case 3:  // terrace: warm slats of a pergola
      return paintPanel([](float u, float v) {
        const float slat = std::fmod(u * 24.0f, 1.0f) < 0.85f ? 1.0f : 0.55f;
        const float grain = Noise::fbm3(Vector3(u * 40.0f, v * 4.0f, 1.0f), 3, 12);
        return glm::vec3(0.55f, 0.34f, 0.18f) * slat * (0.8f + 0.4f * grain);
      });
    case 4:  // ice: frosted blue with snowflakes
      return paintPanel([](float u, float v) {
        const float frost = Noise::fbm3(Vector3(u * 12.0f, v * 3.0f, 2.0f), 4, 13);
        glm::vec3 c = glm::mix(glm::vec3(0.55f, 0.75f, 0.95f), glm::vec3(0.95f, 0.98f, 1.0f), frost);
        const float cellU = std::fmod(u * 12.0f, 1.0f) - 0.5f, cellV = v - 0.5f;
        const float angle = std::atan2(cellV, cellU * 0.25f);
        const float r = std::sqrt(cellU * cellU * 0.0625f + cellV * cellV);
        if (r < 0.3f && std::abs(std::sin(angle * 3.0f)) < 0.12f) c = glm::vec3(1.0f);
        return c;
      });
    default:  // bonus hall: gold with a big star
      return paintPanel([](float u, float v) {
        const float shine = 0.8f + 0.2f * std::sin(u * 40.0f + v * 8.0f);
        glm::vec3 c = glm::vec3(0.85f, 0.6f, 0.15f) * shine;
        if (star(u * 4.0f, v, 2.0f, 0.5f, 0.42f) > 0.0f) c = glm::vec3(1.0f, 0.95f, 0.7f);
        if (star(u * 4.0f, v, 0.6f, 0.5f, 0.25f) > 0.0f || star(u * 4.0f, v, 3.4f, 0.5f, 0.25f) > 0.0f) c = glm::vec3(0.6f, 0.1f, 0.1f);
        return c;
      });
  }
}

Room build(int bgType, float laneWidth) {
  Room room;
  Mesh lit, glow;
  const bool bonus = bgType == BONUS;
  const int type = bonus ? BONUS : std::clamp(bgType, 0, COUNT - 1);
  room.neighbourLanesEachSide = bonus ? 1 : (type == 3 ? 2 : 3);
  const Extent e = extentOf(laneWidth, room.neighbourLanesEachSide);
  const float backZ = LD::BACK_WALL_Z + 0.5f;
  RoomLight& L = room.light;

  // The masking panel spans every lane; its painting shows on ours and the neighbours'.
  const float panelHalf = e.outer;
  Mesh panel = MeshBuilder::wall(-panelHalf, panelHalf, PANEL_BOTTOM, PANEL_TOP, PANEL_Z, glm::vec4(1), glm::vec4(1));
  const float repeats = panelHalf * 2.0f / lanePitch(laneWidth);
  for (Vertex& v : panel.vertices) v.uv = Vector2((v.uv.x - 0.5f) * repeats + 0.5f, 1.0f - v.uv.y);
  // Above and below the panel the room closes off the pin end.
  const glm::vec4 panelBack(0.04f, 0.04f, 0.05f, 1.0f);
  slab(lit, -panelHalf, panelHalf, PANEL_TOP, PANEL_TOP + 0.25f, PANEL_Z - 0.3f, PANEL_Z + 0.01f, panelBack);
  room.maskingPanel = std::make_shared<const Mesh>(std::move(panel));
  auto masking = std::make_shared<Material>();
  masking->texture = maskingTexture(type);
  // It hangs above the pins and the light falls away from it: no shadow ever reaches it,
  // so it skips the shadow lookup.
  masking->receiveShadows = false;
  masking->uvScale = Vector2(1, 1);
  masking->specular = 0.1f;
  masking->emission = type == 1 ? glm::vec3(0.25f) : glm::vec3(0.12f);
  room.maskingMaterial = std::move(masking);
  // The floor under the approach and between the lanes.
  const float floorY = -LD::GUTTER_DEPTH - 0.02f;

  switch (type) {
    case 0: {  // Classic alley: wood panelling, warm lamps, dark red carpet on the concourse.
      L = RoomLight{{0.2f, -1.0f, 0.45f}, {1.0f, 0.9f, 0.75f}, 1.05f, {0.42f, 0.36f, 0.3f}, {0.16f, 0.1f, 0.07f},
                    {0.12f, 0.07f, 0.05f}, 0.0045f, rgb(0.12f, 0.07f, 0.05f)};
      sideWall(lit, -e.wallX, floorY, 12.0f, ROOM_FRONT_Z, backZ, rgb(0.32f, 0.18f, 0.1f), rgb(0.5f, 0.3f, 0.16f));
      sideWall(lit, e.wallX, floorY, 12.0f, ROOM_FRONT_Z, backZ, rgb(0.32f, 0.18f, 0.1f), rgb(0.5f, 0.3f, 0.16f));
      for (float z = ROOM_FRONT_Z; z < backZ; z += 6.0f) {  // panel battens
        slab(lit, -e.wallX, -e.wallX + 0.15f, floorY, 12.0f, z, z + 0.3f, rgb(0.22f, 0.12f, 0.07f));
        slab(lit, e.wallX - 0.15f, e.wallX, floorY, 12.0f, z, z + 0.3f, rgb(0.22f, 0.12f, 0.07f));
      }
      slab(lit, -e.wallX, e.wallX, 12.0f, 12.3f, ROOM_FRONT_Z, backZ, rgb(0.18f, 0.12f, 0.09f));
      slab(lit, -e.wallX, e.wallX, floorY - 0.1f, floorY, ROOM_FRONT_Z, LD::LANE_START_Z, rgb(0.35f, 0.05f, 0.07f));
      ceilingLamps(glow, e.outer, 11.9f, 9.0f, rgb(1.0f, 0.85f, 0.55f), 0.6f);
      slab(glow, -e.outer, e.outer, PANEL_BOTTOM - 0.14f, PANEL_BOTTOM, PANEL_Z - 0.05f, PANEL_Z, rgb(1.0f, 0.9f, 0.6f));
      room.neighbourLaneType = 0;
      break;
    }
    case 1: {  // Neon night: a black club with magenta and cyan tubes, purple haze.
      L = RoomLight{{-0.15f, -1.0f, 0.3f}, {0.75f, 0.65f, 1.0f}, 0.95f, {0.3f, 0.2f, 0.45f}, {0.1f, 0.03f, 0.12f},
                    {0.1f, 0.02f, 0.14f}, 0.009f, rgb(0.04f, 0.01f, 0.07f)};
      sideWall(lit, -e.wallX, floorY, 10.0f, ROOM_FRONT_Z, backZ, rgb(0.03f, 0.02f, 0.05f), rgb(0.06f, 0.03f, 0.1f));
      sideWall(lit, e.wallX, floorY, 10.0f, ROOM_FRONT_Z, backZ, rgb(0.03f, 0.02f, 0.05f), rgb(0.06f, 0.03f, 0.1f));
      slab(lit, -e.wallX, e.wallX, 10.0f, 10.3f, ROOM_FRONT_Z, backZ, rgb(0.02f, 0.01f, 0.03f));
      for (int i = 0; i < 4; ++i) {  // tubes along the walls
        const glm::vec4 c = i % 2 ? rgb(0.1f, 0.95f, 1.0f) : rgb(1.0f, 0.15f, 0.85f);
        const float y = 1.5f + 2.2f * static_cast<float>(i);
        slab(glow, -e.wallX + 0.05f, -e.wallX + 0.2f, y, y + 0.12f, ROOM_FRONT_Z, backZ, c);
        slab(glow, e.wallX - 0.2f, e.wallX - 0.05f, y, y + 0.12f, ROOM_FRONT_Z, backZ, c);
      }
      ceilingLamps(glow, e.outer, 9.9f, 7.0f, rgb(0.9f, 0.2f, 1.0f), 0.15f);
      // Glowing rails on the lane caps.
      const float pitch = lanePitch(laneWidth);
      for (int n = -room.neighbourLanesEachSide; n <= room.neighbourLanesEachSide + 1; ++n) {
        const float x = (static_cast<float>(n) - 0.5f) * pitch;
        slab(glow, x - 0.05f, x + 0.05f, 0.08f, 0.14f, LD::LANE_START_Z, LD::PIN_DECK_END_Z, n % 2 ? rgb(0.1f, 0.9f, 1.0f) : rgb(1.0f, 0.2f, 0.8f));
      }
      room.neighbourLaneType = 1;
      break;
    }
    case 2: {  // Fifties diner: cream and turquoise, chequered concourse, bright and cheerful.
      L = RoomLight{{0.35f, -1.0f, 0.25f}, {1.0f, 0.98f, 0.92f}, 1.0f, {0.55f, 0.55f, 0.52f}, {0.25f, 0.2f, 0.18f},
                    {0.75f, 0.9f, 0.88f}, 0.003f, rgb(0.75f, 0.9f, 0.88f)};
      sideWall(lit, -e.wallX, floorY, 4.0f, ROOM_FRONT_Z, backZ, rgb(0.08f, 0.55f, 0.55f), rgb(0.1f, 0.6f, 0.6f));
      sideWall(lit, e.wallX, floorY, 4.0f, ROOM_FRONT_Z, backZ, rgb(0.08f, 0.55f, 0.55f), rgb(0.1f, 0.6f, 0.6f));
      sideWall(lit, -e.wallX, 4.0f, 11.0f, ROOM_FRONT_Z, backZ, rgb(0.95f, 0.9f, 0.78f), rgb(0.98f, 0.95f, 0.85f));
      sideWall(lit, e.wallX, 4.0f, 11.0f, ROOM_FRONT_Z, backZ, rgb(0.95f, 0.9f, 0.78f), rgb(0.98f, 0.95f, 0.85f));
      slab(lit, -e.wallX, e.wallX, 11.0f, 11.3f, ROOM_FRONT_Z, backZ, rgb(0.9f, 0.88f, 0.82f));
      for (int i = -20; i < 20; ++i) {  // chequered floor in front of the lanes
        for (int j = 0; j < 11; ++j) {
          const glm::vec4 c = (i + j) % 2 ? rgb(0.85f, 0.1f, 0.12f) : rgb(0.95f, 0.95f, 0.92f);
          slab(lit, static_cast<float>(i) * 2.0f, static_cast<float>(i + 1) * 2.0f, floorY - 0.1f, floorY,
               ROOM_FRONT_Z + static_cast<float>(j) * 2.0f, ROOM_FRONT_Z + static_cast<float>(j + 1) * 2.0f, c);
        }
      }
      ceilingLamps(glow, e.outer * 0.2f, 10.9f, 12.0f, rgb(1.0f, 1.0f, 0.9f), 1.2f);
      room.neighbourLaneType = 2;
      break;
    }
    case 3: {  // Sunset terrace: open to an evening sky, hills far away, low sun behind the pins.
      L = RoomLight{{0.3f, -0.55f, -0.75f}, {1.0f, 0.7f, 0.45f}, 1.15f, {0.55f, 0.42f, 0.5f}, {0.22f, 0.14f, 0.1f},
                    {0.95f, 0.6f, 0.45f}, 0.0035f, rgb(0.95f, 0.6f, 0.45f)};
      // The sky: a great curved backdrop, gold at the horizon to violet above.
      for (int s = 0; s < 24; ++s) {
        const float a0 = -1.3f + 2.6f * static_cast<float>(s) / 24.0f, a1 = -1.3f + 2.6f * static_cast<float>(s + 1) / 24.0f;
        const float r = 190.0f;
        const Vector3 p0(std::sin(a0) * r, 0, 60.0f + std::cos(a0) * r), p1(std::sin(a1) * r, 0, 60.0f + std::cos(a1) * r);
        const float middle = (a0 + a1) * 0.5f;
        const Vector3 inward(-std::sin(middle), 0.0f, -std::cos(middle));
        for (int band = 0; band < 4; ++band) {
          const float y0 = -5.0f + 30.0f * static_cast<float>(band), y1 = y0 + 30.0f;
          const glm::vec4 colours[5] = {rgb(1.0f, 0.62f, 0.3f), rgb(0.98f, 0.45f, 0.35f), rgb(0.65f, 0.3f, 0.5f),
                                        rgb(0.3f, 0.18f, 0.45f), rgb(0.15f, 0.1f, 0.3f)};
          // Facing the lanes at the backdrop's centre, wound clockwise seen from there.
          Mesh piece;
          piece.vertices = {{{p0.x, y0, p0.z}, inward, {0, 0}, colours[band]},
                            {{p1.x, y0, p1.z}, inward, {1, 0}, colours[band]},
                            {{p1.x, y1, p1.z}, inward, {1, 1}, colours[band + 1]},
                            {{p0.x, y1, p0.z}, inward, {0, 1}, colours[band + 1]}};
          piece.indices = {0, 3, 2, 0, 2, 1};
          glow.append(piece);
        }
        // Hills against the sky.
        const float h0 = 6.0f + 9.0f * Noise::fbm3(Vector3(a0 * 3.0f, 0, 0), 3, 21);
        const float h1 = 6.0f + 9.0f * Noise::fbm3(Vector3(a1 * 3.0f, 0, 0), 3, 21);
        Mesh hill;
        const float k = 0.97f;
        hill.vertices = {{{p0.x * k, -5, 60 + (p0.z - 60) * k}, inward, {0, 0}, rgb(0.2f, 0.1f, 0.2f)},
                         {{p1.x * k, -5, 60 + (p1.z - 60) * k}, inward, {1, 0}, rgb(0.2f, 0.1f, 0.2f)},
                         {{p1.x * k, h1, 60 + (p1.z - 60) * k}, inward, {1, 1}, rgb(0.38f, 0.2f, 0.32f)},
                         {{p0.x * k, h0, 60 + (p0.z - 60) * k}, inward, {0, 1}, rgb(0.38f, 0.2f, 0.32f)}};
        hill.indices = {0, 3, 2, 0, 2, 1};
        glow.append(hill);
      }
      glow.append(MeshBuilder::disc(Vector2(0.0f), 14.0f, 0.0f, 32, rgb(1.0f, 0.85f, 0.5f)),
                  glm::translate(Matrix4(1.0f), Vector3(-30.0f, 16.0f, 240.0f)) * glm::mat4_cast(math::fromEuler({-90, 0, 0})));
      // A stone terrace and wooden posts along its edges.
      slab(lit, -60.0f, 60.0f, floorY - 0.2f, floorY, ROOM_FRONT_Z, backZ + 10.0f, rgb(0.55f, 0.45f, 0.38f));
      for (float z = ROOM_FRONT_Z + 5.0f; z < backZ; z += 12.0f) {
        for (float side : {-1.0f, 1.0f}) slab(lit, side * e.wallX - 0.3f, side * e.wallX + 0.3f, floorY, 7.0f, z, z + 0.6f, rgb(0.4f, 0.25f, 0.14f));
      }
      for (float side : {-1.0f, 1.0f}) slab(lit, side * e.wallX - 0.35f, side * e.wallX + 0.35f, 7.0f, 7.5f, ROOM_FRONT_Z, backZ, rgb(0.42f, 0.27f, 0.15f));
      // String lights between the posts.
      for (float z = ROOM_FRONT_Z + 8.0f; z < backZ; z += 3.0f) {
        for (float x = -e.wallX; x < e.wallX; x += 2.0f) {
          slab(glow, x, x + 0.12f, 6.3f + 0.3f * std::sin(x * 0.3f), 6.42f + 0.3f * std::sin(x * 0.3f), z, z + 0.12f,
               rgb(1.0f, 0.9f, 0.6f));
        }
      }
      room.neighbourLaneType = 3;
      break;
    }
    case 4: {  // Ice palace: pale walls of ice, icicles, a cold bright light and white haze.
      L = RoomLight{{-0.3f, -1.0f, 0.4f}, {0.85f, 0.93f, 1.0f}, 1.0f, {0.5f, 0.6f, 0.72f}, {0.25f, 0.3f, 0.38f},
                    {0.78f, 0.87f, 0.95f}, 0.006f, rgb(0.78f, 0.87f, 0.95f)};
      for (float side : {-1.0f, 1.0f}) {
        sideWall(lit, side * e.wallX, floorY, 12.0f, ROOM_FRONT_Z, backZ, rgb(0.55f, 0.72f, 0.88f), rgb(0.85f, 0.93f, 1.0f));
        for (float z = ROOM_FRONT_Z; z < backZ; z += 4.0f) {  // ice blocks
          const float shade = 0.85f + 0.15f * Noise::hash(static_cast<int>(z), side > 0, 0, 31);
          slab(lit, side * e.wallX - 0.4f, side * e.wallX + 0.4f, floorY, 12.0f, z, z + 3.8f, rgb(0.7f * shade, 0.85f * shade, 0.97f * shade));
        }
      }
      slab(lit, -e.wallX, e.wallX, 12.0f, 12.4f, ROOM_FRONT_Z, backZ, rgb(0.8f, 0.9f, 1.0f));
      slab(lit, -e.wallX, e.wallX, floorY - 0.1f, floorY, ROOM_FRONT_Z, LD::LANE_START_Z, rgb(0.92f, 0.96f, 1.0f));
      // Icicles hanging from the ceiling edges.
      for (float z = ROOM_FRONT_Z; z < backZ; z += 1.3f) {
        for (float side : {-1.0f, 1.0f}) {
          const float length = 1.0f + 2.5f * Noise::hash(static_cast<int>(z * 10.0f), side > 0, 1, 32);
          Mesh cone = MeshBuilder::lathe({{-length, 0.0f, rgb(0.9f, 0.97f, 1.0f)}, {0.0f, 0.25f, rgb(0.75f, 0.88f, 1.0f)}}, 6);
          lit.append(cone, glm::translate(Matrix4(1.0f), Vector3(side * (e.wallX - 0.8f), 12.0f, z)));
        }
      }
      ceilingLamps(glow, e.outer * 0.7f, 11.9f, 10.0f, rgb(0.8f, 0.95f, 1.0f), 0.5f);
      room.neighbourLaneType = 4;
      break;
    }
    default: {  // Bonus hall: royal blue, golden columns, a ceiling full of stars.
      L = RoomLight{{0.0f, -1.0f, 0.3f}, {1.0f, 0.92f, 0.75f}, 1.1f, {0.35f, 0.35f, 0.55f}, {0.15f, 0.12f, 0.2f},
                    {0.05f, 0.05f, 0.18f}, 0.005f, rgb(0.03f, 0.03f, 0.14f)};
      for (float side : {-1.0f, 1.0f}) {
        sideWall(lit, side * e.wallX, floorY, 14.0f, ROOM_FRONT_Z, backZ, rgb(0.06f, 0.07f, 0.3f), rgb(0.1f, 0.12f, 0.45f));
        for (float z = ROOM_FRONT_Z + 4.0f; z < backZ; z += 10.0f) {
          Mesh column = MeshBuilder::cylinder(0.7f, 14.0f - floorY, 16, rgb(0.95f, 0.72f, 0.25f));
          lit.append(column, glm::translate(Matrix4(1.0f), Vector3(side * (e.wallX - 1.0f), floorY, z)));
        }
      }
      slab(lit, -e.wallX, e.wallX, 14.0f, 14.3f, ROOM_FRONT_Z, backZ, rgb(0.03f, 0.03f, 0.12f));
      for (int i = 0; i < 260; ++i) {  // stars on the ceiling
        const float x = (Noise::hash(i, 0, 0, 41) * 2.0f - 1.0f) * e.wallX;
        const float z = ROOM_FRONT_Z + Noise::hash(i, 1, 0, 41) * (backZ - ROOM_FRONT_Z);
        const float s = 0.06f + 0.12f * Noise::hash(i, 2, 0, 41);
        slab(glow, x - s, x + s, 13.95f, 14.0f, z - s, z + s, rgb(1.0f, 0.95f, 0.75f));
      }
      slab(glow, -e.outer, e.outer, PANEL_BOTTOM - 0.14f, PANEL_BOTTOM, PANEL_Z - 0.05f, PANEL_Z, rgb(1.0f, 0.85f, 0.4f));
      room.neighbourLaneType = 5;
      break;
    }
  }
  // A floor under everything, dark, so no gap shows between lanes.
  slab(lit, -e.wallX, e.wallX, floorY - 0.05f, floorY, LD::LANE_START_Z, backZ, rgb(0.08f, 0.07f, 0.07f));
  // The room's light is worked out once here and kept in its colours: the room covers
  // much of the screen, and the software rasterizer shades it for almost nothing then.
  const Vector3 toLight = -glm::normalize(Vector3(L.direction));
  const Vector3 eye(0.0f, 3.0f, -7.0f);
  for (Vertex& v : lit.vertices) {
    const float diffuse = std::max(glm::dot(glm::normalize(v.normal), toLight), 0.0f);
    const glm::vec3 ambient = glm::mix(L.ambientGround, L.ambientSky, v.normal.y * 0.5f + 0.5f);
    glm::vec3 c = glm::vec3(v.color) * (ambient + L.color * L.intensity * diffuse * 0.8f);
    const float fog = 1.0f - std::exp(-L.fogDensity * glm::length(v.position - eye));
    c = glm::mix(c, L.fogColor, glm::clamp(fog, 0.0f, 1.0f));
    v.color = glm::vec4(c, v.color.a);
  }
  // The glowing parts are drawn as they are; together with the walls they are one draw.
  lit.append(glow);
  room.shell = std::make_shared<const Mesh>(std::move(lit));
  return room;
}

std::shared_ptr<Material> shellMaterial() {
  static const auto m = [] {
    auto shell = std::make_shared<Material>();
    shell->unlit = true;  // lit once when the room is built
    shell->receiveShadows = false;
    // The room is seen from inside: the faces turned away from the bowler (the backs of
    // the lamps, columns and slabs) are hidden behind the faces turned to them. Leaving them
    // out spares the rasterizer drawing them first and then drawing over them.
    shell->cullBackFaces = true;
    return shell;
  }();
  return m;
}

}  // namespace BackgroundArt
