// The window's part in pausing a match: losing the focus pauses it, and the back key
// with nothing open opens the pause popup (see MatchPauseEntry).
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

 private:
  SdlInputSource& _input;
  Delegate<bool>::Id _focusListener = 0;
};
