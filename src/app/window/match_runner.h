// The match the window plays: builds the physics match scene for the chosen mode and
// stage, dresses it, sets up its cameras, and when a match has ended starts the next one.
#pragma once

#include <memory>

#include "window/app_options.h"

class Engine;
class Scene;
class SdlInputSource;
struct PhysicsMatch;

class MatchRunner {
 public:
  MatchRunner(Engine& engine, SdlInputSource* input, const AppOptions& options);
  ~MatchRunner();

  /// Loads the first match.
  void start();
  /// Call once a frame: starts the next match a little after one has ended.
  void update();

  int stage() const { return _stage; }
  PhysicsMatch* match() const { return _match.get(); }

  /// Seconds between the end of a match and the start of the next.
  static constexpr double NEXT_MATCH_DELAY = 4.0;

 private:
  void build(Scene& scene);

  Engine& _engine;
  SdlInputSource* _input;
  AppOptions _options;
  int _stage = 1;
  std::unique_ptr<PhysicsMatch> _match;
  double _endedAt = -1.0;
};
