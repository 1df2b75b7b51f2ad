// bowling: the game in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "window/app_options.h"
#include "window/window_app.h"

// Parses the command line and answers version before help, both with exit code 0. A parse error
// goes to stderr with code 2; otherwise the window's run supplies the exit code.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = parseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "bowling: %s\n", error.c_str());
    return 2;
  }
  if (options->version) {
    std::printf("bowling %s\n", APP_VERSION);
    return 0;
  }
  if (options->help) {
    std::fputs(APP_USAGE, stdout);
    return 0;
  }
  return WindowApp(*options).run();
}
