// The terms of service, asked once before the first game: agreeing is remembered, while
// disagreeing leaves the game.
#pragma once

#include "ui/framework/ui_screen.h"

class AgreePopup : public UIScreen {
 public:
  static constexpr const char* NAME = "AgreePopup";

  void awake() override;
  /// The back key does not answer the question.
  bool backkey() override { return true; }

  void agree();
  void disagree();
};
