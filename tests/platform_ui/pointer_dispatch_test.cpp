// The pointer's press, release, click and drag as buttons and scroll lists see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/scripted_input_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform_ui/ui_fixture.h"

namespace {

// A scroll list as the canvas sees it: it takes drags and records what it was told.
class DragRecorder : public Component, public PointerTarget {
 public:
  std::vector<std::string> events;
  Vector2 dragged{0, 0};
  bool takesDrag() const override { return true; }
  void onPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void onPointerUp(const PointerEvent&) override { events.push_back("up"); }
  void onBeginDrag(const PointerEvent&) override { events.push_back("begin"); }
  void onDrag(const PointerEvent& e) override {
    if (events.back() != "drag") events.push_back("drag");
    dragged += e.delta;
  }
  void onEndDrag(const PointerEvent&) override { events.push_back("end"); }
};

struct ButtonUi : UiFixture {
  GameObject* buttonObject = nullptr;
  Button* button = nullptr;
  int clicks = 0;

  ButtonUi() {
    buttonObject = &panel("setStage", {0.5f, 0.5f}, {0, 0}, {200, 100});
    button = &buttonObject->addComponent<Button>();
    button->onClick.add([this] { ++clicks; });
    canvas->layout();
  }
  // One pointer state at a canvas point; the screen is the reference (1 pixel per unit).
  void down(Vector2 p) { canvas->pointer(true, true, false, p, p); }
  void move(Vector2 p) { canvas->pointer(false, true, false, p, p); }
  void up(Vector2 p) { canvas->pointer(false, false, true, p, p); }
};

constexpr Vector2 CENTRE{360, 640};

}  // namespace

TEST(PointerDispatch, ATapClicksAndShowsThePressedLook) {
  ButtonUi ui;
  ui.down(CENTRE);
  EXPECT_TRUE(ui.button->isPressed());
  ui.canvas->layout();
  // Pressed, the button draws a little smaller about its pivot.
  EXPECT_NEAR(UiFixture::rectOf(*ui.buttonObject).width, 200 * ui.button->pressedScale, 1e-3f);
  EXPECT_EQ(ui.clicks, 0);
  ui.up(CENTRE + Vector2(4, 2));
  EXPECT_FALSE(ui.button->isPressed());
  EXPECT_EQ(ui.clicks, 1);
  ui.canvas->layout();
  EXPECT_NEAR(UiFixture::rectOf(*ui.buttonObject).width, 200, 1e-3f);
}

TEST(PointerDispatch, ReleasedElsewhereItDoesNotClick) {
  ButtonUi ui;
  ui.down(CENTRE);
  ui.move({100, 100});
  ui.up({100, 100});
  EXPECT_EQ(ui.clicks, 0);
  EXPECT_FALSE(ui.button->isPressed());
  // A press that starts beside the button and ends on it is no click either.
  ui.down({100, 100});
  ui.up(CENTRE);
  EXPECT_EQ(ui.clicks, 0);
}

TEST(PointerDispatch, ADisabledButtonNeitherPressesNorClicks) {
  struct Case {
    const char* name;
    void (*disable)(ButtonUi& ui);
  };
  const Case cases[] = {
      {"not interactable", [](ButtonUi& ui) { ui.button->interactable = false; }},
      {"switched off", [](ButtonUi& ui) { ui.button->setEnabled(false); }},
      {"in a group that is not interactable", [](ButtonUi& ui) { ui.buttonObject->addComponent<CanvasGroup>().interactable = false; }},
  };
  for (const Case& c : cases) {
    ButtonUi ui;
    c.disable(ui);
    ui.down(CENTRE);
    EXPECT_FALSE(ui.button->isPressed()) << c.name;
    ui.up(CENTRE);
    EXPECT_EQ(ui.clicks, 0) << c.name;
    ui.button->click();  // what a script's tap falls back to
    EXPECT_EQ(ui.clicks, 0) << c.name;
  }
}

