// The ways into a match's pause popup while the match has no in-game screen to open it:
// the back key with nothing else open (unless the ball is rolling) and the game going to
// the background while no popup is open.
#pragma once

class MatchPauseEntry {
 public:
  /// Makes the back key with no screen open pause a running match.
  static void install();
  /// Whether the pause popup is in front.
  static bool paused();
  /// The back key with nothing open: pauses unless the ball is rolling.
  static void backKey();
  /// Opens the pause popup over a running match (nothing outside a match).
  static void pause();
  /// A pad's Start with no popup open: the in-game screen's pause, else backKey().
  static void pauseKey();
  /// The game went to the background (the window lost its focus).
  static void focusLost();
};
