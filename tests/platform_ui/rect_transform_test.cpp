// Layout rectangles: anchors say where, offsets say how far, the pivot places and scales.
#include <gtest/gtest.h>

#include "platform_ui/ui_fixture.h"

namespace {

// Builds elements on a fixture canvas, sets their anchors, pivot, offsets and scale, and compares
// the rectangles that layout produces with ones worked out by hand. The rectangles are in layout
// units with y up, whatever the screen's size in pixels. Each test calls canvas->layout() after
// its last change and before it reads a rectangle, since that pass turns the fields into places.
void expectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

struct LayoutCase {
  const char* name;
  // The size is the span between the anchors plus sizeDelta, so with equal anchors sizeDelta is
  // the whole size. The position moves the pivot from the point that lies at the pivot's fraction
  // between the anchors.
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Vector2 scale;
  UiRect expected;  // in the 720 x 1280 canvas, y up
};

// In "stretched with a margin" the span 720 x 1280 plus (-40, -100) gives 680 x 1180; about the
// pivot at (360, 640) the left edge is 360 - 340 = 20 and the foot 640 - 590 = 50. Scale comes
// last and holds the pivot still: halved about (720, 1280), a 200 x 100 element becomes 100 x 50
// and starts at (620, 1230).
const LayoutCase LAYOUT_CASES[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, {310, 615, 100, 50}},
    {"top left corner button", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {104, 110}, {1, 1}, {20, 1150, 104, 110}},
    {"bottom centre, pivot at its foot", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-100, 60}, {72, 76}, {1, 1}, {224, 60, 72, 76}},
    {"pivot away from the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {200, 100}, {1, 1}, {160, 640, 200, 100}},
    {"fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}, {0, 0, 720, 1280}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {1, 1}, {20, 50, 680, 1180}},
    {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 100}, {1, 1}, {20, 1170, 680, 100}},
    {"stretched down the right side", {1, 0}, {1, 1}, {1, 0.5f}, {-8, 0}, {60, 0}, {1, 1}, {652, 0, 60, 1280}},
    {"anchors spread over a part", {0.25f, 0.5f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {10, 0}, {0, 0}, {1, 1}, {190, 640, 360, 320}},
    {"doubled about its centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {2, 2}, {260, 540, 200, 200}},
    {"halved about its lower left pivot", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0.5f, 0.5f}, {100, 100, 100, 100}},
    {"halved about its top right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 100}, {0.5f, 0.5f}, {620, 1230, 100, 50}},
    {"mirrored stays a positive rectangle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {-1, 1}, {310, 620, 100, 40}},
};

}  // namespace

TEST(RectTransform, PlacesByAnchorsPivotOffsetsAndScale) {
  for (const LayoutCase& c : LAYOUT_CASES) {
    UiFixture ui;
    // The anchor and size given here are placeholders; the case overwrites them before the layout.
    GameObject& object = ui.element(c.name, {0.5f, 0.5f}, {0, 0}, {1, 1});
    RectTransform& rect = *object.getComponent<RectTransform>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.anchoredPosition = c.position;
    rect.sizeDelta = c.sizeDelta;
    object.transform().setLocalScale({c.scale.x, c.scale.y, 1});
    ui.canvas->layout();
    expectRect(rect.worldRect(), c.expected, c.name);
  }
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
  UiFixture ui;
  RectTransform& rect = *ui.element("label", {0.5f, 0.5f}, {0, 0}, {1, 1}).getComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // An off-centre pivot, different on each axis, shows up a mix-up of the axes or of the pivot
  // with its complement, which (0.5, 0.5) would hide.
  rect.pivot = {0.3f, 0.7f};
  rect.sizeDelta = {0, 0};
  rect.setOffsetMin({72, 0});
  rect.setOffsetMax({-16, -8});
  // Read after both setters, so this also shows that setting the upper corner left the lower one
  // alone. The two calls together amount to a sizeDelta of (-88, -8) and a position of (45.6,
  // -5.6).
  EXPECT_NEAR(rect.offsetMin().x, 72, 1e-4f);
  EXPECT_NEAR(rect.offsetMin().y, 0, 1e-4f);
  EXPECT_NEAR(rect.offsetMax().x, -16, 1e-4f);
  EXPECT_NEAR(rect.offsetMax().y, -8, 1e-4f);
  ui.canvas->layout();
  // 720 - 72 - 16 = 632 wide and 1280 - 8 = 1272 high.
  expectRect(rect.worldRect(), {72, 0, 632, 1272}, "inset label");
}

TEST(RectTransform, ChildrenFollowTheirParentsScaleAndPlace) {
  UiFixture ui;
  // A popup panel at the centre, scaled up by half as it opens, with a button at its foot.
  GameObject& panel = ui.element("panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
  panel.transform().setLocalScale({1.5f, 1.5f, 1});
  GameObject& button = ui.element("ok", {0.5f, 0}, {0, 20}, {100, 40}, &panel.transform());
  GameObject& label = ui.element("label", {0.5f, 0.5f}, {0, 0}, {1, 1}, &button.transform());
  label.getComponent<RectTransform>()->fillParent();
  label.transform().setLocalScale({0.5f, 0.5f, 1});
  ui.canvas->layout();
  expectRect(UiFixture::rectOf(panel), {60, 415, 600, 450}, "panel");
  // The button's own rectangle (310..410 across, 510..550 up: 20 above the panel's foot)
  // is scaled by 1.5 about the panel's centre (360, 640).
  expectRect(UiFixture::rectOf(button), {285, 445, 150, 60}, "button");
  // The label fills the 100 x 40 button and is scaled by 1.5 * 0.5 = 0.75 to 75 x 30, about the
  // button's drawn centre (360, 475).
  expectRect(UiFixture::rectOf(label), {322.5f, 460, 75, 30}, "label");
  EXPECT_NEAR(label.getComponent<RectTransform>()->worldScale().x, 0.75f, 1e-5f);
  // The mapping back to the element's own frame undoes it.
  const Vector2 local = button.getComponent<RectTransform>()->toLocal({360, 475});
  // 640 + (475 - 640) / 1.5 = 530, the middle of the button's unscaled 510..550.
  EXPECT_NEAR(local.x, 360, 1e-3f);
  EXPECT_NEAR(local.y, 530, 1e-3f);
}

TEST(RectTransform, InactiveBranchesAreNotLaidOut) {
  UiFixture ui;
  GameObject& shown = ui.element("shown", {0.5f, 0.5f}, {0, 0}, {10, 10});
  GameObject& hidden = ui.element("hidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
  // Nothing switches this child off itself; it is left out because its parent is inactive.
  ui.element("below", {0.5f, 0.5f}, {0, 0}, {10, 10}, &hidden.transform());
  hidden.setActive(false);
  ui.canvas->layout();
  // Just "shown" counts: neither the hidden branch nor the canvas's own object is included.
  EXPECT_EQ(ui.canvas->elementCount(), 1);
  (void)shown;
}

TEST(RectTransform, AResizeLaysTheTreeOutAgain) {
  // A phone in portrait (the reference), then a taller phone, a tablet, a window dragged
  // to nothing and back: the UI keeps its layout units and follows the screen.
  UiFixture ui(720, 1280);
  GameObject& corner = ui.element("showSetting", {1, 1}, {-20, -20}, {104, 110});
  GameObject& bar = ui.element("socialBar", {0.5f, 0}, {0, 60}, {720, 76});
  GameObject& stretched = ui.element("background", {0, 0}, {0, 0}, {0, 0});
  stretched.getComponent<RectTransform>()->fillParent();
  ui.canvas->layout();
  // Kept from before the first resize, to compare with the rectangle after the last one.
  const UiRect cornerAtReference = UiFixture::rectOf(corner);
  expectRect(cornerAtReference, {596, 1150, 104, 110}, "reference corner");

  ui.canvas->setScreenSize(1080, 2400);  // 1.5 pixels per unit: 720 x 1600 units
  ui.canvas->layout();
  // The smaller of the two ratios to the reference wins: 1080 / 720 = 1.5 against 2400 / 1280 =
  // 1.875. On the tablet below it is the height's, 1.6 against 2.13, so the extra units appear
  // across instead of up.
  EXPECT_NEAR(ui.canvas->scaleFactor(), 1.5f, 1e-5f);
  expectRect(UiFixture::rectOf(corner), {596, 1470, 104, 110}, "taller corner");
  expectRect(UiFixture::rectOf(stretched), {0, 0, 720, 1600}, "taller background");
  expectRect(UiFixture::rectOf(bar), {0, 60, 720, 76}, "taller bar");

  ui.canvas->setScreenSize(1536, 2048);  // 1.6 pixels per unit: 960 x 1280 units
  ui.canvas->layout();
  expectRect(UiFixture::rectOf(corner), {836, 1150, 104, 110}, "tablet corner");
  // The bar keeps its 720 units and stays centred: (960 - 720) / 2 = 120.
  expectRect(UiFixture::rectOf(bar), {120, 60, 720, 76}, "tablet bar");

  ui.canvas->setScreenSize(0, 0);  // a minimised window keeps the last size
  ui.canvas->setScreenSize(1, 1);
  // No rectangle is checked at this size; the layout just must not spoil the one made after the
  // screen is restored.
  ui.canvas->layout();
  ui.canvas->setScreenSize(720, 1280);
  ui.canvas->layout();
  expectRect(UiFixture::rectOf(corner), cornerAtReference, "back at the reference");
}

TEST(RectTransform, ScreenAndCanvasPointsConvert) {
  UiFixture ui(1440, 2560);
  EXPECT_NEAR(ui.canvas->scaleFactor(), 2.0f, 1e-6f);
  const Vector2 canvasPoint = ui.canvas->screenToCanvas({720, 100});
  EXPECT_NEAR(canvasPoint.x, 360, 1e-4f);
  // Both frames are y up: 100 / 2 = 50. A flipped axis would give 1230.
  EXPECT_NEAR(canvasPoint.y, 50, 1e-4f);
  EXPECT_NEAR(ui.canvas->canvasToScreen(canvasPoint).x, 720, 1e-4f);
}
