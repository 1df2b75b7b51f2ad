#include "platform/routine/routine.h"

#include "platform/core/time.h"

// The waits read the clock of the running game at the moment the routine suspends, so a
// wait of 2 s ends 2 s of (scaled) time after the co_await, wherever in the frame that is.

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  const TimeState& time = Time::state();
  wait = RoutineWait{RoutineWait::Kind::SCALED_SECONDS, time.time + w.seconds, time.frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  const TimeState& time = Time::state();
  wait = RoutineWait{RoutineWait::Kind::REAL_SECONDS, time.unscaledTime + w.seconds, time.frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = RoutineWait{RoutineWait::Kind::NEXT_FRAME, 0.0, Time::state().frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = RoutineWait{RoutineWait::Kind::END_OF_FRAME, 0.0, Time::state().frameCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
  wait = RoutineWait{RoutineWait::Kind::FIXED_STEP, 0.0, Time::state().fixedStepCount, {}};
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = RoutineWait{RoutineWait::Kind::CONDITION, 0.0, Time::state().frameCount, std::move(w.condition)};
  return {};
}
