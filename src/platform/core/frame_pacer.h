// When the window draws its next frame. While anything moves or animates, frames come at
// the display's rate; when nothing has changed for a moment the game drops to a few
// frames a second (the world still ticks, nothing is drawn that would look the same),
// and while the window is hidden to fewer still. Input wakes it at once.
//
// Anything that changes the picture without moving a scene object (a UI tween, a fade, a
// text typed in) tells the pacer so:
//   FramePacer::global().markAnimating(0.3f);  // a 0.3 s tween starts
//   FramePacer::global().requestRedraw();      // one new frame, e.g. a label changed
// Scene objects need nothing: the renderer sees them move (FrameSignature) and reports
// the changed frame with noteChangedFrame().
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

class FramePacer {
 public:
  /// `now` gives seconds on a steady clock (tests pass their own).
  explicit FramePacer(std::function<double()> now);
  /// The window's pacer; any thread may ask it for frames.
  static FramePacer& global();

  /// Draw the next frame even if the scene looks the same, and soon.
  void requestRedraw();
  /// Something animates for `seconds` from now (0: this frame and the next): frames come
  /// at the full rate until then. Call it every frame while an animation of unknown
  /// length runs.
  void markAnimating(float seconds = 0.0f);
  /// Input arrived: full rate for a moment, so the reply is seen at once.
  void noteInput();
  /// The renderer drew a frame that differs from the one before.
  void noteChangedFrame();
  /// The window is minimised or hidden (true) or shown again (false).
  void setHidden(bool hidden);
  bool hidden() const { return _hidden; }

  /// Takes a pending redraw request (the renderer asks once per frame).
  bool takeRedrawRequest() { return _redraw.exchange(false); }
  /// Whether the renderer should draw at all this frame: not while hidden.
  bool drawingWanted() const { return !_hidden || _redraw.load(); }

  /// Seconds from now until the next frame is due (0: at once).
  double secondsUntilNextFrame() const;
  /// Waits until the next frame is due; `waitForEvent(milliseconds)` returns early when
  /// input arrives (the window passes SDL's wait). Marks the start of the new frame.
  void waitForNextFrame(const std::function<void(int milliseconds)>& waitForEvent);

  /// Frames a second while things move (the display's refresh rate).
  void setActiveRate(double framesPerSecond);
  /// Seconds between frames in each state.
  double activeInterval() const { return _activeInterval; }
  static constexpr double IDLE_INTERVAL = 1.0 / 10.0;
  static constexpr double HIDDEN_INTERVAL = 1.0 / 4.0;
  /// How long the full rate lasts after the last change or input, so motion that pauses
  /// for a frame or two (a ball at the top of a bounce) never stutters.
  static constexpr double LINGER_SECONDS = 0.5;

 private:
  bool activeNow(double now) const;

  std::function<double()> _now;
  mutable std::mutex _mutex;
  double _activeInterval = 1.0 / 60.0;
  double _lastFrameStart = -1.0;
  double _activeUntil = 0.0;
  std::atomic<bool> _redraw{true};
  std::atomic<bool> _hidden{false};
};
