// One loaded scene: the objects it owns, found by name or by component type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return _name; }

  /// Creates an object, a child of `parent` when given (the parent's scene owns it then).
  GameObject& createObject(std::string name, Transform* parent = nullptr);

  /// The first active, live object with this name; "a/b" names a child path.
  GameObject* find(const std::string& nameOrPath) const;

  /// The first live component of this type on an active object, or null.
  template <typename T>
  T* findComponent(bool includeInactive = false) const {
    for (const auto& object : _objects) {
      if (object->isDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
      if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : _objects) {
      if (object->isDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (T* component : object->getComponents<T>()) found.push_back(component);
    }
    return found;
  }

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  int objectCount() const { return static_cast<int>(_objects.size()); }

  /// Deletes objects destroyed during the frame (the frame loop calls it at frame end).
  void removeDestroyed();
  /// Destroys every object (scene unload).
  void destroyAll();

  /// Moves `object` and its children into `target` (objects kept across scene loads).
  void moveObjectTo(GameObject& object, Scene& target);

  /// Destroyed objects or components wait for removeDestroyed.
  void objectDestroyed() { _hasDestroyed = true; }
  void componentDestroyed() { _hasDestroyed = true; }
  void keepOnLoad(GameObject& object);
  void setPersistentScene(Scene* persistent) { _persistent = persistent; }

 private:
  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;
  bool _hasDestroyed = false;
  Scene* _persistent = nullptr;
};
