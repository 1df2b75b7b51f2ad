/*
 * Keeps an object and its components in step: adding a component, switching activity, re-parenting
 * and destroying all go through activate() or deactivate(), which pair the component callbacks.
 * Whether an object is active is cached against a revision number shared by all objects, so an
 * edit to activity or parent must raise it before the answer is asked for again. Destroying only
 * sets flags and runs the last callbacks; the Scene frees the memory later in removeDestroyed().
 */
#include "platform/scene/game_object.h"

#include "platform/scene/scene.h"

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
  // The scene deletes children before parents are gone; unhook what is left.
  _transform.detachFromParent();
  for (Transform* child : _transform._children) {
    child->_parent = nullptr;
  }
  hierarchyEdited();
}

bool GameObject::activeInHierarchy() const {
  // The shared revision starts at 1 and the cached one at 0, so the first call works the answer
  // out.
  if (_activeRevision == _hierarchyRevision) return _activeInHierarchy;
  bool active = true;
  for (const Transform* t = &_transform; t != nullptr && active; t = t->parent()) {
    active = t->gameObject()._activeSelf;
  }
  _activeInHierarchy = active;
  _activeRevision = _hierarchyRevision;
  return active;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component& ref = *component;
  _components.push_back(std::move(component));
  if (!_destroyed && activeInHierarchy()) {
    activate(ref);
  }
}

void GameObject::activate(Component& component) {
  if (component._destroyed) return;
  if (!component._awoken) {
    component._awoken = true;
    component.awake();
  }
  // awake() may have disabled or destroyed the component, so both are tested again after it.
  if (component._enabled && !component._enableCalled && !component._destroyed) {
    component._enableCalled = true;
    component.onEnable();
  }
}

void GameObject::deactivate(Component& component) {
  if (component._enableCalled) {
    component._enableCalled = false;
    component.stopAllRoutines();
    component.onDisable();
  }
}

void GameObject::applyActiveState(bool nowActive) {
  if (nowActive == _wasActiveInHierarchy) {
    return;
  }
  _wasActiveInHierarchy = nowActive;
  // Counted by index because a callback may add a component and reallocate the vector.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    if (nowActive) {
      activate(*_components[i]);
    } else {
      deactivate(*_components[i]);
    }
  }
  // A copy, since callbacks may re-parent the children.
  for (Transform* child : std::vector<Transform*>(_transform.children())) {
    GameObject& childObject = child->gameObject();
    childObject.applyActiveState(nowActive && childObject._activeSelf);
  }
}

void GameObject::setActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  hierarchyEdited();
  if (_destroyed) return;
  applyActiveState(activeInHierarchy());
}

void GameObject::hierarchyChanged() {
  if (!_destroyed) applyActiveState(activeInHierarchy());
}

void GameObject::destroyComponent(Component& component) {
  if (component._destroyed || component._gameObject != this) return;
  deactivate(component);
  component._destroyed = true;
  if (component._awoken) component.onDestroy();
  _scene->componentDestroyed();
}

// Children go before their parent's components; only destroy() tells the scene, once for the whole
// subtree.
void GameObject::markDestroyed() {
  if (_destroyed) return;
  for (Transform* child : std::vector<Transform*>(_transform.children())) {
    child->gameObject().markDestroyed();
  }
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component._destroyed) continue;
    deactivate(component);
    component._destroyed = true;
    if (component._awoken) component.onDestroy();
  }
  _destroyed = true;
}

void GameObject::destroy() {
  if (_destroyed) return;
  markDestroyed();
  _scene->objectDestroyed();
}

void GameObject::dontDestroyOnLoad() { _scene->keepOnLoad(*this); }
