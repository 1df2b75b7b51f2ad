/*
 * Holds two scenes, the active one and a persistent one that outlives each load. loadScene() only
 * records a name, which applyPendingLoad() later hands to loadSceneNow().
 */
#include "platform/scene/scene_manager.h"

#include "platform/core/time.h"

SceneManager::SceneManager()
    : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")), _active(std::make_unique<Scene>("")) {
  _active->setPersistentScene(_persistent.get());
}

SceneManager::~SceneManager() {
  _active.reset();
  _persistent.reset();
}

void SceneManager::registerScene(const std::string& name, Builder builder) {
  _builders[name] = std::move(builder);
}

bool SceneManager::hasScene(const std::string& name) const { return _builders.count(name) != 0; }

bool SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) return false;
  _pending = name;
  return true;
}

bool SceneManager::loadSceneNow(const std::string& name) {
  auto it = _builders.find(name);
  if (it == _builders.end()) return false;
  // Cleared before any callback runs, so a load asked for during this one stays pending.
  _pending.clear();
  _active->destroyAll();
  _active->removeDestroyed();
  _active = std::make_unique<Scene>(name);
  _activeName = name;
  _active->setPersistentScene(_persistent.get());
  Time::state().levelLoadTime = Time::state().time;
  // The builder needs the persistent scene already set for dontDestroyOnLoad() to work.
  it->second(*_active);
  sceneLoaded(name);
  return true;
}

bool SceneManager::applyPendingLoad() {
  if (_pending.empty()) return false;
  // A copy, because loadSceneNow() clears _pending while still using the name.
  const std::string name = _pending;
  return loadSceneNow(name);
}
