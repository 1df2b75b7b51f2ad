// The stage select's button pictures ("stage/open_0" .. "stage/open_4", "stage/lock",
// "stage/bonus", "stage/bonus_lock"), put together from the game's own art: the round
// button face tinted by what the stage is, three stars under it for the clear grade (gold
// face for a perfect game), a lock for a locked stage, the gift for a bonus stage.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/ui/sprite.h"

namespace StageButtonArt {

/// Size of every stage picture in layout units.
constexpr float WIDTH = 120.0f;
constexpr float HEIGHT = 144.0f;

/// Registers the "stage" pictures with the sprite library (safe to call again).
void registerAll();
/// Draws `name` at `pixelsPerUnit`; an invalid Sprite for a name it does not know.
Sprite make(const std::string& name, float pixelsPerUnit);

}  // namespace StageButtonArt
