// Moving the menu focus between buttons with the d-pad or arrows, tapping the focused
// one, and the ring that shows it.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_focus.h"
#include "ui_fixture.h"

namespace {

class UiFocusTest : public ::testing::Test {
 protected:
  void SetUp() override { UiFocus::clear(); }
  void TearDown() override { UiFocus::clear(); }
  Button& button(const std::string& name, Vector2 position, Transform* parent = nullptr) {
    GameObject& object = ui.panel(name, {0, 0}, position, {160, 80}, parent);
    Button& b = object.addComponent<Button>();
    b.onClick.add([this, name] { clicked = name; });
    return b;
  }
  std::string focusedName() const {
    Button* b = UiFocus::focused();
    return b != nullptr ? b->gameObject().name() : "";
  }
  UiFixture ui;
  std::string clicked;
};

// A menu laid out like the main menu's card: a column of three, and a row of two below
// (positions are the buttons' bottom-left corners, y up).
//
//        play
//        shop
//        settings
//   help        quit
TEST_F(UiFocusTest, StepsGoToTheNearestButtonThatWay) {
  button("play", {280, 900});
  button("shop", {280, 760});
  button("settings", {280, 620});
  button("help", {80, 400});
  button("quit", {480, 400});
  Button& off = button("disabled", {280, 200});
  off.interactable = false;
  ui.canvas->layout();

  struct Step {
    NavDirection direction;
    const char* expected;
  };
  // The first step only shows the focus on the first button (top, then left).
  const Step steps[] = {
      {NavDirection::Down, "play"},     {NavDirection::Down, "shop"},    {NavDirection::Down, "settings"},
      {NavDirection::Down, "help"},     // both lie below: the left one is as near; ties keep the first found
      {NavDirection::Right, "quit"},    {NavDirection::Down, "quit"},    // nothing below but a disabled button
      {NavDirection::Up, "settings"},   {NavDirection::Left, "settings"},  // nothing to the left of the column
      {NavDirection::Up, "shop"},       {NavDirection::Up, "play"},      {NavDirection::Up, "play"},
  };
  for (const Step& step : steps) {
    UiFocus::move(*ui.root(), step.direction);
    EXPECT_EQ(focusedName(), step.expected) << "after a step " << static_cast<int>(step.direction);
  }
}

TEST_F(UiFocusTest, StraightAheadBeatsNearerButOffToTheSide) {
  Button& from = button("from", {100, 600});
  button("ahead", {100, 300});    // 300 below
  button("aside", {400, 480});    // 120 below but 300 across
  ui.canvas->layout();
  Button* next = UiFocus::nearest(UiFocus::candidates(*ui.root()), from, NavDirection::Down);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject().name(), "ahead");
}

// The main menu's top bar: a small back arrow at the top left, wide mode buttons below
// and a row of round buttons at the bottom, the first of them right under the arrow.
TEST_F(UiFocusTest, DownFromASmallButtonGoesToTheWideOneBelowNotTheFarOneInLine) {
  GameObject& back = ui.panel("back", {0, 0}, {14, 1170}, {96, 96});
  Button& from = back.addComponent<Button>();
  GameObject& wide = ui.panel("stages", {0, 0}, {90, 700}, {540, 120});
  wide.addComponent<Button>();
  GameObject& round = ui.panel("shop", {0, 0}, {40, 190}, {100, 100});
  round.addComponent<Button>();
  ui.canvas->layout();
  Button* next = UiFocus::nearest(UiFocus::candidates(*ui.root()), from, NavDirection::Down);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject().name(), "stages");
}

