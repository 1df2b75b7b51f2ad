// SDL events into the game's raw input: mouse, touch, tilt keys, back key, focus.
#include <gtest/gtest.h>

#include <vector>

#include "input/input_manager.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/scene/engine.h"
#include "support/sdl_events.h"

namespace {

using namespace SdlEvents;

// Feeds hand-made SDL events to an input source and checks the frame the game would read. Events
// go in through handleEvent, beginFrame turns what has gathered into one frame, and frame() shows
// it; press and release flags last one frame, held flags stay. The screen size comes first,
// because it turns SDL's pixels from the top left, and its finger positions from 0 to 1, into
// pixels counted from the bottom left. The last test runs the source as a system of an Engine and
// follows a drag on to the InputManager.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override { source.setScreenSize(720, 1280); }
  void TearDown() override { Input::install(nullptr); }
  SdlInputSource source;
};

TEST_F(SdlInputTest, MousePressDragAndReleaseArriveWithTheOriginAtTheBottomLeft) {
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  source.beginFrame();
  EXPECT_TRUE(source.frame().mouseDown[0]);
  EXPECT_TRUE(source.frame().mouseHeld[0]);
  // SDL's y of 200 from the top becomes 1280 - 200 = 1080 from the bottom.
  EXPECT_EQ(source.frame().mousePosition, Vector3(100, 1080, 0));
  source.handleEvent(mouseMotion(100, 344));
  source.beginFrame();
  EXPECT_FALSE(source.frame().mouseDown[0]);
  EXPECT_TRUE(source.frame().mouseHeld[0]);
  EXPECT_EQ(source.frame().mousePosition.y, 936.0f);
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 344));
  source.beginFrame();
  EXPECT_TRUE(source.frame().mouseUp[0]);
  EXPECT_FALSE(source.frame().mouseHeld[0]);
  // The right button is the game's button 1.
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
  source.beginFrame();
  EXPECT_TRUE(source.frame().mouseDown[1]);
}

TEST_F(SdlInputTest, TouchesAreReportedOnceNotAgainAsTheMouseSdlMakesOfThem) {
  source.handleEvent(finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  // The same touch again, as SDL's imitation of a mouse: 0.5 * 720 = 360 and 0.25 * 1280 = 320.
  // Only the id SDL_TOUCH_MOUSEID tells it from a real click.
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 360, 320, SDL_TOUCH_MOUSEID));
  source.beginFrame();
  ASSERT_EQ(source.frame().touches.size(), 1u);
  EXPECT_EQ(source.frame().touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(source.frame().touches[0].position, Vector2(360, 960));
  EXPECT_FALSE(source.frame().mouseDown[0]);
  // A frame without events turns a resting finger from Began to Stationary.
  source.beginFrame();
  EXPECT_EQ(source.frame().touches[0].phase, TouchPhase::Stationary);
  source.handleEvent(finger(SDL_FINGERMOTION, 77, 0.5f, 0.3f));
  source.beginFrame();
  EXPECT_EQ(source.frame().touches[0].phase, TouchPhase::Moved);
  source.handleEvent(finger(SDL_FINGERUP, 77, 0.5f, 0.3f));
  source.beginFrame();
  EXPECT_EQ(source.frame().touches[0].phase, TouchPhase::Ended);
  // An ended touch stays in the list for the one frame that reports it.
  source.beginFrame();
  EXPECT_TRUE(source.frame().touches.empty());
}

TEST_F(SdlInputTest, ATapWithinOneFrameIsSeenBeganThenEnded) {
  source.handleEvent(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
  source.handleEvent(finger(SDL_FINGERUP, 5, 0.1f, 0.1f));
  // Both events are in before this frame, yet the end is held back to the next one, so the game
  // does not miss the touch.
  source.beginFrame();
  ASSERT_EQ(source.frame().touches.size(), 1u);
  EXPECT_EQ(source.frame().touches[0].phase, TouchPhase::Began);
  source.beginFrame();
  ASSERT_EQ(source.frame().touches.size(), 1u);
  EXPECT_EQ(source.frame().touches[0].phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, ArrowKeysTiltWhileHeldAndEscapeIsTheBackKeyOnce) {
  struct Case {
    bool left, right;
    float x;
  };
  // The cases share one source, so each sends an event for both keys to replace what the case
  // before left. Both held cancel out: -1 + 1 = 0.
  for (const Case c : {Case{true, false, -1.0f}, Case{false, true, 1.0f}, Case{true, true, 0.0f}, Case{false, false, 0.0f}}) {
    source.handleEvent(key(c.left ? SDL_KEYDOWN : SDL_KEYUP, SDLK_LEFT));
    source.handleEvent(key(c.right ? SDL_KEYDOWN : SDL_KEYUP, SDLK_RIGHT));
    source.beginFrame();
    EXPECT_EQ(source.frame().acceleration.x, c.x) << c.left << c.right;
  }
  source.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
  source.beginFrame();
  EXPECT_TRUE(source.frame().escapeDown);
  source.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // held: the key repeats
  source.beginFrame();
  EXPECT_FALSE(source.frame().escapeDown);
}

TEST_F(SdlInputTest, LosingFocusReleasesWhatWasHeldAndTellsTheGame) {
  std::vector<bool> focus;
  source.focusChanged.add([&](bool has) { focus.push_back(has); });
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  source.handleEvent(key(SDL_KEYDOWN, SDLK_LEFT));
  source.beginFrame();
  // No button-up or key-up follows, so the source itself has to let go of the mouse and the arrow.
  source.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
  source.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
  source.beginFrame();
  EXPECT_TRUE(source.frame().mouseUp[0]);
  EXPECT_FALSE(source.frame().mouseHeld[0]);
  EXPECT_EQ(source.frame().acceleration.x, 0.0f);
  source.handleEvent(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  // The second loss in a row is not announced again, and the gain arrives straight from
  // handleEvent, without a beginFrame.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST(SdlInputDispatch, AMouseDragOf144PixelsDownIsATouchMoveOfMinusPoint1125) {
  Engine engine;
  engine.scenes().registerScene("GameScene", [](Scene&) {});
  engine.scenes().loadSceneNow("GameScene");
  SdlInputSource source;
  source.setScreenSize(720, 1280);
  engine.addSystem(source);
  std::vector<std::vector<float>> events;
  InputManager::Instance().touchEvent.add([&](int phase, int, float x, float y, float dx, float dy) {
    events.push_back({static_cast<float>(phase), x, y, dx, dy});
  });
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 360, 400));
  // One frame after each event, so press, move and release reach the listener as separate phases.
  engine.runFrame();
  source.handleEvent(mouseMotion(360, 544));
  engine.runFrame();
  source.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 360, 544));
  engine.runFrame();
  // `source` is declared after `engine` and so destroyed before it; it has to leave the engine
  // first.
  engine.removeSystem(source);
  Input::install(nullptr);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0][0], 0.0f);
  EXPECT_EQ(events[1][0], 1.0f);
  // Dragged from 400 to 544, that is 144 pixels down: 144 / 1280 = 0.1125 of the screen height,
  // negative because the game's y grows upwards.
  EXPECT_FLOAT_EQ(events[1][4], -0.1125f);
  // Taken from the back, since only a minimum of three events is required above.
  EXPECT_EQ(events.back()[0], 3.0f);
}

}  // namespace
