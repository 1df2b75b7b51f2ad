// Where the length of each displayed frame comes from: the wall clock in the window,
// a fixed step without sleeping in headless runs (tests, the simulator, benchmarks).
#pragma once

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds the frame that is about to begin lasts.
  virtual double nextFrameSeconds() = 0;
};

/// Advances a fixed 1/60 s per frame and never sleeps, so a headless match runs as fast
/// as the machine allows and gives the same timings every run.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : _frameSeconds(frameSeconds) {}
  double nextFrameSeconds() override { return _frameSeconds; }

 private:
  double _frameSeconds;
};

/// Measures real time between frames. Long stalls (a debugger, a dragged window) are cut
/// to a quarter of a second so the physics does not try to catch up all at once.
class RealClock : public Clock {
 public:
  RealClock();
  double nextFrameSeconds() override;

 private:
  double _last;
};
