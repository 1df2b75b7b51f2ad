// Routines: the match's timed behaviour written as C++20 coroutines.
//
//   Routine Game::organizeRound() {
//     co_await WaitForSeconds(2.0f);   // scaled time: a time scale of 0 holds it
//     ...
//   }
//   startRoutine(organizeRound());
//
// A routine runs on the main loop only, from its start up to its first wait, then again
// each time its wait is over. It belongs to the component that started it and stops when
// that component is disabled or destroyed.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

/// Wait for this many scaled seconds (paused while the time scale is 0).
struct WaitForSeconds {
  float seconds;
};
/// Wait for this many real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
};
/// Go on in the next frame's routine pass.
struct NextFrame {};
/// Go on after this frame has been drawn.
struct EndOfFrame {};
/// Go on right after the next physics step.
struct NextFixedStep {};
/// Go on in the first routine pass in which the condition holds (checked once per frame).
struct WaitUntil {
  std::function<bool()> condition;
};

/// What a suspended routine waits for; filled in by the co_await in the routine body.
struct RoutineWait {
  enum class Kind { NONE, SCALED_SECONDS, REAL_SECONDS, NEXT_FRAME, END_OF_FRAME, FIXED_STEP, CONDITION };
  Kind kind = Kind::NONE;
  double until = 0.0;          ///< the clock value at which a timed wait ends
  long long afterCount = 0;    ///< frame or fixed-step count that must have passed
  std::function<bool()> condition;
};

class RoutineScheduler;

/// The coroutine type of a routine body. Move-only; hand it to a scheduler to run it.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    RoutineScheduler* scheduler = nullptr;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(NextFixedStep);
    std::suspend_always await_transform(WaitUntil w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  /// Gives up ownership of the coroutine (the scheduler takes it).
  Handle release() { return std::exchange(_handle, {}); }
  bool valid() const { return static_cast<bool>(_handle); }

 private:
  void reset() {
    if (_handle) {
      _handle.destroy();
      _handle = {};
    }
  }
  Handle _handle;
};

/// Identifies a started routine so it can be stopped or waited on. Stays safe to use
/// after the routine ended: it then reports not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool isRunning() const { return _alive && *_alive; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::shared_ptr<bool> alive) : _alive(std::move(alive)) {}
  std::shared_ptr<bool> _alive;
};

/// Wait until another routine has ended.
inline WaitUntil WaitForRoutine(RoutineHandle handle) {
  return WaitUntil{[handle] { return !handle.isRunning(); }};
}
