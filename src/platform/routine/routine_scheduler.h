// Runs the routines of one game: resumes each one when its wait is over, at the point of
// the frame the wait names (after a physics step, in the routine pass, at end of frame).
#pragma once

#include <memory>
#include <vector>

#include "platform/routine/routine.h"

struct TimeState;

/// Anything that can own routines (components do). Routines of an owner stop with it.
class RoutineOwner {
 public:
  virtual ~RoutineOwner() = default;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs `routine` at once up to its first wait; returns a handle to stop or await it.
  /// An empty routine gives a handle that is not running.
  RoutineHandle start(RoutineOwner* owner, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAll(RoutineOwner* owner);
  void stopEverything();

  /// Resume points in the frame order.
  void afterFixedStep();
  void routinePass();
  void endOfFrame();

  int runningCount() const;

  const TimeState& time() const { return _time; }

 private:
  struct Entry {
    RoutineOwner* owner = nullptr;
    Routine::Handle handle;
    std::shared_ptr<bool> alive;
    bool stopRequested = false;
  };

  void resume(Entry& entry);
  void resumeWhere(RoutineWait::Kind kind);
  bool isReady(const Entry& entry) const;
  void finish(Entry& entry);
  void compact();

  const TimeState& _time;
  std::vector<std::unique_ptr<Entry>> _entries;
  int _passDepth = 0;
  std::vector<Entry*> _running;  // routines whose bodies are on the call stack now
};
