/*
 * Translates between layer indices and names by a linear search of one fixed table that both
 * directions share.
 */
#include "platform/scene/layers.h"

#include <array>
#include <utility>

namespace Layers {

namespace {
constexpr std::array<std::pair<int, std::string_view>, 9> kNames{{
    {DEFAULT, "Default"},
    {UI, "UI"},
    {BALL, "Ball"},
    {GHOST_BALL, "GhostBall"},
    {TWIN_BALL, "TwinBall"},
    {MULTI_BALL, "MultiBall"},
    {PIN, "Pin"},
    {GROUND, "Ground"},
    {OBSTACLE, "Obstacle"},
}};
}  // namespace

int nameToLayer(std::string_view name) {
  // Names must match exactly, case included: "ball" gives -1.
  for (const auto& [layer, layerName] : kNames) {
    if (layerName == name) return layer;
  }
  return -1;
}

std::string_view layerToName(int layer) {
  // An index without an entry, such as 1, gives an empty view.
  for (const auto& [index, layerName] : kNames) {
    if (index == layer) return layerName;
  }
  return "";
}

}  // namespace Layers
