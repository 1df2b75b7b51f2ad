// The match the window plays: builds the physics match scene for the game-wide mode and
// stage, dresses it and sets up its cameras. A match ends in its result popup; under
// --autoplay a match the command line chose is followed by the next one.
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

  /// Takes the command line's match as the game-wide mode and stage, registers the match
  /// scenes and loads the first match (tests and the development flags).
  void start();
  /// Makes the command line's match the game-wide mode and stage; later matches follow
  /// one another instead of returning to the menu.
  void chooseMatchFromOptions();
  /// The scene of the game-wide mode, "GameScene" or "BonusScene".
  static const char* matchScene();
  /// Fills a match scene for the game-wide mode, stage and bonus flag.
  void build(Scene& scene);
  /// Call once a frame: under --autoplay, a little after a match has ended, the next match.
  void update();

  int stage() const { return _stage; }
  PhysicsMatch* match() const { return _match.get(); }

  /// Seconds between the end of a match and the start of the next.
  static constexpr double NEXT_MATCH_DELAY = 4.0;

 private:

  Engine& _engine;
  SdlInputSource* _input;
  AppOptions _options;
  int _stage = 1;
  std::unique_ptr<PhysicsMatch> _match;
  double _endedAt = -1.0;
  bool _chained = false;
};
