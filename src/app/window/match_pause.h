// The match's pause until the in-game screen and its pause popup exist: the back key
// (Escape) pauses the match, except while the ball rolls, and resumes it; the window
// losing focus pauses it too, and it stays paused until the player comes back to it.
// While paused the match stands still (time scale 0) and the lane takes no touches, as
// under the pause popup.
#pragma once

#include "platform/core/delegate.h"

class SdlInputSource;

class MatchPause {
 public:
  explicit MatchPause(SdlInputSource& input);
  ~MatchPause();
  MatchPause(const MatchPause&) = delete;
  MatchPause& operator=(const MatchPause&) = delete;

  bool paused() const { return _paused; }
  /// What the back key does: resume when paused, else pause unless the ball is rolling.
  void backKey();
  void pause();
  void resume();

 private:
  SdlInputSource& _input;
  Delegate<bool>::Id _focusListener = 0;
  bool _paused = false;
  float _savedScale = 1.0f;
};
