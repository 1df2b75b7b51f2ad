// One more frame for a stage that ended below its first target ("ContinuePopup"): pay the
// price in diamonds, or on the first continue watch a rewarded video, or decline and see
// the failed result.
#pragma once

#include "ui/framework/ui_screen.h"

class Button;

class ContinuePopup : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void update() override;
  /// Declines.
  bool backkey() override;

  static int getContinuePrice();
  void setContinuePopup();
  void continueGame();
  void showRewardContinue();
  void cancelContinue();

 private:
  /// Adds the frame and closes; once per showing, however many taps arrive.
  void grantContinue();

  Button* _btnRewardContinue = nullptr;
  bool _granted = false;
};
