// The wood of the lanes: maple boards with their grain and seams, in the tone of each
// lane type, tiling along the lane.
#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace LaneTextures {

/// Boards across the lane bed (a real lane has 39).
constexpr int BOARDS = 39;
/// Lane units along z that one copy of the wood texture covers.
constexpr float WOOD_REPEAT_LENGTH = 9.0f;

/// Boards of maple across the texture's width, grain along its height. `tone` tints the
/// wood (lane types differ), `seed` varies the grain.
std::shared_ptr<const Texture> wood(const glm::vec3& tone, int seed, int boards = BOARDS);

}  // namespace LaneTextures
