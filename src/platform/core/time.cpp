/*
 * Answers time queries from whichever TimeState is installed. Until one is installed, a static
 * fallback stands in, so gState is never null.
 */
#include "platform/core/time.h"

namespace {
TimeState gFallbackState;
TimeState* gState = &gFallbackState;
}  // namespace

TimeState& Time::state() { return *gState; }

// The pointer is kept, not the state copied, so the state must outlive its use here; null switches
// back to the fallback.
void Time::install(TimeState* state) { gState = state != nullptr ? state : &gFallbackState; }

float Time::deltaTime() {
  if (gState->inFixedStep) {
    return gState->fixedDeltaTime * gState->timeScale;
  }
  return gState->deltaTime;
}

float Time::unscaledDeltaTime() { return gState->unscaledDeltaTime; }
float Time::fixedDeltaTime() { return gState->fixedDeltaTime; }
float Time::timeScale() { return gState->timeScale; }
// Written as scale > 0 so that NaN, which fails the comparison, also becomes 0.
void Time::setTimeScale(float scale) { gState->timeScale = scale > 0.0f ? scale : 0.0f; }
double Time::time() { return gState->time; }
double Time::realtimeSinceStartup() { return gState->unscaledTime; }
double Time::timeSinceLevelLoad() { return gState->time - gState->levelLoadTime; }
long long Time::frameCount() { return gState->frameCount; }
