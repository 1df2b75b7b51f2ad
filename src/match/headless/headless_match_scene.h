// Builds a match scene for headless runs with scripted balls: the racks, the ball, the
// notices and cameras with their timings, the popups, and the match controller. Tests
// and `bowling-sim match --rolls` play on it.
#pragma once

#include <memory>
#include <string>

#include "match/headless/roll_script.h"

class Scene;
class Game;
class ScriptedBall;
class HeadlessScreen;
class HeadlessPopups;
class HeadlessCameras;
class MatchStageBuilder;
class MatchComputer;
class MatchTurnTimer;

struct HeadlessMatchOptions {
  int continuesToBuy = 0;
  /// Frames of the match when set (> 0), whatever the stage data says.
  int frames = 0;
  /// The offline turn notice is tapped by itself.
  bool autoTap = true;
  /// The stage builder to use; null uses one without stage content.
  MatchStageBuilder* stageBuilder = nullptr;
  /// The versus turn timer, when the scene has one.
  MatchTurnTimer* turnTimer = nullptr;
};

/// Everything the builder made, owned by the scene or by this record.
struct HeadlessMatch {
  Game* game = nullptr;
  ScriptedBall* ball = nullptr;
  HeadlessScreen* screen = nullptr;
  HeadlessPopups* popups = nullptr;
  HeadlessCameras* cameras = nullptr;
  std::unique_ptr<MatchStageBuilder> ownStageBuilder;
  std::unique_ptr<MatchComputer> computer;

  HeadlessMatch();
  ~HeadlessMatch();
  HeadlessMatch(HeadlessMatch&&) noexcept;
  HeadlessMatch& operator=(HeadlessMatch&&) noexcept;
};

/// Fills `scene` for the current GameManager mode. `script` must outlive the scene.
HeadlessMatch buildHeadlessMatch(Scene& scene, RollScript& script, const HeadlessMatchOptions& options);
