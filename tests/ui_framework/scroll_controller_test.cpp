// The recycling scroll list: a few row objects stand for any stretch of a long list,
// a drag moves it under the finger, a fling slows by friction, and the ends spring back.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "scroll_list_fixture.h"

namespace {

constexpr float ROW = 220.0f;  // the default layout's row height

/// Every row object stands for the row after the previous one, and each of its buttons
/// for its own entry, by number and by name.
void expectRowsBound(const ScrollController& list) {
  for (std::size_t i = 0; i < list._indexManager.size(); ++i) {
    const ButtonIndexManager& row = *list._indexManager[i];
    const int index = list._index + static_cast<int>(i);
    ASSERT_EQ(row._index, index);
    ASSERT_EQ(row.gameObject().name(), "row/" + std::to_string(index));
    for (int k = 0; k < row.getButtonCount(); ++k) {
      const ButtonManager& button = *row._buttons[static_cast<std::size_t>(k)];
      const int number = row.getButtonCount() * index + k + 1;
      ASSERT_EQ(button.number(), number);
      ASSERT_EQ(button.gameObject().name(), "startGame/" + std::to_string(number));
      ASSERT_EQ(button.gameObject().activeSelf(), number <= list._maxStage);
    }
  }
}

}  // namespace

TEST(ScrollController, AListOfAThousandStagesShowsTheFirstRowsAndScrollsUnderTheFinger) {
  ScrollListFixture ui;
  ScrollController& list = *ui.list;
  list.setScroll(1000, 5);
  ui.frames(1);
  EXPECT_EQ(list._maxIndex, 194);  // 200 rows of 5, 6 row objects
  EXPECT_EQ(list._index, 0);
  EXPECT_FLOAT_EQ(list._height, ROW);
  EXPECT_FLOAT_EQ(ui.V(), 1000.0f);
  EXPECT_FLOAT_EQ(ui.H(), 6 * ROW);
  expectRowsBound(list);

  // A finger pushing the list up by 300 units shows later rows: the content moved by
  // less than a row, the rows were renumbered by one.
  ui.drag(ui.middle(), 30.0f, 10, 10);
  EXPECT_EQ(list._index, 1);
  EXPECT_NEAR(ui.y(), 300.0f - ROW, 0.01f);
  expectRowsBound(list);
}

TEST(ScrollController, ScrollingThroughAThousandRowsRenumbersTheSameRowObjects) {
  ScrollListFixture ui;
  ScrollController& list = *ui.list;
  list.setScroll(5000, 5);  // 1000 rows
  ui.frames(1);
  ASSERT_EQ(list._maxIndex, 994);
  const int objects = ui.engine.activeScene().objectCount();
  const std::size_t rows = list._indexManager.size();
  std::set<int> seen;
  ui.afterEachFrame = [&] {
    seen.insert(list._index);
    expectRowsBound(list);
    // Between the ends the content never strays more than a row: the rows follow it.
    if (list._index > 0 && list._index < list._maxIndex) {
      ASSERT_GE(ui.y(), 0.0f);
      ASSERT_LE(ui.y(), ROW);
    }
  };
  // Strokes upward, each followed by a fling, until the end of the list.
  for (int stroke = 0; stroke < 200 && list._index < list._maxIndex; ++stroke) {
    ui.drag({360, 300}, 100.0f, 8);
    ui.frames(60);
    if (HasFatalFailure()) return;
  }
  ui.drag({360, 300}, 100.0f, 8);
  ui.frames(120);
  EXPECT_EQ(list._index, 994);
  EXPECT_FLOAT_EQ(ui.y(), ui.H() - ui.V());  // sprang back to the very end
  EXPECT_EQ(list._indexManager.back()->_buttons.back()->number(), 5000);
  EXPECT_EQ(seen.size(), 995u) << "every first row was shown on the way";
  EXPECT_EQ(list._indexManager.size(), rows);
  EXPECT_EQ(ui.engine.activeScene().objectCount(), objects) << "scrolling made or removed no object";

  // And all the way back to the top by finger.
  for (int stroke = 0; stroke < 200 && list._index > 0; ++stroke) {
    ui.drag({360, 1000}, -100.0f, 8);
    ui.frames(60);
    if (HasFatalFailure()) return;
  }
  ui.frames(120);
  ui.afterEachFrame = nullptr;
  EXPECT_EQ(list._index, 0);
  EXPECT_FLOAT_EQ(ui.y(), 0.0f);
  EXPECT_EQ(ui.engine.activeScene().objectCount(), objects);
}

