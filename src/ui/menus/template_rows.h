// Rows and cells of a list made from one element of a screen's template: the template
// holds a hidden prototype ("productProto"), and the screen builds one copy per entry,
// each under its own name and place.
#pragma once

#include <string>

#include "platform/core/math.h"

class GameObject;
class UIScreen;
struct UiTemplateNode;

namespace TemplateRows {

/// The element `name` anywhere in `root`'s tree, or null.
const UiTemplateNode* findNode(const UiTemplateNode& root, const std::string& name);
/// A shown copy of `prototype` named `name` at anchored position `position`, as the last
/// child of `parent`.
GameObject& build(const UiTemplateNode& prototype, const std::string& name, Vector2 position, GameObject& parent);
/// The position of cell `index` in a grid of `columns` cells `cell` apart, centred
/// across and starting `top` below the parent's top (the cells' anchor is the top centre).
Vector2 gridPosition(int index, int columns, Vector2 cell, float top);

}  // namespace TemplateRows
