// The window as a desktop application: it opens where and how it was when last closed
// (size, place, fullscreen, maximised) and with the picture settings of last time, all
// kept in the desktop settings file; F11 and Alt+Enter switch desktop fullscreen; a
// minimised window pauses the match and falls silent until it is restored.
#pragma once

#include <SDL_events.h>

#include "platform/window/desktop_settings.h"
#include "platform/window/sdl_window.h"
#include "window/app_options.h"

class WindowSession {
 public:
  /// Reads the settings file, except for screenshots and timed runs, which always look
  /// the same: they open as the command line says and save nothing.
  explicit WindowSession(const AppOptions& options);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  /// How to open the window: the saved place and size unless the command line says.
  WindowOptions windowOptions() const;
  /// The window it looks after, once open.
  void attach(SdlWindow& window);

  /// Takes the window's events. True when the event was the fullscreen key, which the
  /// game must not see as a tap.
  bool handleEvent(const SDL_Event& event);
  /// Writes the window's state and the picture settings (on every change, and at exit).
  void save();

  bool minimized() const { return _minimized; }
  const DesktopSettings& settings() const { return _settings; }

  /// Whether `event` is F11 or Alt+Enter going down.
  static bool isFullscreenKey(const SDL_Event& event);

 private:
  void setMinimized(bool minimized);

  AppOptions _options;
  bool _persistent = true;
  DesktopSettings _settings;
  SdlWindow* _window = nullptr;
  bool _minimized = false;
};
