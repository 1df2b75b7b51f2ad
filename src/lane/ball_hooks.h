// What the ball needs to know of the match and to tell the in-game screen, as plain
// callbacks the scene builder connects (the lane never reaches into the match or the
// screens itself). Unset callbacks read as: player 1 throws, frame 0, round 0, no
// tutorial, and calls that do nothing.
#pragma once

#include <functional>

#include "match/match_screen.h"

struct BallHooks {
  // Match state.
  std::function<int()> currentPlayer;
  std::function<int()> currentFrame;
  std::function<int()> currentRound;
  /// The match's "first throws of an early stage" tilt tip.
  std::function<void()> showTiltTutorial;

  // Tutorial popup.
  std::function<bool()> isTutorialShown;
  std::function<void(TUTORIAL_STEP step)> setTutorialStep;

  // The on-screen steering controller.
  std::function<void(bool visible)> showController;
  std::function<void(int direction)> setControllerState;
  std::function<void()> controlDisableAlert;
  std::function<void()> disableTouchTutorialBlink;
};