TEST(PointerDispatch, ADragBeyondTheThresholdScrollsInsteadOfClicking) {
  // A button on a row of a scroll list: a small wobble is still a tap, a longer move is
  // the list's drag and the button lets go.
  struct Case {
    float moved;  // pixels, straight up
    bool clicks;
  };
  const Case cases[] = {{0, true}, {6, true}, {Canvas::DRAG_THRESHOLD, true}, {Canvas::DRAG_THRESHOLD + 1, false}, {300, false}};
  for (const Case& c : cases) {
    ButtonUi ui;
    GameObject& list = ui.element("list", {0.5f, 0.5f}, {0, 0}, {720, 800});
    DragRecorder& recorder = list.addComponent<DragRecorder>();
    ui.buttonObject->transform().setParent(&list.transform(), false);
    ui.canvas->layout();
    ui.down(CENTRE);
    const Vector2 end = CENTRE + Vector2(0, c.moved);
    ui.move(CENTRE + Vector2(0, c.moved * 0.5f));
    ui.move(end);
    if (!c.clicks) {
      EXPECT_FALSE(ui.button->isPressed()) << c.moved;
    }
    ui.up(end);
    EXPECT_EQ(ui.clicks, c.clicks ? 1 : 0) << c.moved;
    if (c.clicks) {
      EXPECT_TRUE(recorder.events.empty()) << c.moved;
    } else {
      EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag", "end", "up"})) << c.moved;
      // The drag's steps add up to the move from the last point before it began.
      const float before = c.moved * 0.5f > Canvas::DRAG_THRESHOLD ? 0.0f : c.moved * 0.5f;
      EXPECT_NEAR(recorder.dragged.y, c.moved - before, 1e-3f);
    }
  }
}

TEST(PointerDispatch, ADragOnTheListItselfGoesToTheList) {
  ButtonUi ui;
  GameObject& list = ui.panel("list", {0.5f, 0}, {0, 0}, {720, 300});
  DragRecorder& recorder = list.addComponent<DragRecorder>();
  ui.canvas->layout();
  ui.down({360, 100});
  ui.move({360, 180});
  ui.up({360, 180});
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "begin", "drag", "end", "up"}));
  EXPECT_EQ(ui.clicks, 0);
  // A tap on it without a move is a press and a release only.
  recorder.events.clear();
  ui.down({360, 100});
  ui.up({360, 100});
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "up"}));
}

TEST(PointerDispatch, AButtonDestroyedWhilePressedIsLetGo) {
  ButtonUi ui;
  ui.down(CENTRE);
  ui.buttonObject->destroy();
  ui.up(CENTRE);
  EXPECT_EQ(ui.clicks, 0);
  ui.engine.runFrame();  // the object is removed; the canvas holds nothing of it
  ui.down(CENTRE);
  ui.up(CENTRE);
  EXPECT_EQ(ui.clicks, 0);
}

TEST(PointerDispatch, AButtonHiddenWhilePressedDoesNotClick) {
  ButtonUi ui;
  ui.down(CENTRE);
  ui.buttonObject->setActive(false);
  EXPECT_FALSE(ui.button->isPressed());
  ui.up(CENTRE);
  EXPECT_EQ(ui.clicks, 0);
}

TEST(PointerDispatch, TheMouseClicksThroughTheFrameLoop) {
  ButtonUi ui;
  ScriptedInputSource input(ui.engine);
  ui.engine.runFrame();
  input.queueMouse(true, true, false, 360, 640);
  input.queueMouse(false, true, false, 362, 640);
  input.queueMouse(false, false, true, 362, 640);
  ui.engine.runFor(0.1);
  EXPECT_EQ(ui.clicks, 1);
  // A quick click whose press and release both land in one frame.
  input.queueMouse(true, false, true, 360, 640);
  ui.engine.runFor(0.1);
  EXPECT_EQ(ui.clicks, 2);
  EXPECT_FALSE(ui.button->isPressed());
  // A release and the next press in one frame: the first press ends, the second goes on.
  input.queueMouse(true, true, false, 360, 640);
  input.queueMouse(true, true, true, 360, 640);
  ui.engine.runFrame();
  ui.engine.runFrame();
  EXPECT_EQ(ui.clicks, 3);
  EXPECT_TRUE(ui.button->isPressed());
  input.queueMouse(false, false, true, 360, 640);
  ui.engine.runFor(0.1);
  EXPECT_EQ(ui.clicks, 4);
}

TEST(PointerDispatch, ATouchTapsOnAScaledScreen) {
  // 1080 x 1920: one and a half pixels per layout unit; the button's centre is at
  // (540, 960) pixels.
  ButtonUi ui;
  ScriptedInputSource input(ui.engine);
  input.setScreenSize(1080, 1920);
  ui.engine.runFrame();
  input.queueTouch(TouchPhase::Began, 540, 960);
  input.queueTouch(TouchPhase::Stationary, 540, 960);
  input.queueTouch(TouchPhase::Ended, 540, 960);
  ui.engine.runFor(0.1);
  EXPECT_EQ(ui.clicks, 1);
  // The button is 300 x 150 pixels here: a touch 160 pixels right of its centre misses.
  input.queueTouch(TouchPhase::Began, 700, 960);
  input.queueTouch(TouchPhase::Ended, 700, 960);
  ui.engine.runFor(0.1);
  EXPECT_EQ(ui.clicks, 1);
}
