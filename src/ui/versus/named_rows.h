// Rows of a list are named "NAME/INDEX" as a whole (the name scripts tap), while a
// screen's element paths use '/' to go down the tree: these find such a row by its
// whole name and bind its button.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"

namespace NamedRows {

/// The first object below `root` named exactly `name`, or null.
inline GameObject* find(GameObject& root, const std::string& name) {
  const auto found = UiBuilder::findAll(root, name);
  return found.empty() ? nullptr : found.front();
}

/// Binds `action` to the button of the row `name`; the button, or null without one.
inline Button* onButton(GameObject& root, const std::string& name, std::function<void()> action) {
  GameObject* row = find(root, name);
  Button* button = row != nullptr ? row->getComponent<Button>() : nullptr;
  if (button != nullptr) button->onClick.add([action = std::move(action)] { action(); });
  return button;
}

}  // namespace NamedRows
