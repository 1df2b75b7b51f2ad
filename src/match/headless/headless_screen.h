// The in-game screen of a headless match: it draws nothing but keeps every notice's
// timing and calls the match on when each notice closes, so a match paces exactly as
// on screen. It also remembers what it was asked to show, for tests and the simulator.
#pragma once

#include <vector>

#include "match/match_screen.h"
#include "platform/scene/component.h"

class HeadlessScreen : public Component, public MatchScreen {
 public:
  static constexpr float FRAME_NOTICE_SECONDS = 1.0f;
  static constexpr float PIN_STATE_NOTICE_SECONDS = 1.0f;
  static constexpr float VERSUS_TURN_NOTICE_SECONDS = 1.0f;
  /// How long the scripted players take to tap the offline turn notice.
  static constexpr float OFFLINE_TAP_SECONDS = 0.5f;

  /// With `autoTap` the offline turn notice is tapped by itself; without, a test taps it.
  explicit HeadlessScreen(bool autoTap = true) : _autoTap(autoTap) {}

  void reset() override;
  void setScore(int player, const std::vector<Score>& scores) override;
  void addFrameBox() override { ++frameBoxes; }
  void setVisibleFrame(int frame) override { visibleFrame = frame; }
  void resetForNextRound() override { ++ballResets; }
  void setPinVisualizer(int bitmask) override { pinView = bitmask; }
  void resetPinVisualizer() override { pinView = 1023; }
  void setBonusPinVisualizer(int bitmask) override { bonusPinView = bitmask; }
  void setPinStateNotice(SPLIT_TYPE state, const Score* lastScore, const Score& score, int pinBitmask,
                         int strikeCount) override;
  void setTurnNotice(int player) override;
  void setFrameNotice(int frame) override;
  void setStageAlert(bool visible) override { stageAlert = visible; }
  void showBoxSelect(bool visible) override { boxSelect = visible; }
  void refreshItemButtons() override { ++itemRefreshes; }
  void showTutorial() override;
  void setTutorialStep(TUTORIAL_STEP step) override { tutorialStep = step; }
  INGAME_UI_STAGE uiState() const override { return _uiState; }
  void setUiState(INGAME_UI_STAGE state) override { _uiState = state; }

  /// The offline turn notice's button (or the back key).
  void tapTurnNotice();
  bool isTurnNoticeWaiting() const { return _turnNoticeWaiting; }

  // What was shown.
  std::vector<Score> myBoard;
  std::vector<Score> enemyBoard;
  std::vector<int> frameNotices;
  std::vector<int> turnNotices;
  std::vector<SPLIT_TYPE> pinStateNotices;
  int frameBoxes = 0;
  int visibleFrame = 0;
  int ballResets = 0;
  int pinView = 1023;
  int bonusPinView = 0;
  int itemRefreshes = 0;
  int tutorialsShown = 0;
  bool stageAlert = false;
  bool boxSelect = false;
  TUTORIAL_STEP tutorialStep = TUTORIAL_STEP::NONE;

 private:
  Routine closeFrameNotice();
  Routine closePinStateNotice();
  Routine closeTurnNoticeAfter(float seconds);
  void closeTurnNotice();

  bool _autoTap;
  bool _turnNoticeWaiting = false;
  INGAME_UI_STAGE _uiState = INGAME_UI_STAGE::BASE;
};
