// The safe area's stretch of the reference resolution, its inset, and the screen scale
// text it reads.
#include <gtest/gtest.h>

#include "platform/input/scripted_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_safearea.h"

namespace {

class SafeareaTest : public ::testing::Test {
 protected:
  // The worked-out values belong to the class, not to an instance, so without a reset on both
  // sides one test's screen would decide the next one's result.
  void SetUp() override { UISafearea::resetForTests(); }
  void TearDown() override { UISafearea::resetForTests(); }
  /// The first frame of a run on a screen of this size.
  void screen(float width, float height) {
    // The size has to be set before the frame runs, so that the first frame already sees it.
    input.setScreenSize(width, height);
    engine.runFrame();
  }
  CanvasScaler& scaler() { return engine.activeScene().createObject("Canvas").addComponent<CanvasScaler>(); }

  Engine engine;
  // Declared after the engine it refers to, so it is built later and destroyed earlier.
  ScriptedInputSource input{engine};
};

TEST_F(SafeareaTest, TheReferenceStretchesToTheScreensLongerSide) {
  struct Case {
    float width, height;
    Vector2 scaled;
  };
  // The smaller of the two ratios to 720 x 1280 sets the scale, and the other side grows. For 1080
  // x 2400 the ratios are 1.5 and 1.875, so 2400 / 1.5 gives 1600; for 1536 x 2048 they are 2.13
  // and 1.6, so 1536 / 1.6 gives 960.
  for (const Case& c : {Case{1080, 2400, {720, 1600}}, Case{1536, 2048, {960, 1280}}, Case{720, 1280, {720, 1280}},
                        Case{1440, 2560, {720, 1280}}, Case{1280, 720, {2275.5554f, 1280}}}) {
    // The values are worked out once and then kept, so each case needs a reset as well as an
    // engine of its own.
    UISafearea::resetForTests();
    Engine run;
    ScriptedInputSource source(run);
    source.setScreenSize(c.width, c.height);
    run.runFrame();
    // No UISafearea is added: a scaler in the scene is enough for the values to be there when they
    // are read.
    run.activeScene().createObject("Canvas").addComponent<CanvasScaler>();
    const Vector2 scaled = UISafearea::scaledResolution();
    EXPECT_NEAR(scaled.x, c.scaled.x, 0.01f) << c.width << "x" << c.height;
    EXPECT_NEAR(scaled.y, c.scaled.y, 0.01f) << c.width << "x" << c.height;
    EXPECT_EQ(UISafearea::shiftValue(), Vector2(0, 0));
    EXPECT_EQ(UISafearea::defaultReferenceResolution(), Vector2(720, 1280));
  }
}

TEST_F(SafeareaTest, WorkedOutOncePerRunAndAppliedToEveryLaterScaler) {
  screen(1080, 2400);
  CanvasScaler& first = scaler();
  UISafearea& area = first.gameObject().addComponent<UISafearea>();
  area.apply();
  EXPECT_EQ(first.referenceResolution, Vector2(720, 1600));
  // The window is resized: the class-wide values stay; the scaler keeps the layout in view.
  screen(1536, 2048);
  // Worked out afresh, 1536 x 2048 would give 960 x 1280.
  EXPECT_EQ(UISafearea::scaledResolution(), Vector2(720, 1600));
}

TEST_F(SafeareaTest, ASceneWithoutAScalerIsLeftAlone) {
  screen(1080, 2400);
  GameObject& root = engine.activeScene().createObject("Root");
  RectTransform& panel = root.addComponent<RectTransform>();
  UISafearea& area = root.addComponent<UISafearea>();
  area._panel = &panel;
  area.apply();
  // Zero means nothing was worked out: apply() gives up without a scaler and leaves the panel at
  // the offsets of a newly made transform.
  EXPECT_EQ(UISafearea::scaledResolution(), Vector2(0, 0));
  EXPECT_EQ(panel.offsetMin(), RectTransform().offsetMin());
}

TEST_F(SafeareaTest, AScaleBelowOneInsetsThePanelAndPushesBackgroundsOut) {
  screen(720, 1280);
  // Set ahead of the scaler and apply(), because the values are worked out only once.
  UISafearea::setScreenScale({0.9f, 0.8f});
  CanvasScaler& canvas = scaler();
  GameObject& panelObject = engine.activeScene().createObject("Panel", &canvas.transform());
  RectTransform& panel = panelObject.addComponent<RectTransform>();
  panel.fillParent();
  GameObject& bgObject = engine.activeScene().createObject("Bg", &canvas.transform());
  RectTransform& bg = bgObject.addComponent<RectTransform>();
  bg.fillParent();
  UISafearea& area = canvas.gameObject().addComponent<UISafearea>();
  area._panel = &panel;
  // The second slot is empty, and apply() has to pass over it.
  area._bg = {&bg, nullptr};
  area.apply();
  // k = max(1/0.9, 1/0.8) = 1.25: the width grows to 900; the shift is (1 - s) * scaled / 2.
  const Vector2 shift = UISafearea::shiftValue();
  // With the width at 900 this is 0.1 * 900 / 2 = 45 units on each side.
  EXPECT_NEAR(shift.x, 0.1f * UISafearea::scaledResolution().x / 2, 1e-3f);
  EXPECT_NEAR(shift.y, 0.2f * UISafearea::scaledResolution().y / 2, 1e-3f);
  // A positive lower-left and a negative upper-right offset move all four edges inwards; the
  // background gets the opposite signs and reaches out by the same amount.
  EXPECT_EQ(panel.offsetMin(), shift);
  EXPECT_EQ(panel.offsetMax(), -shift);
  EXPECT_EQ(bg.offsetMin(), -shift);
  EXPECT_EQ(bg.offsetMax(), shift);
}

TEST(ScreenScaleText, PartsAreReadAsTheHostGivesThem) {
  struct Case {
    const char* text;
    Vector2 scale;
  };
  // Each part is read by itself, and a zero or a non-number becomes 1 without spoiling its
  // neighbour. Text with no separator gives 1 for both, even "0.9", and a third part is ignored.
  for (const Case& c : {Case{"1.0|1.0", {1, 1}}, Case{"0.5|0.75", {0.5f, 0.75f}}, Case{"0.9", {1, 1}}, Case{"", {1, 1}},
                        Case{"0|0.5", {1, 0.5f}}, Case{"x|0.5", {1, 0.5f}}, Case{"0.5|0.6|0.7", {0.5f, 0.6f}}}) {
    EXPECT_EQ(UISafearea::parseScreenScale(c.text), c.scale) << c.text;
  }
  EXPECT_EQ(UISafearea::getScreenScale(), "1.0|1.0");
}

}  // namespace
