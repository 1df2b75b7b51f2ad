// Scenes by name. Loading a scene replaces the last one: its objects are destroyed,
// except those kept with dontDestroyOnLoad, and the new scene's builder fills it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/delegate.h"
#include "platform/scene/scene.h"

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  /// Registers the builder that fills a fresh scene called `name`.
  void registerScene(const std::string& name, Builder builder);
  bool hasScene(const std::string& name) const;

  /// Asks for a scene change; it happens at the end of the current frame. Returns false
  /// (and changes nothing) for a name that is not registered.
  bool loadScene(const std::string& name);
  /// Changes scene now (start-up, tests).
  bool loadSceneNow(const std::string& name);
  /// Runs a pending scene change; the frame loop calls it at the end of each frame.
  bool applyPendingLoad();

  Scene& activeScene() { return *_active; }
  /// Where objects kept across scene loads live.
  Scene& persistentScene() { return *_persistent; }

  /// The name of the scene loaded last ("" before the first).
  const std::string& activeSceneName() const { return _activeName; }
  /// A scene change asked for and not yet made ("" when none).
  const std::string& pendingScene() const { return _pending; }

  /// Called after each scene has been built, with its name.
  Delegate<const std::string&> sceneLoaded;

 private:
  std::map<std::string, Builder> _builders;
  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<Scene> _active;
  std::string _pending;
  std::string _activeName;
};
