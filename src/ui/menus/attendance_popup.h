// The daily reward: opened by the main menu once per local day, it records today and gives
// one diamond.
#pragma once

#include "ui/framework/ui_screen.h"

class AttendancePopup : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
};
