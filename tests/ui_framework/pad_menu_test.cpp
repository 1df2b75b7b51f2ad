// A game controller or the play keys in the menus: the focus lives in the popup in front
// (else the top screen), confirm taps the focused button, Start backs out of a popup and
// pauses when nothing is open; with nothing open, or a screen that leaves the pad to the
// game, the pad plays the lane's touch gesture instead.
#include <gtest/gtest.h>

#include "input/input_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_focus.h"
#include "screen_test_fixture.h"
#include "ui/framework/ui_input_bridge.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"

namespace {

// Runs pad frames through a live engine and watches where they end up: on a popup's button, at the
// pause hook or as touches from InputManager. The fixture counts those touches, so zero means the
// menu kept the pad and more than zero means the game got it. Small test screens are registered
// under class names the UI manager creates from; this one remembers the last button tapped, so a
// test can tell which button confirm reached.
class TappedScreen : public UIScreen {
 public:
  void awake() override {
    for (const char* name : {"quitApplication", "close"}) {
      onButton(name, [this, name] { tapped = name; });
    }
  }
  std::string tapped;
};

class PlayScreen : public UIScreen {
 public:
  bool takesPadFocus() const override { return false; }
};

class PadMenuTest : public ScreenTest {
 protected:
  // The base SetUp binds the game's own screen classes, so it has to run before QuitPopup is bound
  // to the test class; the base TearDown binds them again.
  void SetUp() override {
    ScreenTest::SetUp();
    UiFocus::clear();
    UIManager::registerClass("QuitPopup", [](GameObject& o) -> UIScreen& { return o.addComponent<TappedScreen>(); });
    UiInputBridge::install();
    touches = 0;
    listener = InputManager::Instance().touchEvent.add([this](int, int, float, float, float, float) { ++touches; });
  }
  void TearDown() override {
    // The listener captures this test object, so it must go before the object does; InputManager
    // is a singleton and would still hold it.
    InputManager::Instance().touchEvent.remove(listener);
    UiInputBridge::pauseKeyWithoutScreens = nullptr;
    UiFocus::clear();
    ScreenTest::TearDown();
  }
  void pad(const PadFrame& state, int frames = 1) {
    // One scripted frame is queued for each engine frame. A flag such as confirmDown is repeated
    // in all of them, so presses keep the default of one frame.
    for (int i = 0; i < frames; ++i) {
      InputFrame frame;
      frame.pad = state;
      input->queueFrame(frame);
      engine.runFrame();
    }
  }
  static PadFrame step(NavDirection direction) {
    PadFrame p;
    p.navigate = direction;
    return p;
  }
  static PadFrame confirm() {
    PadFrame p;
    p.confirmDown = true;
    return p;
  }
  std::string focusedName() const {
    Button* b = UiFocus::focused();
    return b != nullptr ? b->gameObject().name() : "";
  }
  int touches = 0;
  int listener = 0;
};

TEST_F(PadMenuTest, StepsAndTapsGoToThePopupInFront) {
  manager().showPopup("QuitPopup", 0, false);
  pad(PadFrame{}, 30);  // the popup settles in
  auto* popup = dynamic_cast<TappedScreen*>(manager().topPopup());
  ASSERT_NE(popup, nullptr);
  pad(step(NavDirection::Down));
  EXPECT_EQ(focusedName(), "quitApplication") << "the first step shows the focus on the first button";
  pad(step(NavDirection::Right));
  EXPECT_EQ(focusedName(), "close");
  pad(step(NavDirection::Right));
  EXPECT_EQ(focusedName(), "close") << "nothing further right";
  pad(confirm());
  EXPECT_EQ(popup->tapped, "close");
  EXPECT_EQ(touches, 0) << "the lane never hears a menu's pad";
}

TEST_F(PadMenuTest, StartBacksOutOfAPopupAndPausesWhenNothingIsOpen) {
  int pauses = 0;
  UiInputBridge::pauseKeyWithoutScreens = [&pauses] { ++pauses; };
  manager().showPopup("QuitPopup", 0, false);
  pad(PadFrame{}, 30);
  PadFrame start;
  start.pauseDown = true;
  pad(start);
  pad(PadFrame{}, 30);
  EXPECT_EQ(manager().topPopup(), nullptr) << "Start is the back key in a popup";
  EXPECT_EQ(pauses, 0);
  // The earlier Start was used up closing the popup, which is why the count was 0; the same press
  // now reaches the hook.
  pad(start);
  EXPECT_EQ(pauses, 1) << "with nothing open, Start pauses";
}

TEST_F(PadMenuTest, WithNothingOpenOrAPlayScreenThePadSwingsTheBall) {
  PadFrame swing;
  swing.swingHeld = true;
  pad(swing, 5);
  EXPECT_GT(touches, 0) << "no menu: the pad is the bowler's hand";
  // Cleared so that the second check counts only touches made after this point, with the play
  // screen up.
  touches = 0;
  UIManager::registerClass("UIMain", [](GameObject& o) -> UIScreen& { return o.addComponent<PlayScreen>(); });
  manager().registScreen("MainMenuUI", manager().instantiate("MainMenuUI", false));
  pad(PadFrame{}, 2);
  pad(swing, 5);
  EXPECT_GT(touches, 0) << "a screen shown during play leaves the pad to the game";
  EXPECT_EQ(UiFocus::focused(), nullptr);
}

}  // namespace
