// UI scripts: what they may say, the errors of what they may not, and the points and
// names they act on.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "screen_test_fixture.h"
#include "ui/framework/ui_script.h"
#include "ui/framework/ui_script_device.h"
#include "ui/framework/ui_script_runner.h"

namespace {

TEST(UiScriptParse, EveryCommandReadsItsArguments) {
  std::string error;
  const auto script = UiScript::parse(
      "# a walk\n\n\f\v \ntap setStage   # the big button\npress 360 640\ndrag 100 200 300 400 0.5\nkey Escape\nwait 1.5\n"
      "until screen MainMenuUI\nuntil popup QuitPopup 4\nexpect popup none\nexpect scene GameScene\nshot a.png\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& steps = script->steps();
  // The comment line, the empty line and the line of mere whitespace yield no step.
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].kind, UiScriptStep::Kind::TAP);
  EXPECT_EQ(steps[0].name, "setStage");
  // Lines are counted as they stand in the text, the skipped ones included, so an error points at
  // the line the writer sees.
  EXPECT_EQ(steps[0].line, 4);
  // The step's text, which the report quotes as its command, has lost the trailing comment and the
  // spaces before it.
  EXPECT_EQ(steps[0].text, "tap setStage");
  EXPECT_EQ(steps[1].from, Vector2(360, 640));
  EXPECT_EQ(steps[2].to, Vector2(300, 400));
  EXPECT_DOUBLE_EQ(steps[2].seconds, 0.5);
  EXPECT_EQ(steps[3].name, "Escape");
  EXPECT_DOUBLE_EQ(steps[4].seconds, 1.5);
  // No time was written on this line, so the default applies; the next one gives its own 4
  // seconds.
  EXPECT_DOUBLE_EQ(steps[5].seconds, UiScript::DEFAULT_TIMEOUT);
  EXPECT_EQ(steps[6].target, UiScriptStep::Target::POPUP);
  EXPECT_DOUBLE_EQ(steps[6].seconds, 4.0);
  // The parser keeps "none" as an ordinary name; it gets its meaning of no popup only when the
  // step is run.
  EXPECT_EQ(steps[7].name, "none");
  EXPECT_EQ(steps[8].target, UiScriptStep::Target::SCENE);
  EXPECT_EQ(steps[9].kind, UiScriptStep::Kind::SHOT);
}

TEST(UiScriptParse, AThrowReadsTheGestureOfTheSimulatorsScriptedThrows) {
  std::string error;
  // The form is X@V~S, and the steer part may be left out, which reads as 0.
  const auto script = UiScript::parse("throw 0.3@-1.5~1\nthrow -0.2@0\n", error);
  ASSERT_TRUE(script) << error;
  const auto& steps = script->steps();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, UiScriptStep::Kind::THROW);
  EXPECT_FLOAT_EQ(steps[0].gesture.x, 0.3f);
  EXPECT_FLOAT_EQ(steps[0].gesture.v, -1.5f);
  EXPECT_EQ(steps[0].gesture.steer, 1);
  EXPECT_EQ(steps[1].gesture.steer, 0);
  EXPECT_DOUBLE_EQ(steps[1].seconds, UiScript::THROW_TIMEOUT);
}

