// Routines: the waits the match's pacing rests on.
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {

// Drives routines through a real Engine and checks when each kind of wait lets them go on. Each
// routine appends texts to the events of a Recorder, the component that also owns it, so a test
// reads the order and number of resumptions from one list. Starting a routine runs its body up to
// the first wait; after that only engine frames move it. Stopping it, or switching off or
// destroying its owner, must leave no further entries.
class Recorder : public Component {
 public:
  std::vector<std::string> events;
};

Routine waitTwoSeconds(Recorder& r) {
  r.events.push_back("start " + std::to_string(Time::time()));
  co_await WaitForSeconds(2.0f);
  r.events.push_back("after 2s");
}

Routine countFrames(Recorder& r, int frames) {
  for (int i = 0; i < frames; ++i) {
    co_await NextFrame{};
    r.events.push_back("frame " + std::to_string(Time::frameCount()));
  }
}

Routine waitReal(Recorder& r) {
  co_await WaitForSecondsRealtime(0.5f);
  r.events.push_back("real");
}

// The flag is held by reference through both the routine and its condition, so a later change is
// seen. It must outlive the wait.
Routine waitFlag(Recorder& r, const bool& flag) {
  co_await WaitUntil{[&flag] { return flag; }};
  r.events.push_back("flag");
}

Routine waitFixed(Recorder& r) {
  co_await NextFixedStep{};
  r.events.push_back("fixed");
}

// The stop comes while the body is still running, so the entry before it is kept and the wait
// after it must never resume.
Routine stopsItself(Recorder& r) {
  r.events.push_back("before");
  r.stopAllRoutines();
  co_await NextFrame{};
  r.events.push_back("never");
}

}  // namespace

TEST(Routine, ScaledWaitEndsAfterItsSeconds) {
  Engine engine;
  Recorder& r = engine.activeScene().createObject("r").addComponent<Recorder>();
  r.startRoutine(waitTwoSeconds(r));
  ASSERT_EQ(r.events.size(), 1u);  // runs at once up to the first wait
  // The two runs stop short of and past the 2 s mark, at 1.95 and 2.05 s, so frame rounding cannot
  // decide the result.
  engine.runFor(1.95);
  EXPECT_EQ(r.events.size(), 1u);
  engine.runFor(0.1);
  EXPECT_EQ(r.events.back(), "after 2s");
}

TEST(Routine, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  Engine engine;
  Recorder& r = engine.activeScene().createObject("r").addComponent<Recorder>();
  r.startRoutine(waitTwoSeconds(r));
  r.startRoutine(waitReal(r));
  Time::setTimeScale(0.0f);
  for (int i = 0; i < 600; ++i) engine.runFrame();  // ten real seconds
  EXPECT_EQ(r.events, (std::vector<std::string>{"start 0.000000", "real"}));
  Time::setTimeScale(1.0f);
  // The scaled wait used up nothing while time stood still, so its full two seconds are still
  // owed.
  engine.runFor(2.01);
  EXPECT_EQ(r.events.back(), "after 2s");
}

TEST(Routine, NextFrameResumesOncePerFrame) {
  Engine engine;
  Recorder& r = engine.activeScene().createObject("r").addComponent<Recorder>();
  r.startRoutine(countFrames(r, 3));
  for (int i = 0; i < 5; ++i) engine.runFrame();
  // Five frames run but the loop asks for three, so the routine has ended and the last two add
  // nothing.
  EXPECT_EQ(r.events, (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
}

TEST(Routine, ConditionAndFixedStepWaits) {
  Engine engine;
  Recorder& r = engine.activeScene().createObject("r").addComponent<Recorder>();
  bool flag = false;
  r.startRoutine(waitFlag(r, flag));
  r.startRoutine(waitFixed(r));
  engine.runFor(0.1);
  // Steps of 0.02 s fit well inside the 0.1 s run, while the false flag goes on holding the other
  // routine.
  EXPECT_EQ(r.events, (std::vector<std::string>{"fixed"}));
  flag = true;
  engine.runFrame();
  EXPECT_EQ(r.events.back(), "flag");
}

TEST(Routine, StopsWithItsOwnerAndOnRequest) {
  Engine engine;
  GameObject& object = engine.activeScene().createObject("r");
  Recorder& r = object.addComponent<Recorder>();
  RoutineHandle first = r.startRoutine(waitTwoSeconds(r));
  RoutineHandle second = r.startRoutine(countFrames(r, 100));
  r.stopRoutine(second);
  EXPECT_FALSE(second.isRunning());
  EXPECT_TRUE(first.isRunning());
  object.setActive(false);
  EXPECT_FALSE(first.isRunning());
  engine.runFor(3.0);
  // The one entry is the first routine's start; the second was stopped before any frame could
  // resume it.
  EXPECT_EQ(r.events.size(), 1u);
  // An inactive owner cannot start routines.
  EXPECT_FALSE(r.startRoutine(waitTwoSeconds(r)).isRunning());
}

TEST(Routine, ARoutineMayStopItself) {
  Engine engine;
  Recorder& r = engine.activeScene().createObject("r").addComponent<Recorder>();
  RoutineHandle handle = r.startRoutine(stopsItself(r));
  engine.runFor(0.1);
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(r.events, (std::vector<std::string>{"before"}));
}

TEST(Routine, DestroyedOwnerStopsItsRoutines) {
  Engine engine;
  GameObject& object = engine.activeScene().createObject("r");
  Recorder& r = object.addComponent<Recorder>();
  RoutineHandle handle = r.startRoutine(countFrames(r, 100));
  object.destroy();
  EXPECT_FALSE(handle.isRunning());
  engine.runFor(0.5);
  EXPECT_EQ(engine.routines().runningCount(), 0);
}
