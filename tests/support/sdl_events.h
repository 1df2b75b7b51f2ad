// SDL events as the window receives them, for tests that feed the game's SDL input.
#pragma once

#include <SDL.h>

namespace SdlEvents {

// Builds SDL events by value, so a test can hand input code the same structs SDL would, without a
// window or a device. The helpers set the type and then fill the union member that goes with it.
// Nothing checks a type passed in, so SDL_KEYDOWN belongs with key() and not with mouseButton().
inline SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

inline SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, so x = 0.5 is the middle; the
// mouse helpers take whole window coordinates.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

inline SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

inline SDL_Event padButton(Uint32 type, Uint8 button, SDL_JoystickID which = 0) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = button;
  e.cbutton.which = which;
  return e;
}

inline SDL_Event padAxis(Uint8 axis, Sint16 value, SDL_JoystickID which = 0) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  e.caxis.which = which;
  return e;
}

inline SDL_Event keyWithMod(Uint32 type, SDL_Keycode sym, Uint16 mod) {
  SDL_Event e = key(type, sym);
  e.key.keysym.mod = mod;
  return e;
}

}  // namespace SdlEvents
