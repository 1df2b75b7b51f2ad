/*
 * Keeps the started coroutines in _entries and resumes each from the pass that suits its wait. The
 * body's co_await stores a RoutineWait in the promise; resumeWhere picks entries by its kind,
 * isReady compares it with the shared clock, and resume runs the body to its next suspension.
 * Stopping destroys a suspended coroutine at once but only flags one that is on the call stack.
 * Entries are erased by compact when no pass or start is under way, so indexes and references stay
 * valid while bodies start and stop others.
 */
#include "platform/routine/routine_scheduler.h"

#include <algorithm>

#include "platform/core/time.h"

RoutineScheduler::RoutineScheduler(const TimeState& time) : _time(time) {}

RoutineScheduler::~RoutineScheduler() { stopEverything(); }

RoutineHandle RoutineScheduler::start(RoutineOwner* owner, Routine routine) {
  if (!routine.valid()) {
    return RoutineHandle();
  }
  auto entry = std::make_unique<Entry>();
  entry->owner = owner;
  entry->handle = routine.release();
  entry->handle.promise().scheduler = this;
  entry->alive = std::make_shared<bool>(true);
  // The handle is made before the body runs, because a body that ends at once has its entry erased
  // by compact below. The caller then holds a handle that reports not running.
  RoutineHandle handle(entry->alive);
  Entry* raw = entry.get();
  _entries.push_back(std::move(entry));
  // Like any routine start, the body runs at once up to its first wait.
  ++_passDepth;
  resume(*raw);
  --_passDepth;
  compact();
  return handle;
}

void RoutineScheduler::resume(Entry& entry) {
  if (!entry.handle || entry.stopRequested) {
    return;
  }
  // The pointer stays valid if the body starts more routines: _entries may reallocate, but each
  // Entry lives in its own allocation.
  _running.push_back(&entry);
  entry.handle.promise().wait = RoutineWait{};
  entry.handle.resume();
  _running.pop_back();
  if (entry.handle.done() || entry.stopRequested) {
    finish(entry);
  }
}

void RoutineScheduler::finish(Entry& entry) {
  // Destroying a coroutine that is not suspended is undefined behaviour. If A starts B and B stops
  // A, A is still in _running, so it is only flagged; resume calls finish again once A has
  // suspended and been popped.
  if (std::find(_running.begin(), _running.end(), &entry) != _running.end()) {
    // A routine that stops itself is destroyed once it has suspended.
    entry.stopRequested = true;
    return;
  }
  if (entry.handle) {
    entry.handle.destroy();
    entry.handle = {};
  }
  *entry.alive = false;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  for (auto& entry : _entries) {
    // A default handle has a null _alive and matches no entry, since start gives each entry a flag
    // of its own.
    if (entry->alive == handle._alive && entry->handle) {
      entry->stopRequested = true;
      finish(*entry);
    }
  }
  compact();
}

void RoutineScheduler::stopAll(RoutineOwner* owner) {
  for (auto& entry : _entries) {
    if (entry->owner == owner && entry->handle) {
      entry->stopRequested = true;
      finish(*entry);
    }
  }
  compact();
}

void RoutineScheduler::stopEverything() {
  for (auto& entry : _entries) {
    if (entry->handle) {
      entry->stopRequested = true;
      finish(*entry);
    }
  }
  compact();
}

bool RoutineScheduler::isReady(const Entry& entry) const {
  const RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::NONE:
      return false;
    case RoutineWait::Kind::SCALED_SECONDS:
      // The tolerance absorbs rounding in the summed frame times: a 2 s wait begun at 3.0 ends at
      // 5.0, and a clock at 4.9999999995 already counts.
      return _time.time >= wait.until - 1e-9;
    case RoutineWait::Kind::REAL_SECONDS:
      return _time.unscaledTime >= wait.until - 1e-9;
    case RoutineWait::Kind::NEXT_FRAME:
      return _time.frameCount > wait.afterCount;
    case RoutineWait::Kind::END_OF_FRAME:
      // With >= a wait made in frame 10 ends in frame 10's own end-of-frame pass, whereas the
      // strict > of NEXT_FRAME holds it until frame 11.
      return _time.frameCount >= wait.afterCount;
    case RoutineWait::Kind::FIXED_STEP:
      return _time.fixedStepCount > wait.afterCount;
    case RoutineWait::Kind::CONDITION:
      // The frame test comes first, so the condition is not called in the frame the wait began; an
      // empty condition counts as true.
      return _time.frameCount > wait.afterCount && (!wait.condition || wait.condition());
  }
  return false;
}

void RoutineScheduler::resumeWhere(RoutineWait::Kind kind) {
  ++_passDepth;
  // Routines started during this pass are appended; they already ran to their first
  // wait, and their waits record the frame they began in, so they are not resumed twice.
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = *_entries[i];
    if (!entry.handle || entry.stopRequested) continue;
    const RoutineWait::Kind waiting = entry.handle.promise().wait.kind;
    // The routine pass also serves timed and condition waits, while the other two passes take only
    // their own kind.
    const bool matches =
        (kind == waiting) ||
        (kind == RoutineWait::Kind::NEXT_FRAME &&
         (waiting == RoutineWait::Kind::SCALED_SECONDS || waiting == RoutineWait::Kind::REAL_SECONDS ||
          waiting == RoutineWait::Kind::CONDITION));
    if (matches && isReady(entry)) {
      resume(entry);
    }
  }
  --_passDepth;
  compact();
}

void RoutineScheduler::afterFixedStep() { resumeWhere(RoutineWait::Kind::FIXED_STEP); }

void RoutineScheduler::routinePass() { resumeWhere(RoutineWait::Kind::NEXT_FRAME); }

void RoutineScheduler::endOfFrame() { resumeWhere(RoutineWait::Kind::END_OF_FRAME); }

void RoutineScheduler::compact() {
  // Inside a pass or a start, erasing would shift the indexes resumeWhere is using, so the
  // outermost call does it on its way out.
  if (_passDepth > 0) return;
  for (auto& entry : _entries) {
    if (entry->stopRequested && entry->handle) {
      entry->handle.destroy();
      entry->handle = {};
      *entry->alive = false;
    }
  }
  std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) { return !entry->handle; });
}

int RoutineScheduler::runningCount() const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
    return entry->handle && !entry->stopRequested;
  }));
}
