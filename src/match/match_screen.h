// What the match asks of the in-game screen: the score board, the pin view, the notices
// that pace the match, the item box and the tutorial. The notices call back into the
// match when they close (frame notice -> setPlayableBall, pin-state notice ->
// setNextRound, turn notice -> setFrameNotice).
#pragma once

#include <vector>

#include "match/score.h"
#include "match/split_type.h"

/// Which panel of the in-game screen is up.
enum class INGAME_UI_STAGE { BASE = 0, ITEMBOX = 1, MESSAGEBOX = 2, TURN_NOTICE = 3, FRAME_NOTICE = 4, PINSTATE_NOTICE = 5 };

/// Steps of the tutorial popup.
enum class TUTORIAL_STEP { NONE = 0, TOUCH = 1, BALL_POSITION = 2, CONTROL = 3 };

class MatchScreen {
 public:
  virtual ~MatchScreen() = default;

  virtual void reset() = 0;
  virtual void setScore(int player, const std::vector<Score>& scores) = 0;
  virtual void addFrameBox() = 0;
  virtual void setVisibleFrame(int frame) = 0;
  /// Per-ball reset: item boxes re-enabled, control alert refreshed.
  virtual void resetForNextRound() = 0;
  virtual void setPinVisualizer(int bitmask) = 0;
  virtual void resetPinVisualizer() = 0;
  /// Pins marked as bonus pins, for the pin view.
  virtual void setBonusPinVisualizer(int bitmask) = 0;
  /// `lastScore` is null when the thrower has fewer than two records.
  virtual void setPinStateNotice(SPLIT_TYPE state, const Score* lastScore, const Score& score, int pinBitmask,
                                 int strikeCount) = 0;
  virtual void setTurnNotice(int player) = 0;
  virtual void setFrameNotice(int frame) = 0;
  virtual void setStageAlert(bool visible) = 0;
  virtual void showBoxSelect(bool visible) = 0;
  /// Refreshes the item-box and ball-select buttons (shown only while an item may be used).
  virtual void refreshItemButtons() = 0;
  virtual void showTutorial() = 0;
  virtual void setTutorialStep(TUTORIAL_STEP step) = 0;
  virtual INGAME_UI_STAGE uiState() const = 0;
  virtual void setUiState(INGAME_UI_STAGE state) = 0;
};
