// Building the lane's meshes from the lane's measures.
#include "content/art/lane_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/lane_textures.h"
#include "content/art/mesh_builder.h"
#include "content/lane/lane_dimensions.h"

namespace LD = LaneDimensions;

namespace {
// Markings, in lane units from the foul line (the lane's length is to scale with a real
// lane's 60 feet from the foul line to the head pin).
constexpr float UNITS_PER_FOOT = LD::HEAD_PIN_Z / 60.0f;

float boardX(float width, int boardFromRight) {
  const float board = width / static_cast<float>(LaneTextures::BOARDS);
  return width * 0.5f - (static_cast<float>(boardFromRight) - 0.5f) * board;
}
}  // namespace

LaneLook LaneLook::forType(int laneType) {
  static const std::array<LaneLook, 6> looks = {{
      {{0.93f, 0.73f, 0.49f}, {0.38f, 0.07f, 0.05f, 1}, {0.56f, 0.58f, 0.62f}, 1},  // classic maple
      {{0.80f, 0.55f, 0.33f}, {0.05f, 0.05f, 0.06f, 1}, {0.25f, 0.26f, 0.3f}, 2},   // dark honey
      {{0.96f, 0.84f, 0.64f}, {0.05f, 0.35f, 0.55f, 1}, {0.7f, 0.72f, 0.75f}, 3},   // pale birch
      {{0.85f, 0.63f, 0.45f}, {0.55f, 0.1f, 0.45f, 1}, {0.45f, 0.35f, 0.5f}, 4},    // rose wood
      {{0.78f, 0.80f, 0.84f}, {0.1f, 0.25f, 0.55f, 1}, {0.6f, 0.7f, 0.8f}, 5},      // white-washed
      {{0.98f, 0.80f, 0.45f}, {0.6f, 0.15f, 0.05f, 1}, {0.75f, 0.6f, 0.25f}, 6},    // bonus gold
  }};
  return looks[static_cast<std::size_t>(std::clamp(laneType, 0, 5))];
}

LaneExtent LaneExtent::forLane(bool wide) {
  LaneExtent lane;
  if (wide) {
    lane = {LD::BONUS_LANE_WIDTH, LD::FIELD_DECK_START_Z, LD::FIELD_DECK_END_Z, LD::FIELD_DECK_END_Z + LD::PIT_LENGTH, {}};
    for (int r = 0; r < LD::FIELD_RACKS; ++r) lane.rackHeads.push_back(Vector2(LD::fieldRackHead(r).x, LD::fieldRackHead(r).z));
  } else {
    lane = {LD::LANE_WIDTH, LD::PIN_DECK_START_Z, LD::PIN_DECK_END_Z, LD::BACK_WALL_Z, {Vector2(0.0f, LD::HEAD_PIN_Z)}};
  }
  return lane;
}

