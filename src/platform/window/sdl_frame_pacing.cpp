/*
 * Joins the pacer to SDL in both directions: it lends the pacer a sleep that an arriving event
 * cuts short, and turns SDL events into hidden, shown, redraw or input notes. No state is kept
 * here; both functions act on the pacer passed in.
 */
#include "platform/window/sdl_frame_pacing.h"

#include <SDL.h>

#include "platform/core/frame_pacer.h"

namespace SdlFramePacing {

void waitForNextFrame(FramePacer& pacer) {
  // A null event leaves what arrived in the queue for the game's own polling.
  pacer.waitForNextFrame([](int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); });
}

void noteEvent(FramePacer& pacer, const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: pacer.setHidden(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        // Maximising counts as shown, since a minimised window can come back that way.
        case SDL_WINDOWEVENT_MAXIMIZED: pacer.setHidden(false); break;
        default: pacer.requestRedraw(); break;  // exposed, resized, focus: draw it anew
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_TEXTINPUT: pacer.noteInput(); break;
    // Other events, such as a quit request, leave the pacer as it was.
    default: break;
  }
}

}  // namespace SdlFramePacing
