// Game controllers and the keyboard's play keys turned into each frame's PadFrame.
//
// Controller (SDL's game-controller layout, so every known pad maps alike): the d-pad or
// left stick steps the menu focus and aims; A taps the focused button and, in a match,
// swings (hold to swing back, let go to throw), as do the right and left triggers; B is
// the back key; Start pauses. Keyboard: the arrows step the focus and aim, Space taps and
// swings, Enter taps (Alt+Enter is the window's fullscreen key, not a tap).
// Controllers are opened when they are plugged in and closed when pulled out, so they
// can come and go while the game runs.
#pragma once

#include <SDL_events.h>

#include <deque>
#include <map>

#include "platform/input/input_source.h"

struct _SDL_GameController;

class SdlPadReader {
 public:
  SdlPadReader() = default;
  ~SdlPadReader();
  SdlPadReader(const SdlPadReader&) = delete;
  SdlPadReader& operator=(const SdlPadReader&) = delete;

  /// Takes the events it knows; true when the event was a pad or play-key event. The
  /// back key it reports by setting `backDown`.
  bool handleEvent(const SDL_Event& event, bool& backDown);
  /// This frame's pad state at `nowSeconds` (a held direction repeats its focus step).
  PadFrame frame(double nowSeconds);
  /// Everything held is let go (the window lost its focus).
  void releaseEverything();

  int connectedControllers() const { return static_cast<int>(_controllers.size()); }

  /// A held direction steps again after this delay, then at this interval (seconds).
  static constexpr double REPEAT_DELAY = 0.40;
  static constexpr double REPEAT_INTERVAL = 0.12;
  /// Stick travel (of 32767) below which the stick reads as centred, and past which it
  /// counts as a step of the focus.
  static constexpr int STICK_DEAD_ZONE = 8000;
  static constexpr int STICK_STEP = 16000;
  /// Trigger travel (of 32767) that counts as pressed.
  static constexpr int TRIGGER_PRESSED = 12000;

 private:
  void controllerAdded(int deviceIndex);
  void controllerRemoved(SDL_JoystickID instance);
  void button(Uint8 button, bool down, bool& backDown);
  void axis(Uint8 axis, Sint16 value);
  void key(const SDL_KeyboardEvent& key, bool& backDown);
  void stepFocus(NavDirection direction);
  NavDirection heldDirection() const;

  std::map<SDL_JoystickID, _SDL_GameController*> _controllers;
  // Directions held by the d-pad, the stick and the arrow keys.
  bool _padLeft = false, _padRight = false, _padUp = false, _padDown = false;
  bool _keyLeft = false, _keyRight = false;
  float _stickX = 0.0f;
  int _stickStepX = 0, _stickStepY = 0;
  bool _buttonA = false, _space = false, _triggerRight = false, _triggerLeft = false;
  // Events since the last frame. Quick presses between two frames are all kept, one
  // step a frame, so no press is lost (a few at the most: a held key must not run on).
  static constexpr std::size_t MAX_QUEUED_STEPS = 4;
  std::deque<NavDirection> _steps;
  bool _confirm = false, _pause = false;
  // The held direction's repeat.
  NavDirection _repeating = NavDirection::None;
  double _nextRepeat = 0.0;
};
