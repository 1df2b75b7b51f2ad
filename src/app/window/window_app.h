// The windowed game: opens the window, sets up the renderer, sound and input, loads the
// match scene and runs frames at the display's rate; or, for a screenshot, runs the
// scene for simulated seconds and writes the picture.
#pragma once

#include "window/app_options.h"

class WindowApp {
 public:
  explicit WindowApp(AppOptions options) : _options(std::move(options)) {}
  /// Returns the process exit status.
  int run();

 private:
  AppOptions _options;
};
