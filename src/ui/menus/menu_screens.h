// Binds the menus' template classes to their C++ classes, so the screen manager can make
// "MainMenuUI", "QuitPopup" and the rest from their templates.
#pragma once

class MenuScreens {
 public:
  static void registerAll();
};