TEST(UiScriptParse, ABadLineIsNamedWithWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Besides plain nonsense, the table holds values that a number reader could accept but a script
  // may not use: negative, huge or nan seconds, and 1e39, which is beyond the largest float of
  // about 3.4e38. A throw is checked for its form first, then for numbers, then for the range of
  // each part.
  for (const Case& c : {Case{"jump high", "line 1: unknown command 'jump'"},
                        Case{"wait 1\nwait soon", "line 2: bad number of seconds 'soon'"},
                        Case{"wait -1", "line 1: bad number of seconds '-1'"},
                        Case{"wait 1e9", "line 1: bad number of seconds '1e9'"},
                        Case{"wait nan", "line 1: bad number of seconds 'nan'"},
                        Case{"press 1", "line 1: 'press' takes 2 arguments"},
                        Case{"press 1 y", "line 1: bad number 'y'"},
                        Case{"press 1e39 2", "line 1: bad number '1e39'"},
                        Case{"tap", "line 1: 'tap' takes 1 argument"},
                        Case{"key Tab", "line 1: unknown key 'Tab'"},
                        Case{"until window Main", "line 1: 'until' waits for a screen, popup or scene, not 'window'"},
                        Case{"expect popup none 3", "line 1: 'expect' takes screen|popup|scene NAME"},
                        Case{"drag 1 2 3 4", "line 1: 'drag' takes 5 arguments"},
                        Case{"throw", "line 1: 'throw' takes 1 argument"},
                        Case{"throw 0@1 0@2", "line 1: 'throw' takes 1 argument"},
                        Case{"throw 0.5", "line 1: throw '0.5' is not X@V"},
                        Case{"throw a@1", "line 1: throw 'a@1': X and V must be decimal numbers"},
                        Case{"throw 2@0", "line 1: throw '2@0': X must lie in -1.4..1.4"},
                        Case{"throw 0@-8", "line 1: throw '0@-8': V must lie in -7..7"},
                        Case{"throw 0@1~2", "line 1: throw '0@1~2': S must be -1, 0 or 1"}}) {
    std::string error;
    EXPECT_FALSE(UiScript::parse(c.text, error)) << c.text;
    // Only the start has to match, so a message may go on with further detail.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
}

TEST(UiScriptPoints, TheReferenceBoxSitsInTheMiddleOfAnyScreen) {
  struct Case {
    Vector2 screen, reference, pixels;
  };
  // Reference points count y down from the top, screen pixels count it up from the bottom, so (0,
  // 0) lands at y = 1280. On a 1280 x 720 screen the scale is 720 / 1280 = 0.5625, the box is 405
  // pixels wide, and its left edge lies at (1280 - 405) / 2 = 437.5.
  for (const Case& c : {Case{{720, 1280}, {0, 0}, {0, 1280}}, Case{{720, 1280}, {360, 640}, {360, 640}},
                        Case{{540, 960}, {720, 1280}, {540, 0}}, Case{{1280, 720}, {360, 640}, {640, 360}},
                        Case{{1280, 720}, {0, 0}, {437.5f, 720}}}) {
    const Vector2 at = UiScriptRunner::referenceToScreen(c.reference, c.screen);
    EXPECT_NEAR(at.x, c.pixels.x, 0.01f);
    EXPECT_NEAR(at.y, c.pixels.y, 0.01f);
  }
}

/// The script's hands on the test's scripted input.
class TestDevice : public UiScriptDevice {
 public:
  // Keeps a reference, so the input source must outlive the device.
  explicit TestDevice(ScriptedInputSource& input) : _input(input) {}
  void pointer(bool down, bool held, bool up, Vector2 at) override { _input.queueMouse(down, held, up, at.x, at.y); }
  // The key's name is ignored; whatever is asked for arrives as Escape.
  void key(const std::string&) override { _input.queueEscape(); }
  Vector2 screenSize() const override { return {_input.screenWidth(), _input.screenHeight()}; }
  void requestShot(const std::string&) override {}
  // No picture is taken, and the shot is reported as finished at the first question, so a script
  // would not be held up by it.
  bool finishShot(std::string&) override { return true; }

 private:
  ScriptedInputSource& _input;
};

class ScriptRunTest : public ScreenTest {
 protected:
  /// Two buttons of one name: the later sibling is in front.
  void SetUp() override {
    ScreenTest::SetUp();
    GameObject* container = engine.activeScene().find(UIManager::SCREEN_CONTAINER);
    for (int i = 0; i < 2; ++i) {
      GameObject& button = UiBuilder::element(engine.activeScene(), &container->transform(), "go");
      // The centres are 200 units apart and the buttons 100 wide, so they do not overlap: the
      // number recorded in clicked shows which one the runner chose, not which one covered the
      // other.
      button.getComponent<RectTransform>()->place({0.5f, 0.5f}, {i * 200.0f, 0}, {100, 100});
      button.addComponent<Image>();
      // The index is captured by value, since the loop variable is gone by the time a click
      // arrives.
      button.addComponent<Button>().onClick.add([this, i] { clicked.push_back(i); });
    }
    // One frame lets the new buttons be laid out before a script looks for them.
    engine.runFrame();
  }
  // Plays a script to its end and returns whether every step passed. The text must be one that
  // parses, because the result is unwrapped straight after the check.
  bool run(const std::string& text, std::string* json = nullptr) {
    std::string error;
    auto script = UiScript::parse(text, error);
    EXPECT_TRUE(script) << error;
    TestDevice device(*input);
    UiScriptRunner runner(std::move(*script), device);
    // The frame limit ends a script that would never finish. The order within a frame matters:
    // beforeFrame queues the input, the engine consumes it, and afterFrame looks at the outcome.
    for (int frame = 0; frame < 10000 && !runner.finished(); ++frame) {
      runner.beforeFrame();
      engine.runFrame();
      runner.afterFrame();
    }
    if (json != nullptr) *json = runner.json();
    return runner.ok();
  }
  std::vector<int> clicked;
};

TEST_F(ScriptRunTest, TapPressesTheFrontMostShownEnabledElementOfThatName) {
  EXPECT_TRUE(run("tap go\n"));
  // Index 1 was added last and so is the one in front.
  EXPECT_EQ(clicked, std::vector<int>({1}));
  // The front one switched off: the one behind it is pressed.
  UiBuilder::findAll(*engine.activeScene().find(UIManager::SCREEN_CONTAINER), "go")[1]->getComponent<Button>()->interactable = false;
  EXPECT_TRUE(run("tap go\n"));
  // The list carries over from the first run, so only the 0 at its end belongs to the second.
  EXPECT_EQ(clicked, std::vector<int>({1, 0}));
}

TEST_F(ScriptRunTest, AFailedStepEndsTheRunAndSaysWhy) {
  std::string json;
  EXPECT_FALSE(run("tap go\ntap missing\ntap go\n", &json));
  // The good third step was not reached, or there would be a second 1; the report likewise stops
  // at the failed line.
  EXPECT_EQ(clicked, std::vector<int>({1}));
  EXPECT_NE(json.find(R"({"line":2,"command":"tap missing","ok":false,"error":"no visible, enabled element 'missing'"})"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find("\"line\":3"), std::string::npos);
  EXPECT_EQ(json.rfind(R"({"ok":false,"steps":[)", 0), 0u) << json;
}

TEST_F(ScriptRunTest, UntilTimesOutOnGameTimeAndExpectChecksAtOnce) {
  // Both hold already, and an expect does not wait for them to become true.
  EXPECT_TRUE(run("expect popup none\nexpect scene First\n"));
  std::string json;
  // The half second is counted in game time, which the loop in run() advances frame by frame.
  EXPECT_FALSE(run("until popup QuitPopup 0.5\n", &json));
  EXPECT_NE(json.find("timed out after 0 s: the popup is 'none', not 'QuitPopup'"), std::string::npos) << json;
  // No screen of that name was put up, and an expect fails on the spot instead of waiting for one.
  EXPECT_FALSE(run("expect screen MainMenuUI\n"));
}

/// The pointer a throw plays, frame by frame.
class RecordingDevice : public TestDevice {
 public:
  using TestDevice::TestDevice;
  void pointer(bool down, bool held, bool up, Vector2 at) override {
    // Passed on as well as recorded, so the engine really sees the finger.
    TestDevice::pointer(down, held, up, at);
    // Down and up are tested before held, so a frame that begins or ends a press is marked as such
    // even if the pointer also counts as held.
    presses.push_back(down ? 'D' : up ? 'U' : held ? 'M' : '-');
  }
  std::string presses;
};

class ScriptThrowTest : public ScriptRunTest {
 protected:
  void TearDown() override {
    // The hooks are shared by all scripts, and those set in a test refer to that test's local
    // variables; left in place, a later throw would call into variables that no longer exist.
    UiScriptMatch::ballPlayable = nullptr;
    UiScriptMatch::readyThrow = nullptr;
    ScriptRunTest::TearDown();
  }
  // Works as run() does, but takes the device from the caller, who reads the recorded presses once
  // the runner is gone.
  bool runThrow(const std::string& text, RecordingDevice& device, std::string& json) {
    std::string error;
    auto script = UiScript::parse(text, error);
    EXPECT_TRUE(script) << error;
    UiScriptRunner runner(std::move(*script), device);
    for (int frame = 0; frame < 10000 && !runner.finished(); ++frame) {
      runner.beforeFrame();
      engine.runFrame();
      runner.afterFrame();
    }
    json = runner.json();
    return runner.ok();
  }
};

TEST_F(ScriptThrowTest, AThrowWaitsForTheBallThenSwingsAndFlicksWithOneFinger) {
  int asked = 0;
  // The first 30 questions are answered with no, the 31st with yes.
  UiScriptMatch::ballPlayable = [&asked] { return ++asked > 30; };  // ready after half a second
  float readiedFor = 0.0f;
  UiScriptMatch::readyThrow = [&readiedFor](const ThrowGesture& gesture) {
    readiedFor = gesture.v;
    return 0.0f;
  };
  RecordingDevice device(*input);
  std::string json;
  EXPECT_TRUE(runThrow("throw 0.2@1.5~-1\n", device, json)) << json;
  EXPECT_FLOAT_EQ(readiedFor, 1.5f);
  // Down, the swing, the aim and the flick, up; then the steering finger held and let go.
  ThrowGesture gesture;
  gesture.steer = -1;
  // The wait for the ball leaves no trace in the recording, so its length is exactly that of the
  // gesture. X and V are left at their defaults here, as only the steer part needs to match for
  // the count to agree.
  ASSERT_EQ(static_cast<int>(device.presses.size()), gesture.frames());
  // The throw takes eight frames: one down, six moves, one up. The steering press starts on the
  // very next frame and lasts until the end.
  EXPECT_EQ(device.presses.substr(0, 8), "DMMMMMMU");
  EXPECT_EQ(device.presses[8], 'D');
  EXPECT_EQ(device.presses.back(), 'U');
}

TEST_F(ScriptThrowTest, ABallThatNeverBecomesReadyFailsTheScriptAfterAMinute) {
  // The minute is game time and fits well within the loop's 10000 frames, so it is the runner that
  // gives up and not the loop.
  UiScriptMatch::ballPlayable = [] { return false; };
  RecordingDevice device(*input);
  std::string json;
  EXPECT_FALSE(runThrow("throw 0@0\n", device, json));
  EXPECT_NE(json.find(R"("command":"throw 0@0","ok":false,"error":"the ball was not ready to throw within 60 s")"),
            std::string::npos)
      << json;
  // The finger stays off the screen until the ball is ready, so a throw that fails this way has
  // pressed nothing.
  EXPECT_TRUE(device.presses.empty());
}

TEST_F(ScriptRunTest, APressAtAReferencePointHitsWhatIsThere) {
  // The front button's centre is 200 units right of the middle: (560, 640) from the top left.
  EXPECT_TRUE(run("press 560 640\npress 20 20\n"));
  // Only the first press meets a button. The one at (20, 20) lands near the corner, far from both,
  // and still counts as a step that went well.
  EXPECT_EQ(clicked, std::vector<int>({1}));
}

}  // namespace

namespace {

TEST_F(ScriptRunTest, AButtonScrolledOutOfItsListIsNotTapped) {
  GameObject* container = engine.activeScene().find(UIManager::SCREEN_CONTAINER);
  GameObject& viewport = UiBuilder::element(engine.activeScene(), &container->transform(), "viewport");
  // The viewport covers -500 to -300 around the container's middle. The row's centre at 300 above
  // that of the viewport comes to -100, so it is outside the mask yet well on the screen: only the
  // clipping can rule it out.
  viewport.getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, -400}, {400, 200});
  viewport.addComponent<RectMask>();
  GameObject& row = UiBuilder::element(engine.activeScene(), &viewport.transform(), "row/7");
  row.getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 300}, {100, 100});  // above the viewport
  row.addComponent<Image>();
  row.addComponent<Button>().onClick.add([this] { clicked.push_back(7); });
  engine.runFrame();
  std::string json;
  // The tap is refused when the element is looked up, so no press reaches the button either.
  EXPECT_FALSE(run("tap row/7\n", &json));
  EXPECT_TRUE(clicked.empty());
  row.getComponent<RectTransform>()->anchoredPosition = {0, 0};  // scrolled into view
  // The moved row is laid out again before the script searches for it.
  engine.runFrame();
  EXPECT_TRUE(run("tap row/7\n"));
  EXPECT_EQ(clicked, std::vector<int>({7}));
}

}  // namespace
