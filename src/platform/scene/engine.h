// The frame loop: one Engine runs one game (the window, a headless match, a test).
//
// Frame order:
//   input -> fixed steps (each: fixedUpdate, physics step with its contact and trigger
//   events, routines waiting for a fixed step) -> start / update -> routines ->
//   lateUpdate -> render -> end-of-frame routines -> destroyed objects removed and a
//   requested scene change made.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/time.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene_manager.h"

/// A part of the platform that takes a turn in each frame (input source, physics world,
/// renderer, audio). Systems are owned elsewhere and outlive the frames they run in.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Start of the frame, before anything else: read input.
  virtual void beginFrame() {}
  /// One physics step of `seconds` (scaled), after every component's fixedUpdate.
  virtual void fixedStep(float /*seconds*/) {}
  /// After lateUpdate: draw.
  virtual void render() {}
  /// After the frame's objects were removed: forget anything that pointed at them.
  virtual void endFrame() {}
};

class Engine {
 public:
  /// Most fixed steps one frame may run; a slower frame lets game time fall behind
  /// rather than spiral.
  static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

  explicit Engine(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine running now (the latest one created and not yet destroyed).
  static Engine& current();
  static bool hasCurrent();

  SceneManager& scenes() { return _scenes; }
  RoutineScheduler& routines() { return _routines; }
  TimeState& time() { return _time; }
  Scene& activeScene() { return _scenes.activeScene(); }

  void addSystem(EngineSystem& system);
  void removeSystem(EngineSystem& system);

  /// Runs one whole frame.
  void runFrame();
  /// Runs frames until `seconds` of scaled game time have passed or `stop` says so.
  /// Returns the number of frames run. A time scale of 0 would never end: at most
  /// `maxFrames` frames run.
  long long runFor(double seconds, long long maxFrames = 100'000'000);
  template <typename Condition>
  long long runUntil(Condition stop, long long maxFrames) {
    long long frames = 0;
    while (frames < maxFrames && !stop()) {
      runFrame();
      ++frames;
    }
    return frames;
  }

 private:
  void runFixedSteps();
  void forEachComponent(void (*call)(Component&));
  void startPending();

  std::unique_ptr<Clock> _clock;
  TimeState _time;
  TimeState* _previousTime = nullptr;
  Engine* _previousEngine = nullptr;
  RoutineScheduler _routines;
  SceneManager _scenes;
  std::vector<EngineSystem*> _systems;
  double _fixedAccumulator = 0.0;
};
