// Translating SDL events.
#include "platform/input/sdl/sdl_input_source.h"

#include <SDL_mouse.h>
#include <SDL_timer.h>
#include <SDL_touch.h>

namespace {
// SDL numbers the buttons 1 left, 2 middle, 3 right; the game's 0 left, 1 right, 2 middle.
int buttonIndex(Uint8 button) {
  // Other buttons, such as the side ones, give -1, which handleEvent drops before it can index the
  // three-button arrays.
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

void SdlInputSource::setScreenSize(float width, float height) {
  // A zero or negative size is ignored and the last usable one stays, since both the touch scaling
  // and the mouse's y flip depend on it.
  if (width > 0.0f && height > 0.0f) {
    _width = width;
    _height = height;
  }
}

// Touch positions arrive as fractions of the window: (0.25, 0.25) in 540 x 960 becomes (135, 720).
Vector2 SdlInputSource::toPixels(float normalizedX, float normalizedY) const {
  // SDL measures from the top left; the game from the bottom left with y up.
  return Vector2(normalizedX * _width, (1.0f - normalizedY) * _height);
}

void SdlInputSource::releaseEverything() {
  for (int b = 0; b < InputFrame::MOUSE_BUTTONS; ++b) {
    // Only a button that was held gets a release, so losing focus with nothing pressed reports no
    // stray button-up.
    if (_held[static_cast<std::size_t>(b)]) _up[static_cast<std::size_t>(b)] = true;
    _held[static_cast<std::size_t>(b)] = false;
  }
  // Fingers are marked, not erased, so the next beginFrame still reports them as Ended and then
  // removes them itself.
  for (auto& [key, finger] : _fingers) finger.ended = true;
  _pads.releaseEverything();
}

void SdlInputSource::handleEvent(const SDL_Event& event) {
  bool padBack = false;
  // The pad reader sees every event, including the keys handled below. Its back press joins the
  // same flag as Escape, so both in one frame count once.
  _pads.handleEvent(event, padBack);
  if (padBack) _escape = true;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // a touch already reported as a touch
      const int b = buttonIndex(event.button.button);
      if (b < 0) break;
      const auto i = static_cast<std::size_t>(b);
      // Window y runs downwards, so it is flipped: y 100 in a window 960 high becomes 860.
      _mouse = Vector2(static_cast<float>(event.button.x), _height - static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Down and up are kept apart from held until beginFrame clears them, so a click that
        // starts and ends between two frames reports both edges with held false.
        _down[i] = true;
        _held[i] = true;
      } else {
        _up[i] = true;
        _held[i] = false;
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      _mouse = Vector2(static_cast<float>(event.motion.x), _height - static_cast<float>(event.motion.y));
      break;
    case SDL_FINGERDOWN: {
      Finger& finger = _fingers[event.tfinger.fingerId];
      // Clears any flags left by an earlier touch under the same SDL id, which may still be
      // waiting for its Ended frame.
      finger = Finger{};
      // A rising number of our own, because SDL's ids need not follow the order of touching;
      // beginFrame sorts by it.
      finger.id = _nextFingerId++;
      finger.position = toPixels(event.tfinger.x, event.tfinger.y);
      finger.began = true;
      break;
    }
    case SDL_FINGERMOTION: {
      auto found = _fingers.find(event.tfinger.fingerId);
      // Motion without a known press is ignored; creating an entry here would make a finger that
      // never began.
      if (found == _fingers.end()) break;
      found->second.position = toPixels(event.tfinger.x, event.tfinger.y);
      found->second.moved = true;
      break;
    }
    case SDL_FINGERUP: {
      auto found = _fingers.find(event.tfinger.fingerId);
      if (found == _fingers.end()) break;
      found->second.position = toPixels(event.tfinger.x, event.tfinger.y);
      found->second.ended = true;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode key = event.key.keysym.sym;
      // Key repeat is filtered out, so holding Escape counts as one press.
      if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && down && event.key.repeat == 0) _escape = true;
      break;
    }
    case SDL_WINDOWEVENT:
      // Focus loss and entering the background can both arrive for one switch away. The _focus
      // test lets only the first release the input and raise focusChanged; the two ways back are
      // paired likewise.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _focus) {
        _focus = false;
        releaseEverything();
        focusChanged(false);
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !_focus) {
        _focus = true;
        focusChanged(true);
      } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        setScreenSize(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2));
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (_focus) {
        _focus = false;
        releaseEverything();
        focusChanged(false);
      }
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!_focus) {
        _focus = true;
        focusChanged(true);
      }
      break;
    default:
      break;
  }
}

void SdlInputSource::beginFrame() {
  // Done every frame, so this source takes over again if another was installed in between.
  Input::install(this);
  InputFrame frame;
  frame.screenWidth = _width;
  frame.screenHeight = _height;
  frame.mousePosition = Vector3(_mouse, 0.0f);
  frame.mouseHeld = _held;
  frame.mouseDown = _down;
  frame.mouseUp = _up;
  frame.escapeDown = _escape;
  // The clock is in seconds, so SDL's milliseconds are divided by 1000.
  frame.pad = _pads.frame(_now ? _now() : static_cast<double>(SDL_GetTicks64()) / 1000.0);
  // The arrows, the d-pad and the stick tilt the device while held.
  frame.acceleration = Vector3(frame.pad.aim, 0.0f, 0.0f);
  // Touches in the order they went down; the first one is the one the game follows.
  std::vector<std::pair<int, Touch>> ordered;
  for (auto& [key, finger] : _fingers) {
    TouchPhase phase = TouchPhase::Stationary;
    // The order of tests sets the priority: Began hides an Ended from the same frame, which is
    // reported next time, and Ended hides a Moved, though the position is already the latest.
    if (finger.began) phase = TouchPhase::Began;
    else if (finger.ended) phase = TouchPhase::Ended;
    else if (finger.moved) phase = TouchPhase::Moved;
    ordered.push_back({finger.id, Touch{finger.id, finger.position, phase}});
  }
  // The map is ordered by SDL's id, not by time of touch, hence the sort. The ids are distinct, so
  // there are no ties.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [id, touch] : ordered) frame.touches.push_back(touch);
  _frame = std::move(frame);

  // A finger that went down and up within one frame is reported as Began now and Ended
  // in the next frame, so the game sees both.
  for (auto it = _fingers.begin(); it != _fingers.end();) {
    Finger& finger = it->second;
    // Must be tested before began is cleared. For a quick tap, frame 1 reports Began and keeps the
    // finger with ended set; frame 2 reports Ended and erases it.
    if (finger.ended && !finger.began) {
      it = _fingers.erase(it);
      continue;
    }
    finger.began = false;
    finger.moved = false;
    ++it;
  }
  // Only the one-frame edges are reset. Held buttons and the pointer position carry over until an
  // event changes them.
  _down = {};
  _up = {};
  _escape = false;
}
