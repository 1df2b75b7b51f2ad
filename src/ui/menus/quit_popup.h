// "Do you want to quit the game?": the back key on the main menu asks before the game ends.
#pragma once

#include "ui/framework/ui_screen.h"

class Text;

class QuitPopup : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void quitApplication();
  void showMoreGames();

  Text* _description = nullptr;
  GameObject* _btnMore = nullptr;
};
