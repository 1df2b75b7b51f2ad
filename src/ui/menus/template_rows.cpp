/*
 * Finds a prototype element in a template tree, builds live copies of it under a parent, and works
 * out where each copy goes in a grid.
 */
#include "ui/menus/template_rows.h"

#include "platform/scene/game_object.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"
#include "ui/framework/scroll_list_binding.h"

namespace TemplateRows {

const UiTemplateNode* findNode(const UiTemplateNode& root, const std::string& name) {
  return ScrollListBinding::findNode(root, name);
}

GameObject& build(const UiTemplateNode& prototype, const std::string& name, Vector2 position, GameObject& parent) {
  // A copy is changed, so the prototype stays hidden and reusable.
  UiTemplateNode copy = prototype;
  copy.name = name;
  copy.active = true;
  copy.position = position;
  return UiBuilder::build(copy, parent.scene(), &parent.transform());
}

Vector2 gridPosition(int index, int columns, Vector2 cell, float top) {
  // `columns` must be above 0. With 3 columns, cell 200 x 120 and top 50, index 4 is column 1, row
  // 1: left is -200, so the place is (0, -170).
  const int column = index % columns;
  const int row = index / columns;
  const float left = -cell.x * (static_cast<float>(columns) - 1.0f) * 0.5f;
  return {left + cell.x * static_cast<float>(column), -top - cell.y * static_cast<float>(row)};
}

}  // namespace TemplateRows
