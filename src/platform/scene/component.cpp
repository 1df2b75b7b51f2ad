/*
 * Guards a component's enabled state and ties its routines to it. onEnable and onDisable run in
 * pairs, tracked by _enableCalled, and routines start only while the component is active and
 * enabled.
 */
#include "platform/scene/component.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::setEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // On an inactive object only the flag changes here, with no callback.
  if (_gameObject == nullptr || !_gameObject->activeInHierarchy() || _destroyed) return;
  if (enabled) {
    if (!_enableCalled) {
      _enableCalled = true;
      onEnable();
    }
  } else if (_enableCalled) {
    _enableCalled = false;
    // _enabled is already false, so onDisable cannot start new ones through startRoutine.
    stopAllRoutines();
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyed && _gameObject != nullptr && _gameObject->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    return RoutineHandle();  // an inactive owner cannot run routines
  }
  return Engine::current().routines().start(this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
  // Without an engine this does nothing, whereas startRoutine on an active component needs one.
  if (Engine::hasCurrent()) Engine::current().routines().stop(handle);
}

void Component::stopAllRoutines() {
  if (Engine::hasCurrent()) Engine::current().routines().stopAll(this);
}
