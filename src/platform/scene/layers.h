// The named collision and drawing layers of the game's objects.
#pragma once

#include <string_view>

namespace Layers {

constexpr int DEFAULT = 0;
constexpr int UI = 5;
constexpr int BALL = 8;
constexpr int GHOST_BALL = 9;
constexpr int TWIN_BALL = 10;
constexpr int MULTI_BALL = 11;
constexpr int PIN = 12;
constexpr int GROUND = 13;
constexpr int OBSTACLE = 14;
constexpr int COUNT = 32;

/// The layer index of a name ("Ball", "GhostBall", ...); -1 for an unknown name.
int nameToLayer(std::string_view name);
/// The name of a layer index; "" when it has none.
std::string_view layerToName(int layer);

}  // namespace Layers
