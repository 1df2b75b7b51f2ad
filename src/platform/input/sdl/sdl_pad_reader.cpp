// Reading game controllers and the play keys.
#include "platform/input/sdl/sdl_pad_reader.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

SdlPadReader::~SdlPadReader() {
  for (auto& [instance, controller] : _controllers) {
    if (controller != nullptr) SDL_GameControllerClose(controller);
  }
}

void SdlPadReader::controllerAdded(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    Log::warning(std::string("game controller ") + std::to_string(deviceIndex) + " cannot be opened: " + SDL_GetError());
    return;
  }
  // The device index shifts as pads come and go, but the instance id stays with the connection and
  // is what the removal event carries, so it is the map's key.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens: opening the same pad again returns the same handle with one more reference,
  // so closing gives back just that one and the stored handle stays open.
  if (_controllers.count(instance) != 0) {
    SDL_GameControllerClose(controller);  // already open: SDL reports pads present at start twice
    return;
  }
  _controllers[instance] = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::info(std::string("game controller connected: ") + (name != nullptr ? name : "unnamed"));
}

void SdlPadReader::controllerRemoved(SDL_JoystickID instance) {
  auto found = _controllers.find(instance);
  if (found == _controllers.end()) return;
  SDL_GameControllerClose(found->second);
  _controllers.erase(found);
  // A pulled-out pad lets go of whatever it held, or the ball would swing forever.
  releaseEverything();
  Log::info("game controller disconnected");
}

// With four steps waiting a further one is dropped: five presses between two frames move the focus
// four times.
void SdlPadReader::stepFocus(NavDirection direction) {
  if (_steps.size() < MAX_QUEUED_STEPS) _steps.push_back(direction);
}

// backDown is set by a B press and never cleared here, so otherwise it keeps the caller's value.
void SdlPadReader::button(Uint8 button, bool down, bool& backDown) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      // Only the change from up to down is a tap; _buttonA keeps the level that frame() reads as
      // swingHeld.
      if (down && !_buttonA) _confirm = true;
      _buttonA = down;
      break;
    case SDL_CONTROLLER_BUTTON_B:
      if (down) backDown = true;
      break;
    case SDL_CONTROLLER_BUTTON_START:
      if (down) _pause = true;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      _padUp = down;
      if (down) stepFocus(NavDirection::Up);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      _padDown = down;
      if (down) stepFocus(NavDirection::Down);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      _padLeft = down;
      if (down) stepFocus(NavDirection::Left);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      _padRight = down;
      if (down) stepFocus(NavDirection::Right);
      break;
    default:
      break;
  }
}

void SdlPadReader::axis(Uint8 axis, Sint16 value) {
  const int v = value;
  // A stick crossing its step threshold is one focus step, like a d-pad press.
  auto stepOf = [](int travel) { return travel >= STICK_STEP ? 1 : (travel <= -STICK_STEP ? -1 : 0); };
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: {
      // The dead zone cuts without rescaling: 7999 reads 0, and 8000 jumps to about 0.24. Full
      // left, -32768, lands just past -1, which frame() clamps.
      _stickX = std::abs(v) < STICK_DEAD_ZONE ? 0.0f : static_cast<float>(v) / 32767.0f;
      const int step = stepOf(v);
      // Only a change of step counts: travel 17000 and then 20000 queues one step, and the stick
      // must drop below 16000 before the same side steps again.
      if (step != 0 && step != _stickStepX) stepFocus(step < 0 ? NavDirection::Left : NavDirection::Right);
      _stickStepX = step;
      break;
    }
    case SDL_CONTROLLER_AXIS_LEFTY: {
      const int step = stepOf(v);  // SDL's stick y grows downward
      if (step != 0 && step != _stickStepY) stepFocus(step < 0 ? NavDirection::Up : NavDirection::Down);
      _stickStepY = step;
      break;
    }
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: _triggerRight = v >= TRIGGER_PRESSED; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: _triggerLeft = v >= TRIGGER_PRESSED; break;
    default: break;
  }
}

