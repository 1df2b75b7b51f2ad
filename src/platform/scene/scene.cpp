/*
 * Owns the objects and decides when their memory goes. Destroyed objects and components stay in
 * place, flagged, until removeDestroyed() sweeps them, so pointers to them hold until that sweep.
 * Parent links live in the transforms, apart from ownership, so an object changes scene by handing
 * over its unique_ptr while its address and links stay the same.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <sstream>

Scene::~Scene() {
  destroyAll();
  removeDestroyed();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
  Scene& owner = parent != nullptr ? parent->gameObject().scene() : *this;
  owner._objects.push_back(std::make_unique<GameObject>(owner, std::move(name)));
  GameObject& object = *owner._objects.back();
  if (parent != nullptr) {
    object.transform().setParent(parent, false);
  }
  return object;
}

// Empty parts are dropped, so "/a//b" reads as "a/b". If a path fails under one matching root, the
// search goes on to the next object of that name.
GameObject* Scene::find(const std::string& nameOrPath) const {
  std::vector<std::string> parts;
  std::stringstream stream(nameOrPath);
  for (std::string part; std::getline(stream, part, '/');) {
    if (!part.empty()) parts.push_back(part);
  }
  if (parts.empty()) return nullptr;
  for (const auto& object : _objects) {
    if (object->isDestroyed() || object->name() != parts[0]) continue;
    if (parts.size() > 1 && object->transform().parent() != nullptr) continue;  // paths start at a root
    Transform* at = &object->transform();
    for (std::size_t i = 1; i < parts.size() && at != nullptr; ++i) {
      at = at->find(parts[i]);
    }
    if (at != nullptr && at->gameObject().activeInHierarchy() && !at->gameObject().isDestroyed()) {
      return &at->gameObject();
    }
  }
  return nullptr;
}

void Scene::removeDestroyed() {
  if (!_hasDestroyed) return;
  _hasDestroyed = false;
  for (auto& object : _objects) {
    auto& components = object->_components;
    std::erase_if(components, [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
  }
  // Children are deleted before their parents, so no transform points at a dead parent.
  std::vector<std::unique_ptr<GameObject>> doomed;
  for (auto& object : _objects) {
    if (object->isDestroyed()) doomed.push_back(std::move(object));
  }
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o; });
  // Deepest first: a grandchild has depth 2, its root 0. The depths are read while every doomed
  // object still exists, so the parent chain can be walked.
  std::stable_sort(doomed.begin(), doomed.end(), [](const auto& a, const auto& b) {
    auto depth = [](const GameObject& o) {
      int d = 0;
      for (const Transform* t = o.transform().parent(); t != nullptr; t = t->parent()) ++d;
      return d;
    };
    return depth(*a) > depth(*b);
  });
  doomed.clear();
}

void Scene::destroyAll() {
  for (auto& object : _objects) {
    if (object->transform().parent() == nullptr) object->destroy();
  }
  for (auto& object : _objects) {
    object->destroy();  // anything left whose root was elsewhere
  }
}

void Scene::moveObjectTo(GameObject& object, Scene& target) {
  if (&target == this) return;
  std::vector<GameObject*> family{&object};
  // The list grows while it is walked, so children are appended until the whole subtree is in it.
  for (std::size_t i = 0; i < family.size(); ++i) {
    for (Transform* child : family[i]->transform().children()) family.push_back(&child->gameObject());
  }
  for (GameObject* member : family) {
    auto it = std::find_if(_objects.begin(), _objects.end(), [member](const auto& o) { return o.get() == member; });
    if (it == _objects.end()) continue;
    // Later destroy() calls must flag the scene that now owns the object.
    member->_scene = &target;
    target._objects.push_back(std::move(*it));
    _objects.erase(it);
  }
}

void Scene::keepOnLoad(GameObject& object) {
  // A child is refused, as it would still hang from a parent in the old scene.
  if (_persistent == nullptr || object.transform().parent() != nullptr) return;
  moveObjectTo(object, *_persistent);
}
