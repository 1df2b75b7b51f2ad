// The rooms around the lane: five backgrounds (BGType 0..4) and the bonus hall (5), each
// with its own mood (a warm classic alley, a neon night club, a fifties diner, a sunset
// terrace open to the sky, an ice palace, and the golden hall of the bonus stages).
// A room is a few merged meshes, its masking panel, its neighbour lanes, and the light.
#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

/// The light and air of a room.
struct RoomLight {
  glm::vec3 direction{0.25f, -1.0f, 0.35f};  ///< the way the key light travels
  glm::vec3 color{1.0f, 0.95f, 0.85f};
  float intensity = 1.0f;
  glm::vec3 ambientSky{0.35f, 0.33f, 0.32f};
  glm::vec3 ambientGround{0.14f, 0.11f, 0.09f};
  glm::vec3 fogColor{0.05f, 0.04f, 0.04f};
  float fogDensity = 0.004f;
  glm::vec4 clearColor{0.05f, 0.04f, 0.04f, 1.0f};
};

/// The pieces of one room, ready to be put on scene objects.
struct Room {
  /// Walls, ceiling, furniture, lamps, neon and sky in one mesh, drawn unlit: the walls'
  /// light is worked out when the room is built and kept in their vertex colours.
  std::shared_ptr<const Mesh> shell;
  std::shared_ptr<const Mesh> maskingPanel;
  std::shared_ptr<Material> maskingMaterial;
  RoomLight light;
  int neighbourLanesEachSide = 3;
  /// Lane type of the neighbour lanes' wood.
  int neighbourLaneType = 0;
};

namespace BackgroundArt {

constexpr int COUNT = 5;
/// BGType value of the bonus hall (BG_Bonus1).
constexpr int BONUS = 5;

/// The room of background `bgType` for a lane `laneWidth` wide (the bonus lane is wide).
Room build(int bgType, float laneWidth);
/// The masking panel's painting of background `bgType`.
std::shared_ptr<const Texture> maskingTexture(int bgType);
/// The material every room's shell is drawn with.
std::shared_ptr<Material> shellMaterial();
/// Centre distance across from one lane to the next.
float lanePitch(float laneWidth);

}  // namespace BackgroundArt
