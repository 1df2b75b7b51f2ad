// Small helpers for the HUD parts that are made in code (frame boxes, pin marks, gauge
// icons): an element at a place, a picture, a text.
#pragma once

#include <string>

#include "platform/core/math.h"

class GameObject;
class Image;
class Text;

namespace HudParts {

/// An element under `parent` anchored at `anchor` (also its pivot), at `pos`, of `size`.
GameObject& element(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size);
/// An element with a picture, not catching touches.
Image& image(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 pos,
             Vector2 size, const glm::vec4& color);
/// An element with a one-line text that shrinks to fit.
Text& text(GameObject& parent, const std::string& name, float fontSize, Vector2 anchor, Vector2 pos, Vector2 size,
           const glm::vec4& color);
/// The text `id` of the table with "{0}" and "{1}" filled in.
std::string format(int id, const std::string& arg0 = "", const std::string& arg1 = "");
/// The first object at or below `root` whose name is exactly `name` (rows of a list are
/// named "NAME/INDEX", which a path search would split).
GameObject* named(GameObject& root, const std::string& name);
/// Shows or hides `object` when it is there.
void show(GameObject* object, bool visible);

}  // namespace HudParts
