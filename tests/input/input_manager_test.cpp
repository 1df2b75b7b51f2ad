// The lane touch stream: touches and the mouse become (phase, id, x, y, dx, dy) events;
// interface elements swallow touches; the back key reaches the screen manager only.
#include "input/input_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/scripted_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace {

// One call of touchEvent, fields in the order of its arguments. Positions and deltas are fractions
// of the screen, not pixels.
struct Event {
  int phase, id;
  float x, y, dx, dy;
};

// Records what a listener on touchEvent hears while scripted input is played one queued entry per
// frame. Having a listener matters in itself, because without one the manager does not read
// touches.
class InputManagerTest : public ::testing::Test {
 protected:
  InputManagerTest() : input(engine), manager(InputManager::Instance()) {
    listener = manager.touchEvent.add([this](int phase, int id, float x, float y, float dx, float dy) {
      events.push_back(Event{phase, id, x, y, dx, dy});
    });
  }
  // The listener writes into this fixture's events, so it is taken off before the members are
  // destroyed.
  ~InputManagerTest() override { manager.touchEvent.remove(listener); }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.runFrame();
  }

  // Declaration order counts: members are built from top to bottom, and both the input source and
  // InputManager::Instance() need the engine to exist first.
  Engine engine;
  ScriptedInputSource input;
  InputManager& manager;
  std::vector<Event> events;
  // The answer given by the isPointerOverUi hook in the one test that installs it; it can be
  // flipped between frames.
  bool overButton = false;
  InputManager::TouchEvent::Id listener = 0;
};

// The screen is 720 by 1280 with y growing upwards. From 640 to 496 is -144 / 1280 = -0.1125, and
// from 360 to 432 is 72 / 720 = 0.1. The stationary frame raises nothing, so four frames give
// three events.
TEST_F(InputManagerTest, ATouchDragBecomesBeganMovedEndedInScreenFractions) {
  input.queueTouch(TouchPhase::Began, 360, 640);
  input.queueTouch(TouchPhase::Moved, 360, 496);  // 144 pixels down
  input.queueTouch(TouchPhase::Stationary, 360, 496);
  input.queueTouch(TouchPhase::Ended, 432, 496);
  run(4);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].phase, 0);
  EXPECT_FLOAT_EQ(events[0].x, 0.5f);
  EXPECT_FLOAT_EQ(events[0].y, 0.5f);
  EXPECT_EQ(events[0].dx, 0.0f);
  EXPECT_EQ(events[1].phase, 1);
  EXPECT_FLOAT_EQ(events[1].dy, -0.1125f);
  EXPECT_EQ(events[2].phase, 3);
  EXPECT_FLOAT_EQ(events[2].dx, 0.1f);
  EXPECT_FLOAT_EQ(events[2].dy, 0.0f);
  for (const Event& e : events) EXPECT_EQ(e.id, 0);
}

