// The game's window: an SDL window with a GL context (3.3 core, or ES 3.0 where that is
// all there is), swapped in step with the display, its drawable size and refresh rate.
#pragma once

#include <string>

struct SDL_Window;

struct WindowOptions {
  std::string title = "Bowling";
  int width = 540;   ///< portrait by default
  int height = 960;
  bool resizable = true;
  /// A window nobody sees (screenshots, benchmarks): still drawn and read back.
  bool hidden = false;
  bool vsync = true;
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Opens the window and makes its GL context current. On failure returns false and
  /// `error()` says why.
  bool open(const WindowOptions& options);
  void close();
  bool isOpen() const { return _window != nullptr; }
  const std::string& error() const { return _error; }

  /// Shows the drawn frame; without vsync, waits out the rest of the display's frame so
  /// the game runs at the display's rate either way.
  void present();

  int drawableWidth() const;
  int drawableHeight() const;
  /// The display's refresh rate in frames per second (60 when it does not say).
  int refreshRate() const;
  bool isGles() const { return _gles; }
  SDL_Window* handle() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _gles = false;
  bool _vsync = false;
  unsigned long long _lastPresent = 0;
  std::string _error;
};