// The quit popup: two buttons in a row and a wide one below between them.
TEST_F(UiFocusTest, RightFromTheFirstOfARowGoesToTheNextNotToTheWideOneBelow) {
  GameObject& quit = ui.panel("quit", {0, 0}, {100, 300}, {250, 100});
  Button& from = quit.addComponent<Button>();
  ui.panel("close", {0, 0}, {370, 300}, {250, 100}).addComponent<Button>();
  ui.panel("moreGames", {0, 0}, {180, 220}, {360, 60}).addComponent<Button>();
  ui.canvas->layout();
  Button* next = UiFocus::nearest(UiFocus::candidates(*ui.root()), from, NavDirection::Right);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->gameObject().name(), "close");
}

TEST_F(UiFocusTest, ConfirmTapsTheFocusedButtonAndFocusesFirstWhenNoneIs) {
  button("ok", {100, 600});
  button("cancel", {400, 600});
  ui.canvas->layout();
  EXPECT_TRUE(UiFocus::confirm(*ui.root()));
  EXPECT_EQ(clicked, "") << "the first confirm only shows the focus";
  EXPECT_EQ(focusedName(), "ok");
  UiFocus::move(*ui.root(), NavDirection::Right);
  EXPECT_TRUE(UiFocus::confirm(*ui.root()));
  EXPECT_EQ(clicked, "cancel");
}

TEST_F(UiFocusTest, TheScopeKeepsTheFocusInTheFrontPopup) {
  button("menuButton", {100, 600});
  GameObject& popup = ui.element("popup", {0, 0}, {0, 0}, {720, 1280});
  button("popupButton", {300, 300}, &popup.transform());
  ui.canvas->layout();
  UiFocus::focus(UiFocus::candidates(*ui.root()).front());
  ASSERT_EQ(focusedName(), "menuButton");
  // The menu's button is outside the popup: the popup's first button takes the focus.
  UiFocus::move(popup.transform(), NavDirection::Up);
  EXPECT_EQ(focusedName(), "popupButton");
  UiFocus::move(popup.transform(), NavDirection::Up);
  EXPECT_EQ(focusedName(), "popupButton") << "never out of the popup";
}

TEST_F(UiFocusTest, ButtonsScrolledOutOfAListOrHiddenCannotTakeTheFocus) {
  GameObject& list = ui.element("list", {0, 0}, {0, 500}, {720, 300});
  list.addComponent<RectMask>();
  button("shown", {100, 100}, &list.transform());
  button("scrolledAway", {100, 400}, &list.transform());  // above the list's top
  Button& hidden = button("hidden", {400, 100}, &list.transform());
  hidden.gameObject().setActive(false);
  ui.canvas->layout();
  const auto among = UiFocus::candidates(*ui.root());
  ASSERT_EQ(among.size(), 1u);
  EXPECT_EQ(among.front()->gameObject().name(), "shown");
}

TEST_F(UiFocusTest, TheFocusedButtonIsDrawnWithARingThatAPointerPressHides) {
  button("play", {280, 900});
  const std::size_t plain = ui.paint().vertices.size();
  UiFocus::move(*ui.root(), NavDirection::Down);
  const std::size_t focused = ui.paint().vertices.size();
  EXPECT_EQ(focused, plain + 4 * 4) << "four bars of four corners around the button";
  ui.canvas->pointer(true, true, false, {10, 10}, {10, 10});
  ui.canvas->pointer(false, false, true, {10, 10}, {10, 10});
  EXPECT_EQ(ui.paint().vertices.size(), plain);
  EXPECT_FALSE(UiFocus::isFocused(UiFocus::focused())) << "hidden until the next step";
  UiFocus::move(*ui.root(), NavDirection::Down);
  EXPECT_EQ(focusedName(), "play") << "the next step brings it back where it was";
}

TEST_F(UiFocusTest, ADestroyedButtonLeavesNoDanglingFocus) {
  Button& b = button("gone", {100, 100});
  ui.canvas->layout();
  UiFocus::move(*ui.root(), NavDirection::Down);
  ASSERT_EQ(UiFocus::focused(), &b);
  b.gameObject().destroy();
  ui.engine.activeScene().removeDestroyed();
  EXPECT_EQ(UiFocus::focused(), nullptr);
}

}  // namespace
