// Game controller and play-key events into the frame's pad state: taps, back, pause,
// focus steps with their repeat, aim and swing, and a controller plugged in and out.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/sdl/sdl_input_source.h"
#include "support/sdl_events.h"

namespace {

using namespace SdlEvents;

// Turns controller and keyboard events into the pad part of the input frame and checks it frame by
// frame. frameAfter hands over a batch of events, begins one frame and returns it; an empty batch
// is a frame in which nothing new happened. Taps and focus steps show for single frames, while
// swing and aim last until a release, a lost focus or a pulled-out controller. The source reads
// its time from `now`, so a held direction repeats only when a test moves that clock. The last
// test leaves the fixture and goes through SDL's own event queue.
class SdlPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source.setScreenSize(720, 1280);
    source.setClock([this] { return now; });
  }
  void TearDown() override { Input::install(nullptr); }
  // The result refers to the source's current frame, which the next call may change, so read what
  // you need from one result before asking for another.
  const InputFrame& frameAfter(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) source.handleEvent(e);
    source.beginFrame();
    return source.frame();
  }
  SdlInputSource source;
  double now = 10.0;
};

TEST_F(SdlPadTest, AButtonTapsAndSwingsBTheBackKeyStartPauses) {
  const InputFrame& down = frameAfter({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)});
  EXPECT_TRUE(down.pad.confirmDown);
  EXPECT_TRUE(down.pad.swingHeld);
  const InputFrame& held = frameAfter({});
  EXPECT_FALSE(held.pad.confirmDown) << "a tap is reported once";
  EXPECT_TRUE(held.pad.swingHeld) << "held, it keeps swinging back";
  EXPECT_FALSE(frameAfter({padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)}).pad.swingHeld);

  const InputFrame& back = frameAfter({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B)});
  EXPECT_TRUE(back.escapeDown);
  EXPECT_FALSE(back.pad.confirmDown);
  // Start has a flag of its own; it must not also count as the back key, which B set in the frame
  // before.
  const InputFrame& start = frameAfter({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START)});
  EXPECT_TRUE(start.pad.pauseDown);
  EXPECT_FALSE(start.escapeDown);
}

// One press and the step that the first frame after it has to show.
struct StepCase {
  const char* name;
  SDL_Event press;
  NavDirection expected;
};

TEST_F(SdlPadTest, DpadStickAndArrowsStepTheFocus) {
  const StepCase cases[] = {
      {"d-pad up", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP), NavDirection::Up},
      {"d-pad down", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN), NavDirection::Down},
      {"d-pad left", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT), NavDirection::Left},
      {"d-pad right", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), NavDirection::Right},
      {"stick pushed up (SDL's y grows down)", padAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000), NavDirection::Up},
      {"stick pushed down", padAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000), NavDirection::Down},
      {"stick pushed left", padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000), NavDirection::Left},
      {"stick a little right: no step", padAxis(SDL_CONTROLLER_AXIS_LEFTX, 10000), NavDirection::None},
      {"arrow up", key(SDL_KEYDOWN, SDLK_UP), NavDirection::Up},
      {"arrow up, system repeat", key(SDL_KEYDOWN, SDLK_UP, 1), NavDirection::Up},
      {"arrow right", key(SDL_KEYDOWN, SDLK_RIGHT), NavDirection::Right},
  };
  for (const StepCase& c : cases) {
    // A new source for each case: on a shared one, a direction still held from the case before
    // would mix into the next.
    SdlInputSource fresh;
    // The clock stands still, so a step can come only from the press itself and not from a repeat.
    fresh.setClock([] { return 0.0; });
    fresh.handleEvent(c.press);
    fresh.beginFrame();
    EXPECT_EQ(fresh.frame().pad.navigate, c.expected) << c.name;
  }
  Input::install(nullptr);
}

TEST_F(SdlPadTest, AHeldDirectionRepeatsAfterADelayAndStopsWhenLetGo) {
  EXPECT_EQ(frameAfter({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN)}).pad.navigate, NavDirection::Down);
  // Half the delay has passed, which is too early; the next move brings it to one and a half
  // delays, and the repeat is due.
  now += SdlPadReader::REPEAT_DELAY * 0.5;
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::None) << "not before the delay";
  now += SdlPadReader::REPEAT_DELAY;
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::Down);
  now += SdlPadReader::REPEAT_INTERVAL * 0.5;
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::None);
  now += SdlPadReader::REPEAT_INTERVAL;
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::Down);
  // A repeat is long due by now, but the release comes in the same frame and wins.
  now += 1.0;
  EXPECT_EQ(frameAfter({padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN)}).pad.navigate, NavDirection::None);
  now += 1.0;
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::None);
}

