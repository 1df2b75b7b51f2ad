// Templates (prefabs): builders registered in code under a resource path
// ("Prefab/Popup/ShopPopup"), instantiated into a scene as often as needed.
#pragma once

#include <functional>
#include <string>

class GameObject;
class Scene;
class Transform;

class Templates {
 public:
  /// Builds one copy of the template in `scene`, below `parent` when given, and returns
  /// its root object.
  using Builder = std::function<GameObject&(Scene& scene, Transform* parent)>;

  /// Registers (or replaces) the template of `path`.
  static void add(const std::string& path, Builder builder);
  static bool exists(const std::string& path);
  /// A new copy, or null when nothing is registered under `path` ("no resource").
  static GameObject* instantiate(const std::string& path, Scene& scene, Transform* parent = nullptr);
};
