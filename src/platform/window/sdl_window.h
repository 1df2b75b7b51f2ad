// The game's window: an SDL window with a GL context (3.3 core, or ES 3.0 where that is
// all there is), swapped in step with the display, its drawable size and refresh rate.
#pragma once

#include <optional>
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
  /// Top-left corner on the desktop; none: centred.
  std::optional<int> x, y;
  bool fullscreen = false;  ///< desktop fullscreen (the display's own mode, no mode switch)
  bool maximized = false;
};

/// Where the window is when it is not fullscreen or maximised, to open it there again.
struct WindowPlacement {
  int width = 540, height = 960;
  std::optional<int> x, y;
  bool fullscreen = false;
  bool maximized = false;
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

  /// Desktop fullscreen on or off; the windowed size and place are kept for coming back.
  void setFullscreen(bool on);
  bool isFullscreen() const;
  void toggleFullscreen() { setFullscreen(!isFullscreen()); }
  bool isMinimized() const;
  /// Notes the window's size and place after it moved or was resized (call on SDL's
  /// window events); fullscreen and maximised sizes are not the windowed ones.
  void noteGeometry();
  /// What to save to open the window the same way next time.
  WindowPlacement placement() const;
  SDL_Window* handle() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _gles = false;
  bool _vsync = false;
  WindowPlacement _windowed;
  unsigned long long _lastPresent = 0;
  std::string _error;
};
