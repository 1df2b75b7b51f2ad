// The start-up of the game, run once in the logo scene: brings the services up, picks the
// language, shows the title for three seconds, asks for the terms and the consent where
// needed, and then opens the main menu.
#pragma once

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

class Initialize : public Component {
 public:
  /// Seconds the title stays before the menu.
  static constexpr float TITLE_SECONDS = 3.0f;

  void start() override;

 private:
  Routine sceneChange();
};