// ---- Fling and spring ----

enum class Start { TOP, NEAR_TOP, MIDDLE, END };

struct DragCase {
  const char* name;
  bool reverse;
  bool spring;
  Start start;
  float step;   // layout units the finger moves per frame, y up
  int moves;
  // What follows the release:
  enum class Outcome { FLING, SPRING_TO_START, SPRING_TO_END, STOP_AT_START, STOP_AT_END } outcome;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class ScrollDrag : public ::testing::TestWithParam<DragCase> {};

/// Puts the list at the start, mid-way or at the end of a 200-row list.
void placeList(ScrollListFixture& ui, Start start) {
  ScrollController& list = *ui.list;
  list.setScroll(1000, 5);
  if (start == Start::NEAR_TOP) list.scrollToIndex(3);
  if (start == Start::MIDDLE) list.scrollToIndex(100);
  if (start == Start::END) list.scrollToIndex(1000);
  ui.frames(1);
}

float endY(ScrollListFixture& ui) { return (ui.list->_isReverse ? -1.0f : 1.0f) * (ui.H() - ui.V()); }

TEST_P(ScrollDrag, ReleaseFlingsOrSpringsBack) {
  const DragCase& c = GetParam();
  ScrollListLayout layout;
  layout.reverse = c.reverse;
  ScrollListFixture ui(layout);
  ScrollController& list = *ui.list;
  list._isSpring = c.spring;
  placeList(ui, c.start);
  const float sign = c.reverse ? -1.0f : 1.0f;

  ui.drag(ui.middle(), c.step, c.moves);
  switch (c.outcome) {
    case DragCase::Outcome::FLING: {
      // Each frame the list goes on by 98 % of what it went the frame before.
      float before = ui.scrolled();
      ui.frames(1);
      float last = ui.scrolled() - before;
      EXPECT_NEAR(last, sign * c.step * ScrollController::FRICTION, 0.05f);
      for (int frame = 0; frame < 20; ++frame) {
        before = ui.scrolled();
        ui.frames(1);
        const float moved = ui.scrolled() - before;
        EXPECT_NEAR(moved, last * ScrollController::FRICTION, 0.02f) << "frame " << frame;
        last = moved;
      }
      EXPECT_FALSE(list._isSpringBackZero || list._isSpringBackMax);
      break;
    }
    case DragCase::Outcome::SPRING_TO_START:
    case DragCase::Outcome::SPRING_TO_END: {
      const bool toStart = c.outcome == DragCase::Outcome::SPRING_TO_START;
      const float target = toStart ? 0.0f : endY(ui);
      for (int frame = 0; frame < 300 && !list._isSpringBackZero && !list._isSpringBackMax; ++frame) ui.frames(1);
      ASSERT_TRUE(list._isSpringBackZero || list._isSpringBackMax) << "it went past an end";
      // Back at the spring's speed, never past the end, and then exactly there.
      for (int frame = 0; frame < 120 && ui.y() != target; ++frame) {
        const float before = ui.y();
        ui.frames(1);
        EXPECT_LE(std::abs(ui.y() - before), list._springValue + 0.01f);
      }
      EXPECT_FLOAT_EQ(ui.y(), target);
      EXPECT_FLOAT_EQ(list._deltaValue, 0.0f);
      EXPECT_FALSE(list._isSpringBackZero || list._isSpringBackMax);
      ui.frames(30);
      EXPECT_FLOAT_EQ(ui.y(), target) << "it stays put";
      EXPECT_EQ(list._index, toStart ? 0 : list._maxIndex);
      break;
    }
    case DragCase::Outcome::STOP_AT_START:
    case DragCase::Outcome::STOP_AT_END: {
      const float target = c.outcome == DragCase::Outcome::STOP_AT_START ? 0.0f : endY(ui);
      for (int frame = 0; frame < 120; ++frame) {
        ui.frames(1);
        ASSERT_GE(sign * ui.y(), -0.01f) << "never before the start";
        ASSERT_LE(sign * ui.y(), ui.H() - ui.V() + 0.01f) << "never past the end";
      }
      EXPECT_FLOAT_EQ(ui.y(), target);
      break;
    }
  }
}

// The finger's step is in layout units, y up: a finger moving up pulls later rows into
// view in the normal direction and earlier ones in the reverse direction.
INSTANTIATE_TEST_SUITE_P(
    Drags, ScrollDrag,
    ::testing::Values(
        DragCase{"slow_up_mid", false, true, Start::MIDDLE, 6.0f, 6, DragCase::Outcome::FLING},
        DragCase{"fast_up_mid", false, true, Start::MIDDLE, 90.0f, 4, DragCase::Outcome::FLING},
        DragCase{"fast_down_mid", false, true, Start::MIDDLE, -90.0f, 4, DragCase::Outcome::FLING},
        DragCase{"down_at_top_springs", false, true, Start::TOP, -30.0f, 3, DragCase::Outcome::SPRING_TO_START},
        DragCase{"hard_down_at_top_springs", false, true, Start::TOP, -150.0f, 4, DragCase::Outcome::SPRING_TO_START},
        DragCase{"fling_into_top_springs", false, true, Start::NEAR_TOP, -100.0f, 4, DragCase::Outcome::SPRING_TO_START},
        DragCase{"up_at_end_springs", false, true, Start::END, 40.0f, 3, DragCase::Outcome::SPRING_TO_END},
        DragCase{"hard_up_at_end_springs", false, true, Start::END, 160.0f, 5, DragCase::Outcome::SPRING_TO_END},
        DragCase{"no_spring_top", false, false, Start::TOP, -60.0f, 5, DragCase::Outcome::STOP_AT_START},
        DragCase{"no_spring_end", false, false, Start::END, 60.0f, 5, DragCase::Outcome::STOP_AT_END},
        DragCase{"reverse_fast_down_mid", true, true, Start::MIDDLE, -90.0f, 4, DragCase::Outcome::FLING},
        DragCase{"reverse_up_at_start_springs", true, true, Start::TOP, 40.0f, 3, DragCase::Outcome::SPRING_TO_START},
        DragCase{"reverse_down_at_end_springs", true, true, Start::END, -40.0f, 3, DragCase::Outcome::SPRING_TO_END},
        DragCase{"reverse_no_spring_start", true, false, Start::TOP, 60.0f, 5, DragCase::Outcome::STOP_AT_START},
        DragCase{"reverse_no_spring_end", true, false, Start::END, -60.0f, 5, DragCase::Outcome::STOP_AT_END}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST(ScrollController, AFingerThatCameToRestLetsGoWithoutAFling) {
  ScrollListFixture ui;
  placeList(ui, Start::MIDDLE);
  ui.drag(ui.middle(), 60.0f, 5, 10);
  const float released = ui.scrolled();
  ui.frames(30);
  EXPECT_FLOAT_EQ(ui.scrolled(), released);
}

TEST(ScrollController, APressStopsAFlingAndHidingTheListStopsIt) {
  ScrollListFixture ui;
  placeList(ui, Start::MIDDLE);
  ui.drag(ui.middle(), 80.0f, 4);
  ui.frames(5);
  ASSERT_GT(std::abs(ui.list->_deltaValue), 10.0f);
  const Vector2 at = ui.middle() * ui.scale();
  ui.input.queueTouch(TouchPhase::Began, at.x, at.y);
  ui.frames(1);
  EXPECT_FLOAT_EQ(ui.list->_deltaValue, 0.0f);
  ui.input.queueTouch(TouchPhase::Ended, at.x, at.y);
  ui.frames(1);
  const float stopped = ui.scrolled();
  ui.frames(10);
  EXPECT_FLOAT_EQ(ui.scrolled(), stopped);

  ui.drag(ui.middle(), 80.0f, 4);
  ui.viewport->setActive(false);
  EXPECT_FLOAT_EQ(ui.list->_deltaValue, 0.0f);
}

TEST(ScrollController, AListHiddenWhileAFingerIsDownIsFreeWhenShownAgain) {
  ScrollListFixture ui;
  placeList(ui, Start::TOP);
  ui.drag(ui.middle(), -150.0f, 1);  // pulled past the start: springing back
  ASSERT_LT(ui.y(), 0.0f);
  // A finger goes down on the bar above the list (any press holds the list), the list is
  // hidden, and the finger lifts while it is hidden.
  const Vector2 bar = Vector2(360.0f, 1240.0f) * ui.scale();
  ui.input.queueTouch(TouchPhase::Began, bar.x, bar.y);
  ui.frames(1);
  ASSERT_LT(ui.y(), 0.0f);
  ui.viewport->setActive(false);
  ui.input.queueTouch(TouchPhase::Ended, bar.x, bar.y);
  ui.frames(1);
  ui.viewport->setActive(true);
  ui.frames(30);
  EXPECT_FLOAT_EQ(ui.y(), 0.0f) << "the spring brought it back without another touch";
}

// ---- Window sizes ----

struct WindowCase {
  const char* name;
  Vector2 screen;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ScrollWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScrollWindow, TheListFollowsTheFingerAndCoversTheViewport) {
  const WindowCase& c = GetParam();
  ScrollListFixture ui(ScrollListLayout{}, c.screen);
  ScrollController& list = *ui.list;
  list.setScroll(1000, 5);
  ui.frames(1);
  // Rows cover the viewport and one row more, so renumbering never shows an edge.
  EXPECT_GE(ui.H(), ui.V() + list._height - 0.01f);
  EXPECT_EQ(list._maxIndex, 200 - static_cast<int>(list._indexManager.size()));
  expectRowsBound(list);

  // The content moves as far as the finger, in screen pixels.
  const float before = ui.scrolled();
  ui.drag(ui.middle(), 20.0f, 6, 10);
  EXPECT_NEAR((ui.scrolled() - before) * ui.scale(), 120.0f * ui.scale(), 0.05f);
  expectRowsBound(list);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScrollWindow,
                         ::testing::Values(WindowCase{"reference", {720, 1280}}, WindowCase{"half", {360, 640}},
                                           WindowCase{"tall_phone", {1080, 2400}}, WindowCase{"landscape", {1280, 720}},
                                           WindowCase{"very_tall", {540, 2200}}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(ScrollController, AWindowMadeTallerGrowsThePoolOnceAndKeepsTheRowsInOrder) {
  ScrollListFixture ui;
  ScrollController& list = *ui.list;
  list.setScroll(1000, 5);
  list.scrollToIndex(50);
  ui.frames(1);
  ASSERT_EQ(list._indexManager.size(), 6u);
  ui.input.setScreenSize(720, 2000);  // 1000 more layout units of viewport
  ui.frames(2);
  EXPECT_GE(ui.H(), ui.V() + list._height - 0.01f);
  const std::size_t grown = list._indexManager.size();
  EXPECT_EQ(grown, 9u);  // 1720 units of viewport and a row: 9 rows of 220
  EXPECT_EQ(list._maxIndex, 200 - 9);
  EXPECT_EQ(list._index, 50);
  expectRowsBound(list);
  // Rows stand one under the other, the new ones too.
  for (std::size_t i = 1; i < grown; ++i) {
    const float above = list._indexManager[i - 1]->gameObject().getComponent<RectTransform>()->worldRect().y;
    const float below = list._indexManager[i]->gameObject().getComponent<RectTransform>()->worldRect().y;
    EXPECT_FLOAT_EQ(above - below, ROW);
  }
  const int objects = ui.engine.activeScene().objectCount();
  ui.input.setScreenSize(720, 1280);
  ui.drag(ui.middle(), 50.0f, 8);
  ui.frames(100);
  EXPECT_EQ(list._indexManager.size(), grown) << "a smaller window keeps the rows it has";
  EXPECT_EQ(ui.engine.activeScene().objectCount(), objects);
  expectRowsBound(list);
}

// ---- Jumps ----

struct ProgressCase {
  const char* name;
  int clearLevel;
  int index;   // first row shown
  float y;     // content y
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class ScrollProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ScrollProgress, SetScrollShowsThePlayersNextStageNearTheTop) {
  const ProgressCase& c = GetParam();
  ScrollListFixture ui;
  PlayerInfo::Instance().setClearLevel(c.clearLevel);
  ui.list->setScroll(1000, 5);
  EXPECT_EQ(ui.list->_index, c.index);
  EXPECT_FLOAT_EQ(ui.y(), c.y);
  expectRowsBound(*ui.list);
  ui.frames(5);
  EXPECT_EQ(ui.list->_index, c.index) << "and stays there";
  EXPECT_FLOAT_EQ(ui.y(), c.y);
}

// 5 buttons a row, 6 row objects, 200 rows: the rows stop at 194; beyond it the content
// scrolls, as far as its own range (1320 - 1000 = 320) allows.
INSTANTIATE_TEST_SUITE_P(
    Progress, ScrollProgress,
    ::testing::Values(ProgressCase{"new_player", 0, 0, 0.0f}, ProgressCase{"below_two_rows", 9, 0, 0.0f},
                      ProgressCase{"two_rows", 10, 1, 0.0f}, ProgressCase{"mid_list", 500, 99, 0.0f},
                      ProgressCase{"last_renumbered_row", 975, 194, 0.0f},
                      ProgressCase{"one_row_beyond", 980, 194, 220.0f},
                      ProgressCase{"far_beyond_clamped", 1000, 194, 320.0f}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST(ScrollController, ScrollToIndexJumpsAndStopsAnyMotion) {
  ScrollListLayout layout;
  layout.reverse = true;
  ScrollListFixture ui(layout);
  ScrollController& list = *ui.list;
  list.setScroll(1000, 5);
  ui.drag(ui.middle(), -80.0f, 4);
  list.scrollToIndex(42);
  EXPECT_EQ(list._index, 42);
  EXPECT_FLOAT_EQ(ui.y(), 0.0f);
  EXPECT_FLOAT_EQ(list._deltaValue, 0.0f);
  ui.frames(10);
  EXPECT_EQ(list._index, 42);
  list.scrollToIndex(-3);
  EXPECT_EQ(list._index, 0);
  list.scrollToIndex(195);
  EXPECT_EQ(list._index, 194);
  EXPECT_FLOAT_EQ(ui.y(), -ROW) << "reversed lists scroll to negative y";
  expectRowsBound(list);
}

TEST(ScrollController, AListShorterThanItsRowsStaysAtTheTopAndHidesTheRest) {
  ScrollListFixture ui;
  ScrollController& list = *ui.list;
  list.setScroll(12, 5);  // 3 rows for 6 row objects
  EXPECT_EQ(list._maxIndex, 0);
  ui.drag(ui.middle(), 100.0f, 4);
  ui.frames(120);
  EXPECT_EQ(list._index, 0);
  EXPECT_FLOAT_EQ(ui.y(), ui.H() - ui.V());
  expectRowsBound(list);
  EXPECT_FALSE(list._indexManager[2]->_buttons[2]->gameObject().activeSelf());  // entry 13
  EXPECT_TRUE(list._indexManager[2]->_buttons[1]->gameObject().activeSelf());   // entry 12
}
