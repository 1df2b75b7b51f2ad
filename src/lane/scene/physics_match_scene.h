// Builds a match scene with real physics for headless runs: the lane's physics content,
// the pin racks, the ball with its cameras, the computer bowler, the notices and popups
// with their timings, and the match controller, all handed to Game. Every ball rolls
// in the physics world: the local players' balls are thrown as the computer bowler aims
// (autoplay) or by scripted gestures through the touch path; the versus opponent is the
// computer. `bowling-sim match --autoplay / --throws` and the tests play on it.
#pragma once

#include <memory>
#include <vector>

#include "lane/throw_gesture.h"
#include "match/headless/headless_match_scene.h"

class AutoBowler;
class Computer;
class Game;
class HeadlessCameras;
class HeadlessPopups;
class HeadlessScreen;
class MatchLane;
class MatchStageBuilder;
class MatchTurnTimer;
class MoveBall;
class PhysicsWorld;
class PinControl;
class Scene;
class ScriptedInputSource;

/// The headless match's options, plus the throws of the local players.
struct PhysicsMatchOptions : HeadlessMatchOptions {
  /// Scripted local throws; empty means autoplay (the computer's aim).
  std::vector<ThrowGesture> throws;
};

/// Everything the builder made. The scene owns its objects; this record owns the
/// platform systems (physics world, scripted input) and must outlive the scene's frames.
struct PhysicsMatch {
  Game* game = nullptr;
  MoveBall* ball = nullptr;
  Computer* computer = nullptr;
  AutoBowler* bowler = nullptr;
  HeadlessScreen* screen = nullptr;
  HeadlessPopups* popups = nullptr;
  HeadlessCameras* cameras = nullptr;
  std::vector<PinControl*> racks;
  std::unique_ptr<PhysicsWorld> world;
  std::unique_ptr<ScriptedInputSource> input;
  std::unique_ptr<MatchStageBuilder> ownStageBuilder;
  std::unique_ptr<MatchLane> lane;

  PhysicsMatch();
  ~PhysicsMatch();
  PhysicsMatch(PhysicsMatch&&) noexcept;
  PhysicsMatch& operator=(PhysicsMatch&&) noexcept;
};

/// Fills `scene` for the current GameManager mode (one rack, or ten on the wide lane of
/// the hundred-pin field). Call it while the engine that will run the scene is current.
PhysicsMatch buildPhysicsMatchScene(Scene& scene, const PhysicsMatchOptions& options);
