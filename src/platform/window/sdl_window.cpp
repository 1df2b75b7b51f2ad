// Opening the window and its GL context, and presenting frames.
#include "platform/window/sdl_window.h"

#include <SDL.h>

namespace {
// Whether the window's top-left corner, and room to grab its title bar, lies on a display.
bool isOnSomeDisplay(int x, int y) {
  // On a 1920 wide display at 0, x = 1872 still passes (1872 + 48 = 1920) and 1873 does not.
  constexpr int GRAB = 48;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    if (x >= bounds.x && y >= bounds.y && x + GRAB <= bounds.x + bounds.w && y + GRAB <= bounds.y + bounds.h) return true;
  }
  return false;
}
}  // namespace

SdlWindow::~SdlWindow() { close(); }

bool SdlWindow::open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    _error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Fullscreen wins when both are asked for; the maximised wish is still remembered in
  // `_windowed`.
  if (options.maximized && !options.fullscreen) flags |= SDL_WINDOW_MAXIMIZED;
  // Recorded before the window exists, so placement() has an answer even if noteGeometry() is
  // never called.
  _windowed = WindowPlacement{options.width, options.height, options.x, options.y, options.fullscreen, options.maximized};
  // A place saved on a display that is gone (or half off every screen) is not used.
  const bool placeShown = options.x && options.y && isOnSomeDisplay(*options.x, *options.y);
  const int x = placeShown ? *options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = placeShown ? *options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);

  // Desktop GL first; phones and some drivers only give GL ES.
  struct Attempt {
    int profile, major, minor;
    bool gles;
  };
  // SDL wants the GL attributes set before the window is created, so each attempt makes its own
  // window rather than retrying the context on the old one.
  for (const Attempt attempt : {Attempt{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, Attempt{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}}) {
    // Clears what the previous attempt set.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, attempt.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, attempt.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);  // the renderer's lane mirror keeps its strength there
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
    if (_window == nullptr) {
      _error = std::string("cannot open the window: ") + SDL_GetError();
      continue;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context != nullptr) {
      _gles = attempt.gles;
      break;
    }
    _error = std::string("cannot create a GL context: ") + SDL_GetError();
    SDL_DestroyWindow(_window);
    _window = nullptr;
  }
  // Still null only when both attempts failed; `_error` then holds the last attempt's reason.
  if (_window == nullptr) return false;
  SDL_GL_MakeCurrent(_window, _context);
  _vsync = false;
  // Either call can be refused by the driver. `_vsync` then stays false and present() paces frames
  // by sleeping.
  if (options.vsync) {
    // Adaptive vsync where offered, plain vsync otherwise.
    _vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  _lastPresent = SDL_GetPerformanceCounter();
  _error.clear();
  return true;
}

// The context goes before the window it was made for. Nulling both lets the destructor call this
// again after an explicit close.
void SdlWindow::close() {
  if (_context != nullptr) SDL_GL_DeleteContext(_context);
  if (_window != nullptr) SDL_DestroyWindow(_window);
  _context = nullptr;
  _window = nullptr;
}

void SdlWindow::present() {
  if (_window == nullptr) return;
  SDL_GL_SwapWindow(_window);
  if (!_vsync) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = 1.0 / refreshRate();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - _lastPresent) / frequency;
    // At 60 Hz the target is 16.67 ms; after 10 ms of work the remaining 6.67 is cut to a 6 ms
    // delay. A frame that is already late does not wait.
    if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
  }
  // Taken after the swap and the delay, so the next frame's time counts from here.
  _lastPresent = SDL_GetPerformanceCounter();
}

// Measured in pixels, which on a high-DPI display can exceed the window size in screen units.
// Gives 0 while no window is open.
int SdlWindow::drawableWidth() const {
  int w = 0, h = 0;
  if (_window != nullptr) SDL_GL_GetDrawableSize(_window, &w, &h);
  return w;
}

int SdlWindow::drawableHeight() const {
  int w = 0, h = 0;
  if (_window != nullptr) SDL_GL_GetDrawableSize(_window, &w, &h);
  return h;
}

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = _window != nullptr ? SDL_GetWindowDisplayIndex(_window) : 0;
  // SDL reports a failed display lookup as a negative index, so the first display stands in. A
  // rate of 0 means unknown and falls through to 60.
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

void SdlWindow::setFullscreen(bool on) {
  if (_window == nullptr || on == isFullscreen()) return;
  // Must run before the switch, because afterwards the window reports the display's size.
  if (on) noteGeometry();  // the windowed size and place to come back to
  if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  _windowed.fullscreen = on;
  // A window that was maximised is left to come back as such; forcing the old size on it would
  // undo that.
  if (!on && !_windowed.maximized) {
    SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
    if (_windowed.x && _windowed.y) SDL_SetWindowPosition(_window, *_windowed.x, *_windowed.y);
  }
}

bool SdlWindow::isFullscreen() const {
  // The desktop flag contains the plain fullscreen bit, so a test against 0 would also match
  // exclusive fullscreen. Comparing with the whole mask does not.
  return _window != nullptr && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

bool SdlWindow::isMinimized() const {
  return _window != nullptr && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindow::noteGeometry() {
  if (_window == nullptr) return;
  const Uint32 flags = SDL_GetWindowFlags(_window);
  _windowed.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  _windowed.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  // The flags above are updated in any state, the size and place only in the normal one. A
  // maximised window is thus saved as maximised together with the size it had before.
  if (_windowed.fullscreen || _windowed.maximized || (flags & SDL_WINDOW_MINIMIZED) != 0) return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(_window, &w, &h);
  SDL_GetWindowPosition(_window, &x, &y);
  if (w > 0 && h > 0) {
    _windowed.width = w;
    _windowed.height = h;
  }
  _windowed.x = x;
  _windowed.y = y;
}

WindowPlacement SdlWindow::placement() const { return _windowed; }
