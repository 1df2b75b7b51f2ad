// The window's raw input: SDL events turned into each frame's InputFrame. The mouse is
// the mouse (the input dispatcher's mouse path makes it the touch), real touches are
// touches, the left and right arrow keys tilt the device by -1 g / +1 g while held, Escape
// (and a phone's back key) is the back key, and losing the window's focus is reported so
// the game can pause. Game controllers and the play keys (arrows, Space, Enter) fill the
// frame's pad state (see SdlPadReader); the pad's aim tilts too, so it steers a rolling
// ball as the arrows do.
#pragma once

#include <SDL_events.h>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/core/delegate.h"
#include "platform/input/input_source.h"
#include "platform/input/sdl/sdl_pad_reader.h"

class SdlInputSource : public InputSource {
 public:
  /// Hand every SDL event to it before the frame runs.
  void handleEvent(const SDL_Event& event);
  /// Builds this frame's input from the events since the last frame.
  void beginFrame() override;

  /// The window's size in the same units as mouse and touch positions.
  void setScreenSize(float width, float height);

  /// Raised with false when the window loses focus (or the app goes to the background)
  /// and true when it is back.
  Delegate<bool> focusChanged;
  bool hasFocus() const { return _focus; }

  /// Seconds for the pad's repeat timing; SDL's clock unless a test sets its own.
  void setClock(std::function<double()> now) { _now = std::move(now); }
  const SdlPadReader& pads() const { return _pads; }

 private:
  struct Finger {
    int id = 0;
    Vector2 position{0, 0};
    bool began = false, moved = false, ended = false;
  };
  Vector2 toPixels(float normalizedX, float normalizedY) const;
  void releaseEverything();

  std::map<SDL_FingerID, Finger> _fingers;
  int _nextFingerId = 0;
  std::array<bool, InputFrame::MOUSE_BUTTONS> _held{};
  std::array<bool, InputFrame::MOUSE_BUTTONS> _down{};
  std::array<bool, InputFrame::MOUSE_BUTTONS> _up{};
  Vector2 _mouse{0, 0};
  bool _escape = false;
  SdlPadReader _pads;
  std::function<double()> _now;
  bool _focus = true;
  float _width = 540.0f, _height = 960.0f;
};
