// Behaviour attached to a GameObject, with the engine's life cycle:
//   awake -> onEnable -> start (before the first update) -> update / fixedUpdate /
//   lateUpdate each frame -> onDisable -> onDestroy,
// plus contact hooks from the physics. Routines started by a component stop when it is
// disabled or destroyed.
#pragma once

#include "platform/routine/routine_scheduler.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public RoutineOwner {
 public:
  Component() = default;
  ~Component() override = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  /// Enabling or disabling calls onEnable / onDisable when the object is active.
  void setEnabled(bool enabled);
  /// True when enabled and the object is active in the hierarchy.
  bool isActiveAndEnabled() const;

  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Life cycle, called by the engine.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Contacts, called by the physics with the other object's collider.
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enableCalled = false;  // onEnable ran and onDisable has not yet
  bool _destroyed = false;
};