TEST_F(SdlPadTest, QuickPressesBetweenTwoFramesAreStepsOfTheirOwn) {
  // Both keys go down and up before the frame begins. The presses are queued, not read from the
  // key state, so each gets a frame of its own, in order.
  EXPECT_EQ(frameAfter({key(SDL_KEYDOWN, SDLK_DOWN), key(SDL_KEYUP, SDLK_DOWN), key(SDL_KEYDOWN, SDLK_RIGHT),
                        key(SDL_KEYUP, SDLK_RIGHT)})
                .pad.navigate,
            NavDirection::Down);
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::Right);
  EXPECT_EQ(frameAfter({}).pad.navigate, NavDirection::None);
  // Steps and then a tap between two frames: the tap comes after the last step.
  const InputFrame& first = frameAfter({key(SDL_KEYDOWN, SDLK_DOWN), key(SDL_KEYDOWN, SDLK_DOWN), key(SDL_KEYDOWN, SDLK_RETURN)});
  // The first frame takes one Down and holds the tap back. The second takes the other Down with
  // the tap, so the tap meets the focus where the steps have brought it.
  EXPECT_FALSE(first.pad.confirmDown);
  const InputFrame& second = frameAfter({});
  EXPECT_EQ(second.pad.navigate, NavDirection::Down);
  EXPECT_TRUE(second.pad.confirmDown);
  EXPECT_FALSE(frameAfter({}).pad.confirmDown);
}

TEST_F(SdlPadTest, StickAimsWithADeadZoneAndTiltsLikeTheArrows) {
  EXPECT_EQ(frameAfter({padAxis(SDL_CONTROLLER_AXIS_LEFTX, 4000)}).pad.aim, 0.0f) << "inside the dead zone";
  const InputFrame& half = frameAfter({padAxis(SDL_CONTROLLER_AXIS_LEFTX, -16384)});
  // -16384 is half of the axis range of 32768 and stays about -0.5: the dead zone cuts off small
  // values but does not rescale the larger ones.
  EXPECT_NEAR(half.pad.aim, -0.5f, 0.01f);
  EXPECT_NEAR(half.acceleration.x, -0.5f, 0.01f) << "the stick steers a rolling ball through the tilt";
  // Centres the stick, so that the value below comes from the arrow key alone.
  frameAfter({padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)});
  const InputFrame& arrow = frameAfter({key(SDL_KEYDOWN, SDLK_RIGHT)});
  EXPECT_EQ(arrow.pad.aim, 1.0f);
  EXPECT_EQ(arrow.acceleration.x, 1.0f) << "the right arrow still tilts by +1 g";
  EXPECT_EQ(frameAfter({key(SDL_KEYUP, SDLK_RIGHT)}).acceleration.x, 0.0f);
}

TEST_F(SdlPadTest, TriggersAndSpaceSwingEnterTapsButAltEnterDoesNot) {
  EXPECT_TRUE(frameAfter({padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)}).pad.swingHeld);
  // A trigger is an axis, not a button: 30000 counts as pulled, and falling back to 2000 lets go
  // without having to reach 0.
  EXPECT_FALSE(frameAfter({padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 2000)}).pad.swingHeld);
  const InputFrame& space = frameAfter({key(SDL_KEYDOWN, SDLK_SPACE)});
  EXPECT_TRUE(space.pad.confirmDown);
  EXPECT_TRUE(space.pad.swingHeld);
  EXPECT_FALSE(frameAfter({key(SDL_KEYDOWN, SDLK_SPACE, 1)}).pad.confirmDown) << "key repeat is no new tap";
  EXPECT_FALSE(frameAfter({key(SDL_KEYUP, SDLK_SPACE)}).pad.swingHeld);
  EXPECT_TRUE(frameAfter({key(SDL_KEYDOWN, SDLK_RETURN)}).pad.confirmDown);
  EXPECT_FALSE(frameAfter({keyWithMod(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT)}).pad.confirmDown);
}

TEST_F(SdlPadTest, LosingTheWindowFocusLetsGoOfTheSwing) {
  frameAfter({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), padAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)});
  // Neither the button nor the stick sends a release here; the lost focus alone has to clear both.
  const InputFrame& lost = frameAfter({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_FALSE(lost.pad.swingHeld);
  EXPECT_EQ(lost.pad.aim, 0.0f);
}

// A virtual controller plugged in and pulled out while the game runs, through SDL's own
// device events.
TEST(SdlPadHotPlug, AControllerPluggedInIsOpenedAndPullingItOutLetsGo) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  SdlInputSource source;
  // Hands everything waiting in SDL's queue to the source, then begins one frame.
  auto pump = [&source] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) source.handleEvent(e);
    source.beginFrame();
  };
  pump();
  // Taken after a first pump, so controllers already plugged into the machine are part of the
  // baseline and the checks compare against it.
  const int before = source.pads().connectedControllers();
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  // Attaching only queues SDL's device event; the source opens the controller when this pump
  // delivers it.
  pump();
  EXPECT_EQ(source.pads().connectedControllers(), before + 1);
  EXPECT_TRUE(source.frame().pad.controllerConnected);
  // Its A button, through SDL's mapping of the virtual pad.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  // SDL finds a joystick by instance id only while it is open, so this also shows that the source
  // opened it.
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  // Setting the virtual button changes no more than the device's stored state; the update is what
  // makes SDL turn it into a button event.
  SDL_GameControllerUpdate();
  pump();
  EXPECT_TRUE(source.frame().pad.swingHeld);
  // Pulled out with A still down, so no button release from the test precedes the removal.
  SDL_JoystickDetachVirtual(device);
  pump();
  EXPECT_EQ(source.pads().connectedControllers(), before);
  EXPECT_FALSE(source.frame().pad.swingHeld) << "a pulled-out pad lets go";
  Input::install(nullptr);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
