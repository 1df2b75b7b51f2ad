// Which element takes the pointer: the front-most one (later siblings, then children
// before their parent), skipping hidden branches, pictures that let the pointer through
// and whatever a mask cuts off.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform_ui/ui_fixture.h"

namespace {

const char* nameAt(UiFixture& ui, Vector2 point) {
  ui.canvas->layout();
  GameObject* hit = ui.canvas->hitTest(point);
  return hit != nullptr ? hit->name().c_str() : "none";
}

}  // namespace

TEST(HitTest, LaterSiblingsAndChildrenComeFirst) {
  UiFixture ui;
  GameObject& back = ui.panel("back", {0.5f, 0.5f}, {0, 0}, {400, 400});
  ui.panel("backChild", {0.5f, 0.5f}, {-150, 0}, {60, 60}, &back.transform());
  ui.panel("front", {0.5f, 0.5f}, {100, 0}, {200, 200});
  EXPECT_STREQ(nameAt(ui, {460, 640}), "front");      // both panels: the later sibling
  EXPECT_STREQ(nameAt(ui, {210, 640}), "backChild");  // the child over its parent
  EXPECT_STREQ(nameAt(ui, {360, 800}), "back");
  EXPECT_STREQ(nameAt(ui, {20, 20}), "none");
  // Moving the back panel to the end of its siblings brings it to the front.
  back.transform().setAsLastSibling();
  EXPECT_STREQ(nameAt(ui, {460, 640}), "back");
}

TEST(HitTest, SkipsWhatDoesNotTakeThePointer) {
  struct Case {
    const char* name;
    void (*change)(GameObject& front);
  };
  const Case cases[] = {
      {"an inactive element", [](GameObject& front) { front.setActive(false); }},
      {"a picture that lets the pointer through", [](GameObject& front) { front.getComponent<Image>()->raycastTarget = false; }},
      {"a switched-off picture", [](GameObject& front) { front.getComponent<Image>()->setEnabled(false); }},
      {"a group that lets the pointer through",
       [](GameObject& front) { front.addComponent<CanvasGroup>().blocksRaycasts = false; }},
      {"an element without a picture", [](GameObject& front) { front.destroyComponent(*front.getComponent<Image>()); }},
      {"a text alone", [](GameObject& front) {
         front.destroyComponent(*front.getComponent<Image>());
         front.addComponent<Text>().text = "label";
       }},
  };
  for (const Case& c : cases) {
    UiFixture ui;
    ui.panel("back", {0.5f, 0.5f}, {0, 0}, {400, 400});
    GameObject& front = ui.panel("front", {0.5f, 0.5f}, {0, 0}, {200, 200});
    ui.panel("frontChild", {0.5f, 0.5f}, {0, 80}, {40, 40}, &front.transform());
    EXPECT_STREQ(nameAt(ui, {360, 640}), "front") << c.name;
    c.change(front);
    EXPECT_STREQ(nameAt(ui, {360, 640}), "back") << c.name;
  }
}

TEST(HitTest, AnInactiveParentHidesItsChildrenAndAGroupItsBranch) {
  UiFixture ui;
  ui.panel("back", {0.5f, 0.5f}, {0, 0}, {400, 400});
  GameObject& popup = ui.element("popup", {0.5f, 0.5f}, {0, 0}, {300, 300});
  ui.panel("ok", {0.5f, 0.5f}, {0, 0}, {100, 100}, &popup.transform());
  EXPECT_STREQ(nameAt(ui, {360, 640}), "ok");
  CanvasGroup& group = popup.addComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_STREQ(nameAt(ui, {360, 640}), "back");
  group.blocksRaycasts = true;
  popup.setActive(false);
  EXPECT_STREQ(nameAt(ui, {360, 640}), "back");
}

TEST(HitTest, AMaskCutsOffWhatLiesOutsideIt) {
  // A scroll list 250 high whose rows run on below it: a row out of view does not take
  // a tap meant for what lies behind the list.
  UiFixture ui;
  ui.panel("behind", {0.5f, 0.5f}, {0, 0}, {720, 1280});
  GameObject& list = ui.element("list", {0.5f, 0.5f}, {0, 0}, {400, 250});
  list.addComponent<RectMask>();
  GameObject& content = ui.element("content", {0.5f, 1}, {0, 0}, {400, 1000}, &list.transform());
  for (int row = 0; row < 10; ++row) {
    ui.panel("row/" + std::to_string(row), {0.5f, 1}, {0, -100.0f * row}, {380, 90}, &content.transform());
  }
  // The list spans y 515..765; rows are 90 high every 100 down from its top: row 0 at
  // 675..765, row 2 at 475..565 (shown above 515 only), row 3 at 375..465 (cut off).
  EXPECT_STREQ(nameAt(ui, {360, 750}), "row/0");
  EXPECT_STREQ(nameAt(ui, {360, 540}), "row/2");
  EXPECT_STREQ(nameAt(ui, {360, 500}), "behind");
  EXPECT_STREQ(nameAt(ui, {360, 450}), "behind");
  // Scrolled up by 300 units, row 3 is in view.
  content.getComponent<RectTransform>()->anchoredPosition.y = 300;
  EXPECT_STREQ(nameAt(ui, {360, 750}), "row/3");
}

TEST(HitTest, FollowsTheDrawnScale) {
  UiFixture ui;
  GameObject& button = ui.panel("button", {0.5f, 0.5f}, {0, 0}, {100, 100});
  EXPECT_STREQ(nameAt(ui, {405, 640}), "button");
  button.transform().setLocalScale({0.8f, 0.8f, 1});
  EXPECT_STREQ(nameAt(ui, {405, 640}), "none");
  EXPECT_STREQ(nameAt(ui, {395, 640}), "button");
}

TEST(HitTest, TellsTheLaneWhetherATouchIsOverTheUi) {
  // A 1440 x 2560 screen: two pixels per layout unit.
  UiFixture ui(1440, 2560);
  GameObject& pause = ui.panel("pause", {1, 1}, {-20, -20}, {100, 100});
  ui.canvas->layout();
  EXPECT_TRUE(Canvas::isScreenPointOverUi({1440 - 80, 2560 - 80}));
  EXPECT_FALSE(Canvas::isScreenPointOverUi({720, 1280}));
  pause.setActive(false);
  EXPECT_FALSE(Canvas::isScreenPointOverUi({1440 - 80, 2560 - 80}));
  // A switched-off canvas takes nothing.
  pause.setActive(true);
  ui.canvas->setEnabled(false);
  EXPECT_FALSE(Canvas::isScreenPointOverUi({1440 - 80, 2560 - 80}));
}

TEST(HitTest, LaterSortingOrderCanvasesComeFirst) {
  UiFixture ui;
  GameObject& overlayObject = ui.engine.activeScene().createObject("Overlay");
  overlayObject.addComponent<RectTransform>();
  Canvas& overlay = overlayObject.addComponent<Canvas>();
  overlay.sortingOrder = 5;
  ui.canvas->sortingOrder = 1;
  const std::vector<Canvas*> order = Canvas::active();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order.front(), ui.canvas);
  EXPECT_EQ(order.back(), &overlay);
}