// The second finger both lands and moves, the first only lands and rests. The single event is the
// first finger's landing, at 100 / 720.
TEST_F(InputManagerTest, OnlyTheFirstFingerIsReported) {
  InputFrame two;
  two.touches = {Touch{0, Vector2(100, 100), TouchPhase::Began}, Touch{1, Vector2(600, 600), TouchPhase::Began}};
  input.queueFrame(two);
  two.touches = {Touch{0, Vector2(100, 100), TouchPhase::Stationary}, Touch{1, Vector2(600, 300), TouchPhase::Moved}};
  input.queueFrame(two);
  run(2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FLOAT_EQ(events[0].x, 100.0f / 720.0f);
}

// Over a button events are held back, but the last point is still followed. Leaving at 172 and
// moving to 244 gives 72 / 1280; measured from the landing point it would be 144 / 1280. Listeners
// must therefore cope with a move that had no beginning.
TEST_F(InputManagerTest, ATouchStartingOnAButtonMeasuresFromItsLastPointThere) {
  manager.isPointerOverUi = [this](int) { return overButton; };
  overButton = true;
  input.queueTouch(TouchPhase::Began, 100, 100);
  input.queueTouch(TouchPhase::Moved, 100, 172);
  run(2);
  EXPECT_TRUE(events.empty());
  overButton = false;
  input.queueTouch(TouchPhase::Moved, 100, 244);
  run(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, 1);
  EXPECT_FLOAT_EQ(events[0].dy, 72.0f / 1280.0f);
}

// A selected element mutes touches and mouse alike. The end is muted too, so a listener cannot
// count on an end for each beginning it heard.
TEST_F(InputManagerTest, ASelectedElementSilencesEverythingEvenTheEnd) {
  manager.hasSelectedUi = [] { return true; };
  input.queueTouch(TouchPhase::Began, 100, 100);
  input.queueTouch(TouchPhase::Ended, 100, 100);
  input.queueMouse(true, true, false, 10, 10);
  run(3);
  EXPECT_TRUE(events.empty());
}

// Each button frame maps to one event: press to 0, hold to 1, release to 3. A mouse held still
// goes on raising moves with a zero delta, unlike a resting finger. Steps of 72 by 128 pixels are
// 0.1 of each side.
TEST_F(InputManagerTest, TheMouseIsATouchWhilePressed) {
  input.queueMouse(false, false, false, 50, 50);   // hovering: nothing
  input.queueMouse(true, true, false, 72, 128);
  input.queueMouse(false, true, false, 144, 256);
  input.queueMouse(false, true, false, 144, 256);
  input.queueMouse(false, false, true, 216, 384);
  run(5);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].phase, 0);
  EXPECT_FLOAT_EQ(events[0].x, 0.1f);
  EXPECT_EQ(events[1].phase, 1);
  EXPECT_FLOAT_EQ(events[1].dx, 0.1f);
  EXPECT_FLOAT_EQ(events[1].dy, 0.1f);
  EXPECT_EQ(events[2].phase, 1);
  EXPECT_FLOAT_EQ(events[2].dx, 0.0f);
  EXPECT_EQ(events[3].phase, 3);
  EXPECT_FLOAT_EQ(events[3].dx, 0.1f);
  EXPECT_FALSE(manager.isClick());
}

// Holding counts only after a press frame was seen, so a drag cannot start in the middle.
TEST_F(InputManagerTest, AMouseHeldWithoutAPressRaisesNothing) {
  input.queueMouse(false, true, false, 100, 100);
  run(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(InputManagerTest, TheBackKeyReachesTheScreenManagerOnly) {
  int backKeys = 0;
  int keyEvents = 0;
  manager.onBackKey = [&] { ++backKeys; };
  const auto id = manager.keyEvent.add([&](int) { ++keyEvents; });
  input.queueEscape();
  // The second frame has no key queued, so a count of one also shows that the key is not repeated.
  run(2);
  EXPECT_EQ(backKeys, 1);
  EXPECT_EQ(keyEvents, 0);
  // This listener refers to a local of the test and has to go before that local does.
  manager.keyEvent.remove(id);
}

// 270 / 540 gives 0.5; divided by the usual width of 720 it would be 0.375, so a stale size shows
// up in the event as well.
TEST_F(InputManagerTest, ScreenSizeIsRefreshedEveryFrame) {
  input.setScreenSize(540, 960);
  input.queueTouch(TouchPhase::Began, 270, 480);
  run(1);
  EXPECT_EQ(manager.screenWidth, 540.0f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FLOAT_EQ(events[0].x, 0.5f);
}

// Living in the persistent scene is what lets the dispatcher, and the listeners added to it,
// outlast a change of scene.
TEST_F(InputManagerTest, TheDispatcherIsOneObjectKeptAcrossScenes) {
  EXPECT_EQ(&InputManager::Instance(), &manager);
  EXPECT_EQ(manager.gameObject().name(), "InputManager");
  EXPECT_NE(engine.scenes().persistentScene().find("InputManager"), nullptr);
}

// Stands outside the fixture, which would add a listener. The touch at (10, 10) leaves the
// remembered point at zero.
TEST(InputManagerAlone, WithoutListenersNothingIsRead) {
  Engine engine;
  ScriptedInputSource input(engine);
  InputManager& manager = InputManager::Instance();
  input.queueTouch(TouchPhase::Began, 10, 10);
  engine.runFrame();
  EXPECT_EQ(manager.preTouchPosition(), Vector2(0, 0));
}

}  // namespace

namespace {

// Instance() answers for the engine made last, so the first dispatcher is fetched before the
// second engine is built. Both engines stay alive, which keeps the two addresses comparable.
TEST(InputManagerAlone, EachEngineHasItsOwnDispatcher) {
  Engine first;
  InputManager& a = InputManager::Instance();
  Engine second;
  InputManager& b = InputManager::Instance();
  EXPECT_NE(&a, &b);
  EXPECT_EQ(&b.gameObject().scene(), &second.scenes().persistentScene());
}

}  // namespace
