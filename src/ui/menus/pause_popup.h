// The pause of a match: the match stands still while it is open; the player resumes,
// changes the sound or the steering, retries or leaves for the menu (both asked first).
#pragma once

#include <functional>

#include "ui/framework/ui_screen.h"

class Button;
class Image;

class PausePopup : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void continueGame();
  void gotoMain();
  void retry();
  void setSound();
  void setControlTilt();
  void setControlTouch();
  /// The steering help: the match shows its tutorial (at once, or at the next throw).
  void showControl();

  /// True while the in-game tutorial shows: the steering buttons then do nothing (the
  /// in-game screen installs it).
  static inline std::function<bool()> controlsLocked;

  Button* _retryBtn = nullptr;
  Image* _soundBtn = nullptr;
  Image* _imgControlTilt = nullptr;
  Image* _imgControlTouch = nullptr;

 private:
  void refreshPictures();
};
