// The lane and what surrounds it, as meshes in world coordinates: the oiled wood of the
// approach and lane bed, its foul line, dots and arrows, the gutters, the pin deck with
// its spots, the kickbacks, the pit and its cushion. Each lane type has its own wood
// tone and marking colour.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

/// The look of one lane type.
struct LaneLook {
  glm::vec3 woodTone{0.92f, 0.72f, 0.48f};
  glm::vec4 markingColor{0.35f, 0.08f, 0.05f, 1.0f};
  glm::vec3 gutterColor{0.55f, 0.57f, 0.6f};
  int seed = 1;

  /// Lane types 0..4; the bonus lane (5) is the wide golden one.
  static LaneLook forType(int laneType);
};

/// Where the lane's parts lie: the plain lane or the wide lane of the hundred-pin field,
/// whose deck starts further up the lane for the deeper field.
struct LaneExtent {
  float width;
  float deckStartZ;
  float deckEndZ;
  float backWallZ;
  /// Head pins of the racks whose spots the deck shows.
  std::vector<Vector2> rackHeads;

  static LaneExtent forLane(bool wide);
};

namespace LaneArt {

/// Lane type of the wide lane of bonus stages and the hundred-pin field.
constexpr int BONUS_LANE = 5;

/// The approach and lane bed up to the pin deck, `width` across, top at y 0.
Mesh laneBed(const LaneExtent& lane);
/// Foul line, approach dots, lane dots and the seven arrows, just above the wood.
Mesh markings(const LaneExtent& lane, const glm::vec4& color);
/// Facets round a gutter's channel: enough for its highlight to run smoothly along the
/// bowler's own lane, fewer for the neighbours' gutters seen from afar. Each facet is a
/// long sliver down the lane, which a software rasterizer pays for by its length.
inline constexpr int GUTTER_SEGMENTS = 10;
inline constexpr int DISTANT_GUTTER_SEGMENTS = 6;
/// One gutter channel beside the lane, `side` -1 left or +1 right.
Mesh gutter(const LaneExtent& lane, int side, const glm::vec3& color, int segments = GUTTER_SEGMENTS);
/// The pin deck with the marks of the pin spots of every rack.
Mesh pinDeck(const LaneExtent& lane);
/// Side walls past the pins, the pit and the dark cushion at the back.
Mesh pitAndKickbacks(const LaneExtent& lane);
Mesh backWall(const LaneExtent& lane);

/// The polished wood of lane type `laneType` (shared per type).
std::shared_ptr<Material> woodMaterial(int laneType);
/// Flat painted parts (markings, metal of the gutters, the pit): colour comes from the
/// mesh's vertices.
std::shared_ptr<Material> paintMaterial();
std::shared_ptr<Material> metalMaterial();

}  // namespace LaneArt
