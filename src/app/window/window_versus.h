// Matches with a friend in the window: the relay and invitation code of the command
// line go to the desktop host's versus side; "host a match" shows the room's code, and
// "join a match" asks for the friend's code on the invitation code popup; the relay's
// calls reach the game between frames, and its match start changes the scene.
#pragma once

#include <string>

#include "window/app_options.h"

class DesktopVersus;

class WindowVersus {
 public:
  explicit WindowVersus(const AppOptions& options);
  /// Hands the host's calls to the game; call once a frame.
  void update();

 private:
  void showCodePopup(int mode);

  DesktopVersus* _versus = nullptr;
  std::string _shownRoom;
  std::string _shownFailure;
};
