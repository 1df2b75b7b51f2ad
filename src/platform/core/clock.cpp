/*
 * Gives the time since the previous call on a steady clock, cut to 0.25 s: a 2 s stall counts as
 * 0.25.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>

namespace {
double nowSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
constexpr double kLongestFrame = 0.25;
}  // namespace

RealClock::RealClock() : _last(nowSeconds()) {}

double RealClock::nextFrameSeconds() {
  const double now = nowSeconds();
  const double elapsed = std::clamp(now - _last, 0.0, kLongestFrame);
  // Takes the uncapped time, so the rest of a stall is dropped, not carried into later frames.
  _last = now;
  return elapsed;
}
