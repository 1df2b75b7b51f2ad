// The rewarded-video button of the menus and result screens: pressable exactly while a
// video can be shown (its shine on with it), and a press asks the host for the video,
// noting whether this button's video pays a continue or diamonds.
#pragma once

#include "platform/scene/component.h"

class Button;
class GameObject;

class RewardAd : public Component {
 public:
  /// Makes the element `button` (with a Button; its child "shine", if any, the
  /// highlight) a reward button; `isContinue` for the continue popup's.
  static RewardAd& attach(GameObject& button, bool isContinue);
  void onEnable() override;
  void update() override;
  void onClick();

  Button* _btnRewrad = nullptr;
  GameObject* _effectShine = nullptr;
  bool _isContinue = false;

 private:
  void refresh();
  bool _pressed = false;
};
