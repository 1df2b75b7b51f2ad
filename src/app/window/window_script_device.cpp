/*
 * Turns a UI script's steps into SDL events and writes the drawn frame to a picture file. Pointer
 * and key steps go straight to the input source, and a pressed key stays down until frameDrawn
 * releases it. A picture needs three calls in order: requestShot stores the file name, the next
 * frameDrawn writes the file, and finishShot reports the result.
 */
#include "window/window_script_device.h"

#include "platform/input/sdl/sdl_input_source.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/png_writer.h"
#include "ui/hud/match_autoplay.h"

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

// A name not listed here becomes Return, so a misspelt key name acts as Return instead of failing.
SDL_Keycode keycodeOf(const std::string& name) {
  if (name == "Escape") return SDLK_ESCAPE;
  if (name == "Left") return SDLK_LEFT;
  if (name == "Right") return SDLK_RIGHT;
  if (name == "Up") return SDLK_UP;
  if (name == "Down") return SDLK_DOWN;
  if (name == "Space") return SDLK_SPACE;
  if (name == "F11") return SDLK_F11;
  return SDLK_RETURN;
}

}  // namespace

void WindowScriptDevice::setScreenSize(float width, float height) {
  _width = width;
  _height = height;
}

void WindowScriptDevice::pointer(bool down, bool, bool up, Vector2 at) {
  SDL_Event event{};
  // Script y counts up from the bottom edge while SDL's counts down from the top: at height 960, y
  // 100 becomes 860. The height must therefore be current.
  const int x = static_cast<int>(at.x), y = static_cast<int>(_height - at.y);
  if (down || up) {
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
  } else {
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  }
  _input.handleEvent(event);
}

void WindowScriptDevice::key(const std::string& name) {
  const SDL_Keycode key = keycodeOf(name);
  SDL_Event down = keyEvent(SDL_KEYDOWN, key);
  if (key == SDLK_F11) {
    // The window's own key goes through SDL's queue, where the window sees its keys.
    SDL_PushEvent(&down);
    // F11 is not added to the release list, so no key-up follows it.
    return;
  }
  _input.handleEvent(down);
  _keysToRelease.push_back(key);
}

void WindowScriptDevice::requestShot(const std::string& file) {
  _shotFile = file;
  _shotDone = false;
  _shotError.clear();
}

bool WindowScriptDevice::finishShot(std::string& error) {
  if (!_shotDone) {
    error = "no frame was drawn for the picture";
    return false;
  }
  error = _shotError;
  return _shotError.empty();
}

void WindowScriptDevice::frameDrawn() {
  for (SDL_Keycode key : _keysToRelease) _input.handleEvent(keyEvent(SDL_KEYUP, key));
  _keysToRelease.clear();
  if (_shotFile.empty()) return;
  _renderer.finish();
  if (!PngWriter::write(_shotFile, _renderer.width(), _renderer.height(), _renderer.readPixels(), _shotError)) {
    if (_shotError.empty()) _shotError = "cannot write " + _shotFile;
  }
  // Clearing the name makes this a one-time write; a failed write also counts as done, and its
  // error text tells finishShot.
  _shotFile.clear();
  _shotDone = true;
}

void WindowScriptDevice::autoplay(bool on) { MatchAutoplay::set(on); }
