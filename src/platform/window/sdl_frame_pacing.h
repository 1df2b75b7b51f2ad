// The window's side of frame pacing: waits for the pacer's next frame with SDL (so any
// event ends the wait at once), and tells the pacer what the window's events mean.
#pragma once

union SDL_Event;
class FramePacer;

namespace SdlFramePacing {

/// Sleeps until the next frame is due or an event arrives.
void waitForNextFrame(FramePacer& pacer);
/// Input wakes the full rate; exposure asks for a redraw; minimising or hiding the
/// window drops to the hidden rate until it is shown again.
void noteEvent(FramePacer& pacer, const SDL_Event& event);

}  // namespace SdlFramePacing