void SdlPadReader::key(const SDL_KeyboardEvent& event, bool& backDown) {
  (void)backDown;  // Escape stays with the window's own back-key handling
  const bool down = event.type == SDL_KEYDOWN;
  const bool fresh = down && event.repeat == 0;
  switch (event.keysym.sym) {
    // The system's key repeat repeats the arrows' focus steps.
    case SDLK_UP: if (down) stepFocus(NavDirection::Up); break;
    case SDLK_DOWN: if (down) stepFocus(NavDirection::Down); break;
    case SDLK_LEFT:
      _keyLeft = down;
      if (down) stepFocus(NavDirection::Left);
      break;
    case SDLK_RIGHT:
      _keyRight = down;
      if (down) stepFocus(NavDirection::Right);
      break;
    case SDLK_SPACE:
      // The key repeat must not tap again, while _space stays set through it to hold the swing.
      if (fresh) _confirm = true;
      _space = down;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (fresh && (event.keysym.mod & KMOD_ALT) == 0) _confirm = true;
      break;
    default: break;
  }
}

bool SdlPadReader::handleEvent(const SDL_Event& event, bool& backDown) {
  switch (event.type) {
    // SDL puts a device index in this field when a pad is added, but an instance id when one is
    // removed.
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, backDown);
      return true;
    case SDL_CONTROLLERAXISMOTION: axis(event.caxis.axis, event.caxis.value); return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key, backDown); return true;
    default: return false;
  }
}

// The first match wins, vertical before horizontal: d-pad up with the stick pushed right gives Up.
NavDirection SdlPadReader::heldDirection() const {
  // Only the controller's directions repeat here; the keyboard repeats by itself.
  if (_padUp || _stickStepY < 0) return NavDirection::Up;
  if (_padDown || _stickStepY > 0) return NavDirection::Down;
  if (_padLeft || _stickStepX < 0) return NavDirection::Left;
  if (_padRight || _stickStepX > 0) return NavDirection::Right;
  return NavDirection::None;
}

// Gives at most one focus step: a queued one first, and a repeat only when the queue is empty.
// Each call uses up the step, tap or pause it reports, so it belongs once in a frame.
PadFrame SdlPadReader::frame(double nowSeconds) {
  PadFrame pad;
  const NavDirection held = heldDirection();
  if (!_steps.empty()) {
    pad.navigate = _steps.front();
    _steps.pop_front();
    // The repeat starts only if the controller still holds the direction just stepped. A step at
    // 10.00 s then repeats from 10.40 and again from 10.52.
    _repeating = held == pad.navigate ? held : NavDirection::None;
    _nextRepeat = nowSeconds + REPEAT_DELAY;
  } else if (held != NavDirection::None && held == _repeating && nowSeconds >= _nextRepeat) {
    pad.navigate = held;
    _nextRepeat = nowSeconds + REPEAT_INTERVAL;
  } else if (held != _repeating) {
    // The held direction changed without a new step, as when one of two is let go; repeating waits
    // for the next queued step.
    _repeating = NavDirection::None;
  }
  // A tap pressed after quick steps waits for them, so it taps where they led.
  pad.confirmDown = _confirm && _steps.empty();
  pad.pauseDown = _pause;
  float aim = _stickX;
  // The d-pad and arrow key of one side count once, and opposite sides cancel. Stick 0.5 plus
  // right makes 1.5, clamped to 1.
  if (_padLeft || _keyLeft) aim -= 1.0f;
  if (_padRight || _keyRight) aim += 1.0f;
  pad.aim = std::clamp(aim, -1.0f, 1.0f);
  pad.swingHeld = _buttonA || _space || _triggerRight || _triggerLeft;
  pad.controllerConnected = !_controllers.empty();
  // A tap held back stays set: after Down, Down, A within one frame, the first call steps Down and
  // the second steps Down and taps.
  if (pad.confirmDown) _confirm = false;
  _pause = false;
  return pad;
}

void SdlPadReader::releaseEverything() {
  _padLeft = _padRight = _padUp = _padDown = false;
  _keyLeft = _keyRight = false;
  _stickX = 0.0f;
  _stickStepX = _stickStepY = 0;
  _buttonA = _space = _triggerRight = _triggerLeft = false;
  _repeating = NavDirection::None;
  // Waiting steps go too, or the focus would walk on after the release.
  _steps.clear();
}
