// What a replay asks of whoever films it: a camera that takes over when the replay
// begins, is placed for each shot as the recorded ball moves, and gives the picture
// back when the replay ends.
#pragma once

#include "lane/replay/throw_recording.h"

class ReplayDirector {
 public:
  /// The shots of a replay, in the order they are cut to.
  enum class Shot { BEHIND_BALL, LOW_AT_PINS, SIDE };

  virtual ~ReplayDirector() = default;
  /// The replay starts: the director's camera draws from now on.
  virtual void beginReplay() = 0;
  /// One shown moment: `shot` is the current shot, `ball` the ball's shown pose and
  /// `secondsIntoShot` the recording's seconds since the cut to this shot.
  virtual void showShot(Shot shot, const RecordedPose& ball, float secondsIntoShot) = 0;
  /// The replay is over: the picture is the match's own cameras' again.
  virtual void endReplay() = 0;
};
