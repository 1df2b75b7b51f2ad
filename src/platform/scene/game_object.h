// An object of a scene: a name, a layer and tag, a Transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return _name; }
  void setName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void setTag(std::string tag) { _tag = std::move(tag); }
  bool compareTag(const std::string& tag) const { return _tag == tag; }
  /// Layer index (see Layers).
  int layer() const { return _layer; }
  void setLayer(int layer) { _layer = layer; }

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Scene& scene() const { return *_scene; }

  bool activeSelf() const { return _activeSelf; }
  /// Active itself and every ancestor active.
  bool activeInHierarchy() const;
  void setActive(bool active);
  /// Called whenever any object's activity or parent changes: every object's remembered
  /// answer to activeInHierarchy() is then worked out again on its next use.
  static void hierarchyEdited() { ++_hierarchyRevision; }

  /// Adds a component; it is awoken (and enabled) at once when the object is active.
  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* getComponent() const {
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }

  /// This object's component, or the first one found depth first among its children.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy()) {
      if (T* own = getComponent<T>()) return own;
    }
    for (Transform* child : _transform.children()) {
      if (T* found = child->gameObject().template getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  /// Destroys a component at the end of the frame (onDisable, onDestroy run now).
  void destroyComponent(Component& component);

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// Removes the object (and its children) from the scene at the end of this frame;
  /// its components are disabled and destroyed now.
  void destroy();
  bool isDestroyed() const { return _destroyed; }

  /// Keeps the object (it must be a root) when another scene is loaded.
  void dontDestroyOnLoad();

  /// Re-evaluates the active state after a parent change (called by Transform).
  void hierarchyChanged();

 private:
  friend class Scene;
  friend class Engine;

  void attach(std::unique_ptr<Component> component);
  void activate(Component& component);
  void deactivate(Component& component);
  void applyActiveState(bool nowActive);
  void markDestroyed();

  Scene* _scene;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _wasActiveInHierarchy = true;
  // The engine asks every object and component whether it is active several times a
  // physics step; walking the parents each time was a fifth of a simulated match.
  static inline std::uint64_t _hierarchyRevision = 1;
  mutable std::uint64_t _activeRevision = 0;
  mutable bool _activeInHierarchy = false;
  bool _destroyed = false;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};
