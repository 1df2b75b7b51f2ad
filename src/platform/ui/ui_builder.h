// Makes the objects of a read UI template: one object per element, with its layout
// rectangle and parts, under a parent; and the small helpers screens use to reach their
// elements by name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/ui_template.h"

class Scene;

class UiBuilder {
 public:
  /// Builds `node` and everything below it as the last child of `parent`.
  static GameObject& build(const UiTemplateNode& node, Scene& scene, Transform* parent);

  /// A new element (an object with a layout rectangle) as the last child of `parent`.
  static GameObject& element(Scene& scene, Transform* parent, const std::string& name);

  /// The first object named `name` at or below `root`, depth first; names with '/'
  /// ("panel/ok") go down the path.
  static GameObject* find(GameObject& root, const std::string& name);
  /// Every object named `name` at or below `root`, depth first.
  static std::vector<GameObject*> findAll(GameObject& root, const std::string& name);
  template <typename T>
  static T* findComponent(GameObject& root, const std::string& name) {
    GameObject* found = find(root, name);
    return found != nullptr ? found->getComponent<T>() : nullptr;
  }
};

/// The templates of the shipped UI, read on first use and kept.
class UiTemplates {
 public:
  /// The template at a resource path ("Prefab/Popup/QuitPopup"); null when it is missing
  /// or malformed, with `error` saying why (the file and what was wrong).
  static const UiTemplate* load(const std::string& path, std::string& error);
  /// Forgets what was read (tests; a designer's edit picked up).
  static void clear();
};
