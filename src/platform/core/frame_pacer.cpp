/*
 * Decides how long the loop waits before the next frame. Input, changed frames and animations push
 * the _activeUntil deadline later; secondsUntilNextFrame picks the hidden, full or idle interval
 * from that deadline and the flags, and waitForNextFrame waits it out and records the new frame's
 * start, from which the next wait is measured.
 */
#include "platform/core/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FramePacer::FramePacer(std::function<double()> now) : _now(std::move(now)) { _activeUntil = _now() + LINGER_SECONDS; }

FramePacer& FramePacer::global() {
  static FramePacer pacer(steadySeconds);
  return pacer;
}

void FramePacer::requestRedraw() { _redraw = true; }

void FramePacer::markAnimating(float seconds) {
  const double until = _now() + std::max(0.0, static_cast<double>(seconds)) + _activeInterval;
  std::lock_guard lock(_mutex);
  // A shorter request does not cut a longer one already running.
  _activeUntil = std::max(_activeUntil, until);
}

void FramePacer::noteInput() { markAnimating(static_cast<float>(LINGER_SECONDS)); }

void FramePacer::noteChangedFrame() { markAnimating(static_cast<float>(LINGER_SECONDS)); }

void FramePacer::setHidden(bool hidden) {
  _hidden = hidden;
  if (!hidden) requestRedraw();  // what was on screen may be gone
}

void FramePacer::setActiveRate(double framesPerSecond) {
  // Written as a negation so that NaN is turned away too.
  if (!(framesPerSecond >= 1.0)) return;
  std::lock_guard lock(_mutex);
  _activeInterval = 1.0 / framesPerSecond;
}

bool FramePacer::activeNow(double now) const { return _redraw.load() || now < _activeUntil; }

double FramePacer::secondsUntilNextFrame() const {
  const double now = _now();
  std::lock_guard lock(_mutex);
  if (_lastFrameStart < 0.0) return 0.0;
  double interval = _activeInterval;
  if (_hidden) interval = HIDDEN_INTERVAL;
  else if (!activeNow(now)) interval = IDLE_INTERVAL;
  // Time already spent counts toward the interval: when idle, with the last frame begun 0.04 s
  // ago, 0.1 - 0.04 leaves 0.06 s.
  return std::max(0.0, _lastFrameStart + interval - now);
}

void FramePacer::waitForNextFrame(const std::function<void(int milliseconds)>& waitForEvent) {
  const double wait = secondsUntilNextFrame();
  // Waits under a millisecond are not worth a sleep the system may stretch.
  if (wait >= 0.001) waitForEvent(static_cast<int>(std::floor(wait * 1000.0)));
  // Read again, since the wait may have ended early or late.
  const double now = _now();
  std::lock_guard lock(_mutex);
  _lastFrameStart = now;
}
