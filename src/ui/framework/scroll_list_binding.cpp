/*
 * Turns built UI elements into a working scroll list by matching child names. Binding runs from
 * the inside out: buttons first, then the row that collects them, then the controller that
 * collects the rows. Each step looks for the components added by the one before, so the order
 * cannot be swapped. Rows made later go through the same row binding as the initial ones.
 */
#include "ui/framework/scroll_list_binding.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"
#include "ui/framework/button_index_manager.h"
#include "ui/framework/button_manager.h"
#include "ui/framework/scroll_controller.h"

namespace {

// Looks at direct children only and keeps sibling order, which the pairing of buttons with
// segments relies on.
std::vector<GameObject*> childrenNamed(GameObject& parent, const std::string& name) {
  std::vector<GameObject*> found;
  for (Transform* child : parent.transform().children()) {
    if (child->gameObject().name() == name && !child->gameObject().isDestroyed()) found.push_back(&child->gameObject());
  }
  return found;
}

}  // namespace

ButtonIndexManager& ScrollListBinding::bindRow(GameObject& row, const ScrollListNames& names, bool isRequireReverse) {
  const std::vector<GameObject*> buttons = childrenNamed(row, names.button);
  const std::vector<GameObject*> segments = childrenNamed(row, names.segment);
  // Segments line up with the last buttons: one fewer leaves the first button without.
  const int shift = static_cast<int>(buttons.size()) - static_cast<int>(segments.size());
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    // With 4 buttons and 3 segments the shift is 1: button 0 gets -1 and so null, button 1 gets
    // segment 0. With more segments than buttons the shift is negative and the leading segments
    // stay unpaired.
    const int s = i - shift;
    RectTransform* segment = s >= 0 && s < static_cast<int>(segments.size())
                                 ? segments[static_cast<std::size_t>(s)]->getComponent<RectTransform>()
                                 : nullptr;
    ButtonManager::attach(*buttons[static_cast<std::size_t>(i)], segment);
  }
  const std::vector<GameObject*> joining = childrenNamed(row, names.joining);
  RectTransform* guideLine = joining.empty() ? nullptr : joining.front()->getComponent<RectTransform>();
  return ButtonIndexManager::attach(row, guideLine, isRequireReverse);
}

ScrollController& ScrollListBinding::bind(GameObject& content, RectTransform& viewport, const ScrollListNames& names,
                                          bool isRequireReverse, const UiTemplateNode* rowTemplate) {
  for (GameObject* row : childrenNamed(content, names.row)) bindRow(*row, names, isRequireReverse);
  ScrollController& list = ScrollController::attach(content, viewport);
  if (rowTemplate != nullptr) {
    // The row maker outlives this call and may run in a later frame, so it captures a copy of the
    // template instead of the caller's pointer.
    const UiTemplateNode node = *rowTemplate;
    list.rowMaker = [node, names, isRequireReverse](ScrollController& owner) {
      GameObject& row = UiBuilder::build(node, owner.gameObject().scene(), &owner.transform());
      return &bindRow(row, names, isRequireReverse);
    };
  }
  return list;
}

// Depth first, starting with the root itself; the first match wins. The result points into the
// given tree and is valid only as long as that tree is.
const UiTemplateNode* ScrollListBinding::findNode(const UiTemplateNode& root, const std::string& name) {
  if (root.name == name) return &root;
  for (const UiTemplateNode& child : root.children) {
    if (const UiTemplateNode* found = findNode(child, name)) return found;
  }
  return nullptr;
}
