// A notice the player must answer: the games service is needed (close), or the network was
// lost in a versus match (the match stands still; the answer counts a loss and goes to the
// main menu).
#pragma once

#include "ui/framework/ui_screen.h"

class Text;

class AlertPopup : public UIScreen {
 public:
  enum class ALERT_TYPE { NETWORK_DISCONNECT = 0, GAMECENTER_REQUIRED = 1 };

  void awake() override;
  void setExtraValue(int type) override;
  bool backkey() override;
  void cancel();

  Text* _text = nullptr;
  ALERT_TYPE _type = ALERT_TYPE::GAMECENTER_REQUIRED;
};
