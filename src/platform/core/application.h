// The application's own life: a request to end it, which the running loop (the window or
// a headless run) sees at the end of the frame and honours after saving.
#pragma once

class Application {
 public:
  static void quit() { _quitRequested = true; }
  static bool quitRequested() { return _quitRequested; }
  /// A new run (tests) starts with no request.
  static void reset() { _quitRequested = false; }

 private:
  static inline bool _quitRequested = false;
};
