// The window's way into a match's pause popup until the in-game screen opens it itself:
// the back key (Escape) with nothing else open, unless the ball rolls, and the window
// losing focus while no
// popup is open, open "PausePopup", which stands the match still; the back key on the
// popup resumes.
#pragma once

#include "platform/core/delegate.h"

class SdlInputSource;

class MatchPause {
 public:
  explicit MatchPause(SdlInputSource& input);
  ~MatchPause();
  MatchPause(const MatchPause&) = delete;
  MatchPause& operator=(const MatchPause&) = delete;

  /// Whether the pause popup is in front.
  bool paused() const;
  /// The back key with nothing open: pauses unless the ball is rolling.
  void backKey();
  /// Opens the pause popup over a running match (nothing outside a match).
  void pause();

 private:
  SdlInputSource& _input;
  Delegate<bool>::Id _focusListener = 0;
};