namespace LaneArt {

Mesh laneBed(const LaneExtent& lane) {
  Mesh mesh;
  const float width = lane.width;
  const float DECK_START_Z = lane.deckStartZ;
  const float start = LD::LANE_START_Z;
  const float length = DECK_START_Z - start;
  // Cut into pieces along z so the vertex colour can shade the approach, the maple head
  // and the darker pine of the middle of the lane.
  const int pieces = 24;
  Mesh top = MeshBuilder::plane(Vector3(0, 0, start + length * 0.5f), width, length, glm::vec4(1.0f),
                                Vector2(width / LD::LANE_WIDTH, length / LaneTextures::WOOD_REPEAT_LENGTH), pieces);
  for (Vertex& v : top.vertices) {
    const float z = v.position.z;
    float shade = 1.0f;
    if (z < 0.0f) shade = 1.04f;  // the approach: unoiled and lighter
    else if (z > 16.0f * UNITS_PER_FOOT && z < DECK_START_Z - 6.0f) shade = 0.9f;  // pine
    v.color = glm::vec4(glm::vec3(shade), 1.0f);
  }
  mesh.append(top);
  // The lane's edges drop into the gutters: only their outer faces show. The others
  // would lie under the lane's top or inside it, and long slivers like these cost a
  // software rasterizer far more than the few pixels they cover.
  for (float side : {-1.0f, 1.0f}) {
    Mesh edge = MeshBuilder::box(Vector3(side * (width * 0.5f - 0.02f), -LD::GUTTER_DEPTH * 0.5f, start + length * 0.5f),
                                 Vector3(0.04f, LD::GUTTER_DEPTH, length), glm::vec4(0.7f, 0.55f, 0.38f, 1.0f),
                                 side > 0.0f ? MeshBuilder::POS_X_FACE : MeshBuilder::NEG_X_FACE);
    mesh.append(edge);
  }
  return mesh;
}

Mesh markings(const LaneExtent& lane, const glm::vec4& color) {
  Mesh mesh;
  const float width = lane.width;
  const float lift = 0.004f;
  // Foul line across the whole lane and the gutters.
  mesh.append(MeshBuilder::plane(Vector3(0, lift, LD::FOUL_LINE_Z), width + 2.0f * LD::GUTTER_WIDTH, 0.08f,
                                 glm::vec4(0.08f, 0.06f, 0.05f, 1.0f)));
  const int dotBoards[] = {3, 5, 8, 11, 14};
  const int sets = std::max(1, static_cast<int>(std::lround(width / LD::LANE_WIDTH)));
  for (int set = 0; set < sets; ++set) {
    const float setWidth = width / static_cast<float>(sets);
    const float offset = -width * 0.5f + setWidth * (static_cast<float>(set) + 0.5f);
    for (int board : dotBoards) {
      for (float mirror : {-1.0f, 1.0f}) {
        const float x = offset + mirror * boardX(setWidth, board);
        for (float z : {-3.0f * UNITS_PER_FOOT, -1.2f * UNITS_PER_FOOT, 7.0f * UNITS_PER_FOOT}) {
          mesh.append(MeshBuilder::disc(Vector2(x, z), 0.05f, lift, 12, color));
        }
      }
    }
    // Seven arrows in a V, the middle one farthest down the lane.
    const int arrowBoards[] = {5, 10, 15, 20, 25, 30, 35};
    for (int board : arrowBoards) {
      const float x = offset + boardX(setWidth, board);
      const float fromMiddle = std::abs(static_cast<float>(board - 20)) / 5.0f;
      const float tip = (16.0f - fromMiddle * 1.0f) * UNITS_PER_FOOT;
      const float halfBase = 0.055f;
      mesh.append(MeshBuilder::flatPolygon({{x - halfBase, tip - 1.1f}, {x, tip}, {x + halfBase, tip - 1.1f}}, lift, color));
    }
  }
  return mesh;
}

Mesh gutter(const LaneExtent& lane, int side, const glm::vec3& color, int segments) {
  const float laneWidth = lane.width;
  const float radius = LD::GUTTER_WIDTH * 0.5f;
  const float length = lane.deckEndZ - LD::LANE_START_Z;
  Mesh pipe = MeshBuilder::halfPipe(radius, length, segments, glm::vec4(color, 1.0f));
  const float centreX = static_cast<float>(side) * (laneWidth * 0.5f + radius);
  const Matrix4 place = glm::scale(glm::translate(Matrix4(1.0f), Vector3(centreX, 0.0f, LD::LANE_START_Z)),
                                   Vector3(1.0f, LD::GUTTER_DEPTH / radius, 1.0f));
  Mesh mesh;
  mesh.append(pipe, place);
  // The cap between this lane and the next: a rounded rail outside the gutter.
  const float railX = static_cast<float>(side) * (laneWidth * 0.5f + LD::GUTTER_WIDTH + 0.12f);
  mesh.append(MeshBuilder::box(Vector3(railX, 0.04f, LD::LANE_START_Z + length * 0.5f), Vector3(0.24f, 0.12f, length),
                               glm::vec4(color * 0.8f, 1.0f)));
  return mesh;
}

Mesh pinDeck(const LaneExtent& lane) {
  Mesh mesh;
  const float width = lane.width;
  const float DECK_START_Z = lane.deckStartZ;
  const float length = lane.deckEndZ - DECK_START_Z;
  Mesh top = MeshBuilder::plane(Vector3(0, 0, DECK_START_Z + length * 0.5f), width, length, glm::vec4(1.07f, 1.05f, 1.0f, 1.0f),
                                Vector2(width / LD::LANE_WIDTH, length / LaneTextures::WOOD_REPEAT_LENGTH));
  mesh.append(top);
  // The deck's front edge, where it meets the lane, and the spots of the pins.
  mesh.append(MeshBuilder::plane(Vector3(0, 0.003f, DECK_START_Z + 0.02f), width, 0.04f, glm::vec4(0.45f, 0.3f, 0.18f, 1)));
  for (const Vector2& head : lane.rackHeads) {
    for (int pin = 1; pin <= 10; ++pin) {
      const LD::PinSpot spot = LD::pinSpot(pin);
      mesh.append(MeshBuilder::disc(Vector2(head.x + spot.x, head.y + spot.z), 0.11f, 0.003f, 14,
                                    glm::vec4(0.62f, 0.48f, 0.34f, 1.0f)));
    }
  }
  return mesh;
}

Mesh pitAndKickbacks(const LaneExtent& lane) {
  Mesh mesh;
  const float laneWidth = lane.width;
  const float outer = laneWidth * 0.5f + LD::GUTTER_WIDTH + 0.25f;
  const glm::vec4 kick(0.12f, 0.12f, 0.14f, 1.0f);
  for (float side : {-1.0f, 1.0f}) {
    const float z0 = lane.deckStartZ - 3.0f, z1 = lane.backWallZ;
    mesh.append(MeshBuilder::box(Vector3(side * (outer + 0.1f), 1.4f, (z0 + z1) * 0.5f), Vector3(0.2f, 4.2f, z1 - z0), kick));
  }
  const float pitLength = lane.backWallZ - lane.deckEndZ;
  const glm::vec4 pit(0.03f, 0.03f, 0.035f, 1.0f);
  mesh.append(MeshBuilder::plane(Vector3(0, -LD::PIT_DEPTH, lane.deckEndZ + pitLength * 0.5f), outer * 2.0f, pitLength, pit));
  // The deck's back edge falls into the pit.
  Mesh edge = MeshBuilder::box(Vector3(0, -LD::PIT_DEPTH * 0.5f, lane.deckEndZ + 0.05f),
                               Vector3(outer * 2.0f, LD::PIT_DEPTH, 0.1f), glm::vec4(0.2f, 0.14f, 0.1f, 1));
  mesh.append(edge);
  return mesh;
}

Mesh backWall(const LaneExtent& lane) {
  Mesh mesh;
  const float laneWidth = lane.width;
  const float outer = laneWidth * 0.5f + LD::GUTTER_WIDTH + 0.25f;
  // A heavy curtain: vertical folds in alternating shades.
  const int folds = static_cast<int>(outer * 2.0f / 0.35f);
  for (int f = 0; f < folds; ++f) {
    const float x0 = -outer + outer * 2.0f * static_cast<float>(f) / folds;
    const float x1 = -outer + outer * 2.0f * static_cast<float>(f + 1) / folds;
    const float shade = f % 2 == 0 ? 0.07f : 0.1f;
    mesh.append(MeshBuilder::wall(x0, x1, -LD::PIT_DEPTH, 3.6f, lane.backWallZ, glm::vec4(shade * 0.6f, shade * 0.6f, shade * 0.7f, 1),
                                  glm::vec4(shade, shade, shade * 1.1f, 1)));
  }
  return mesh;
}

std::shared_ptr<Material> woodMaterial(int laneType) {
  static std::array<std::shared_ptr<Material>, 6> cache;
  const auto index = static_cast<std::size_t>(std::clamp(laneType, 0, 5));
  if (!cache[index]) {
    const LaneLook look = LaneLook::forType(laneType);
    auto m = std::make_shared<Material>();
    m->texture = LaneTextures::wood(look.woodTone, look.seed);
    m->specular = 0.55f;
    m->shininess = 70.0f;
    m->reflectivity = 0.22f;
    cache[index] = std::move(m);
  }
  return cache[index];
}

std::shared_ptr<Material> paintMaterial() {
  static const auto m = [] {
    auto paint = std::make_shared<Material>();
    paint->specular = 0.15f;
    paint->cullBackFaces = true;  // markings face up, the pit's boxes and curtain toward the bowler
    return paint;
  }();
  return m;
}

std::shared_ptr<Material> metalMaterial() {
  static const auto m = [] {
    auto metal = std::make_shared<Material>();
    metal->specular = 0.9f;
    metal->shininess = 40.0f;
    metal->rim = 0.2f;
    metal->cullBackFaces = true;  // the channels are seen from inside, the rails from outside
    return metal;
  }();
  return m;
}

}  // namespace LaneArt
