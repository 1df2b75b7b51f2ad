// The first-time player's hints over the lane: a blinking hand on the ball (touch it), an
// arrow while the ball is held (drag down, flick up), then how to steer — a rocking phone
// for tilt steering, the blinking left and right halves for touch steering.
#pragma once

#include "match/match_screen.h"

class GameObject;
class Image;
class Text;

class TutorialOverlay {
 public:
  static constexpr float TOUCH_TIME = 0.3f;
  static constexpr float TILT_TIME = 0.5f;

  /// `root` holds "hand", "arrow", "tilt/phone" and "hint"; `left` and `right` are the
  /// steering halves it blinks.
  TutorialOverlay(GameObject* root, Image* left, Image* right);

  bool shown() const;
  void show();
  /// Hidden: the blink stops; a touch-steering player has now seen the touch tutorial.
  void hide();
  void setStep(TUTORIAL_STEP step);
  void disableTouchTutorial();
  void update(float deltaTime);
  /// The hint box sits where the throw notices show; it steps aside while one is up.
  void giveWayToNotice(bool noticeShown);

  TUTORIAL_STEP step() const { return _step; }
  bool isTouchGuideBlink() const { return _isTouchGuideBlink; }
  bool handVisible() const;

 private:
  void setHalvesAlpha(float alpha);

  GameObject* _root;
  GameObject* _hand = nullptr;
  GameObject* _arrow = nullptr;
  GameObject* _tilt = nullptr;
  GameObject* _phone = nullptr;
  GameObject* _hintBox = nullptr;
  Text* _hint = nullptr;
  Image* _left;
  Image* _right;
  TUTORIAL_STEP _step = TUTORIAL_STEP::NONE;
  bool _isTouchGuideBlink = false;
  bool _flag = false;
  float _time = 0;
  float _tiltFrom = -18.0f;
  float _tiltTo = 18.0f;
};
