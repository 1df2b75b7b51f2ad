/*
 * Drives one game frame by frame: it advances the clock, then calls components, systems and the
 * routine scheduler in a fixed order. Components are reached through the persistent scene first
 * and the active scene second, and get updates only once startPending has started them.
 * Constructing an engine installs its time and itself as current, and destroying it restores the
 * previous ones, so nested engines must end in reverse order.
 */
#include "platform/scene/engine.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : _clock(std::move(clock)), _previousTime(&Time::state()), _previousEngine(gCurrent), _routines(_time) {
  Time::install(&_time);
  gCurrent = this;
}

Engine::~Engine() {
  // gCurrent still points here, so components being destroyed can reach the scheduler. The second
  // stop below ends routines begun during that destruction.
  _routines.stopEverything();
  // Scenes go first, while Time and the routine scheduler still exist for onDestroy.
  _scenes.activeScene().destroyAll();
  _scenes.persistentScene().destroyAll();
  _scenes.activeScene().removeDestroyed();
  _scenes.persistentScene().removeDestroyed();
  _routines.stopEverything();
  gCurrent = _previousEngine;
  Time::install(_previousTime);
}

Engine& Engine::current() { return *gCurrent; }
bool Engine::hasCurrent() { return gCurrent != nullptr; }

void Engine::addSystem(EngineSystem& system) {
  // Adding a system twice has no effect, and systems are called in the order they were added. Only
  // the pointer is kept.
  if (std::find(_systems.begin(), _systems.end(), &system) == _systems.end()) {
    _systems.push_back(&system);
  }
}

void Engine::removeSystem(EngineSystem& system) { std::erase(_systems, &system); }

void Engine::forEachComponent(void (*call)(Component&)) {
  for (Scene* scene : {&_scenes.persistentScene(), &_scenes.activeScene()}) {
    const auto& objects = scene->objects();
    // Index loops: objects and components created by a call are appended and get their
    // turn from the next frame on (their start runs first).
    for (std::size_t i = 0; i < objects.size(); ++i) {
      GameObject& object = *objects[i];
      if (object.isDestroyed() || !object.activeInHierarchy()) continue;
      const auto& components = object.components();
      for (std::size_t j = 0; j < components.size(); ++j) {
        Component& component = *components[j];
        // Checked just before each call, so a component disabled by an earlier one in the same
        // pass is skipped.
        if (component.isActiveAndEnabled() && component._started) call(component);
      }
    }
  }
}

void Engine::startPending() {
  for (Scene* scene : {&_scenes.persistentScene(), &_scenes.activeScene()}) {
    const auto& objects = scene->objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      GameObject& object = *objects[i];
      if (object.isDestroyed() || !object.activeInHierarchy()) continue;
      const auto& components = object.components();
      for (std::size_t j = 0; j < components.size(); ++j) {
        Component& component = *components[j];
        if (!component._started && component.isActiveAndEnabled()) {
          // Set before the call, so start runs once per component even if it leads back here;
          // disabling and enabling again does not repeat it.
          component._started = true;
          component.start();
        }
      }
    }
  }
}

void Engine::runFixedSteps() {
  _fixedAccumulator += static_cast<double>(_time.deltaTime);
  int steps = 0;
  const double step = _time.fixedDeltaTime;
  // Leftover time carries over: with a step of 0.02 s, a 0.05 s frame runs two steps and leaves
  // about 0.01 s for the next frame.
  while (_fixedAccumulator + 1e-9 >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
    _fixedAccumulator -= step;
    ++steps;
    _time.inFixedStep = true;
    forEachComponent([](Component& c) { c.fixedUpdate(); });
    for (EngineSystem* system : _systems) system->fixedStep(static_cast<float>(step));
    // Counted before afterFixedStep, because a routine that began waiting at count 5 resumes only
    // when the count exceeds 5.
    ++_time.fixedStepCount;
    _time.inFixedStep = false;
    _routines.afterFixedStep();
  }
  if (steps == MAX_FIXED_STEPS_PER_FRAME) {
    // Drops the backlog after a capped frame: 0.5 s at 0.02 s per step runs 8 steps, and the
    // remaining 0.34 s is cut to 0.02 s.
    _fixedAccumulator = std::min(_fixedAccumulator, step);
  }
}

void Engine::runFrame() {
  const double seconds = _clock->nextFrameSeconds();
  _time.unscaledDeltaTime = static_cast<float>(seconds);
  _time.deltaTime = static_cast<float>(seconds * _time.timeScale);
  _time.unscaledTime += seconds;
  // Game time adds the same rounded float that components see as deltaTime and that feeds the
  // fixed steps.
  _time.time += static_cast<double>(_time.deltaTime);
  ++_time.frameCount;

  for (EngineSystem* system : _systems) system->beginFrame();
  startPending();  // a new component starts before its first fixedUpdate too
  runFixedSteps();
  // Components added during the fixed steps start here, before the update pass of this same frame.
  startPending();
  forEachComponent([](Component& c) { c.update(); });
  _routines.routinePass();
  forEachComponent([](Component& c) { c.lateUpdate(); });
  for (EngineSystem* system : _systems) system->render();
  _routines.endOfFrame();

  // Removal waits until the passes are over, since they walk these object lists by index.
  _scenes.persistentScene().removeDestroyed();
  _scenes.activeScene().removeDestroyed();
  _scenes.applyPendingLoad();
  for (EngineSystem* system : _systems) system->endFrame();
}

long long Engine::runFor(double seconds, long long maxFrames) {
  const double end = _time.time + seconds;
  long long frames = 0;
  // Frames are run whole, so time can overshoot: 0.1 s asked in frames of 0.03 s takes four and
  // ends near 0.12 s. Zero or negative seconds run none.
  while (_time.time + 1e-9 < end && frames < maxFrames) {
    runFrame();
    ++frames;
  }
  return frames;
}
