// A row of the list: numbering its buttons, mirroring the zigzag on odd rows, and the
// segment that joins it to the row before.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "profile/player_info.h"
#include "ui/framework/button_index_manager.h"
#include "ui/framework/button_manager.h"

namespace {

/// A row of three buttons with their segments, laid out unmirrored.
struct RowFixture {
  Engine engine;
  // Members initialise in declaration order, so engine has to stay above row, whose initialiser
  // already needs the active scene.
  GameObject& row = UiBuilder::element(engine.activeScene(), nullptr, "row");
  ButtonIndexManager* manager = nullptr;
  std::vector<ButtonManager*> buttons;
  std::vector<RectTransform*> segments;
  RectTransform* joining = nullptr;

  // The profile is a singleton that outlives the test, hence the reset before anything reads it.
  // The row's children are made before the manager is attached, because attach gets the row and
  // the joining segment but no list of buttons.
  explicit RowFixture(bool requireReverse, bool withGap = false) {
    PlayerInfo::Instance().resetToFresh();
    PlayerInfo::Instance().setClearLevel(100);
    joining = element("guideLine", {-200, 90});
    for (int i = 0; i < 3; ++i) {
      // Button 0 has no segment of its own, since the joining one leads to it; the null still goes
      // into the list so that segments[i] belongs to buttons[i]. The x values are 0 for i = 1 and
      // 150 for i = 2.
      RectTransform* segment = i > 0 ? element("segment", {-150.0f + 150.0f * i, 10.0f}) : nullptr;
      segments.push_back(segment);
      GameObject& object = UiBuilder::element(engine.activeScene(), &row.transform(), "startGame");
      object.getComponent<RectTransform>()->anchoredPosition = {-200.0f + 200.0f * i, i % 2 == 0 ? -20.0f : 20.0f};
      buttons.push_back(&ButtonManager::attach(object, segment));
    }
    manager = &ButtonIndexManager::attach(row, joining, requireReverse);
    if (withGap) manager->_buttons[1] = nullptr;
  }

  RectTransform* element(const char* name, Vector2 at) {
    GameObject& object = UiBuilder::element(engine.activeScene(), &row.transform(), name);
    object.getComponent<RectTransform>()->anchoredPosition = at;
    return object.getComponent<RectTransform>();
  }
  Vector2 at(int i) const { return buttons[static_cast<std::size_t>(i)]->gameObject().getComponent<RectTransform>()->anchoredPosition; }
};

}  // namespace

TEST(ButtonIndexManager, NumbersItsButtonsByTheRowItStandsFor) {
  RowFixture fixture(false);
  ButtonIndexManager& row = *fixture.manager;
  EXPECT_EQ(row.getButtonCount(), 3);
  row.setIndex(7, 1000);
  EXPECT_EQ(row._index, 7);
  EXPECT_EQ(row.gameObject().name(), "row/7");
  for (int i = 0; i < 3; ++i) {
    // Three buttons a row: row 7 starts after 21 entries and holds 22, 23 and 24.
    EXPECT_EQ(fixture.buttons[static_cast<std::size_t>(i)]->number(), 3 * 7 + i + 1);
    EXPECT_EQ(fixture.buttons[static_cast<std::size_t>(i)]->gameObject().name(), "startGame/" + std::to_string(22 + i));
  }
  // 3 * 8 + 1 = 25. The number replaces the old suffix, so the name must not grow to
  // startGame/22/25.
  row.setIndex(8, 1000);
  EXPECT_EQ(fixture.buttons[0]->gameObject().name(), "startGame/25") << "a re-bound row renames its buttons";
}

struct MirrorCase {
  bool requireReverse;
  int index;
  bool mirrored;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the struct's raw bytes.
void PrintTo(const MirrorCase& c, std::ostream* os) {
  *os << "row " << c.index << (c.requireReverse ? ", mirrors odd rows" : ", never mirrors");
}

class RowMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(RowMirror, OddRowsMirrorButtonsAndSegmentsWhenTheRowAsks) {
  const MirrorCase& c = GetParam();
  RowFixture fixture(c.requireReverse);
  fixture.manager->setIndex(c.index, 1000);
  EXPECT_EQ(fixture.manager->isMirrored(), c.mirrored);
  const float flip = c.mirrored ? -1.0f : 1.0f;
  for (int i = 0; i < 3; ++i) {
    // Mirrored, the x values -200, 0, 200 become 200, 0, -200.
    EXPECT_FLOAT_EQ(fixture.at(i).x, flip * (-200.0f + 200.0f * i));
    EXPECT_FLOAT_EQ(fixture.at(i).y, i % 2 == 0 ? -20.0f : 20.0f) << "only x turns";
    if (RectTransform* segment = fixture.segments[static_cast<std::size_t>(i)]) {
      EXPECT_FLOAT_EQ(segment->anchoredPosition.x, flip * (-150.0f + 150.0f * i));
      EXPECT_FLOAT_EQ(segment->anchoredPosition.y, 10.0f);
    }
  }
  // The joining segment: right side on a mirrored row, left side otherwise.
  EXPECT_FLOAT_EQ(fixture.joining->anchoredPosition.x, c.mirrored ? 200.0f : -200.0f);
  EXPECT_FLOAT_EQ(fixture.joining->anchoredPosition.y, 90.0f);
  // Back to an even row: the layout as it was, not mirrored twice.
  fixture.manager->setIndex(c.index + 1, 1000);
  // Row 1 goes 1, 2, 1 here. Negating the current x on odd rows without restoring it on even ones
  // would leave button 0 at -200 the second time instead of 200.
  fixture.manager->setIndex(c.index, 1000);
  EXPECT_FLOAT_EQ(fixture.at(0).x, flip * -200.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowMirror,
                         ::testing::Values(MirrorCase{true, 0, false}, MirrorCase{true, 1, true}, MirrorCase{true, 2, false},
                                           MirrorCase{true, 199, true}, MirrorCase{false, 1, false}, MirrorCase{false, 4, false}));

TEST(ButtonIndexManager, RowZeroShowsNoJoiningSegmentAndLaterRowsDo) {
  RowFixture fixture(true);
  fixture.manager->setIndex(0, 1000);
  EXPECT_FALSE(fixture.joining->gameObject().activeSelf());
  fixture.manager->setIndex(1, 1000);
  EXPECT_TRUE(fixture.joining->gameObject().activeSelf());
}

TEST(ButtonIndexManager, AGapInThePathIsSkippedButKeepsItsNumber) {
  RowFixture fixture(false, true);
  fixture.manager->setIndex(2, 1000);
  // 3 * 2 + 1 = 7 for the first slot; the empty slot uses up 8, so the last one is still 9.
  EXPECT_EQ(fixture.buttons[0]->number(), 7);
  EXPECT_EQ(fixture.buttons[1]->number(), 0) << "the gap's button is not the row's any more";
  EXPECT_EQ(fixture.buttons[2]->number(), 9);
}

TEST(ButtonIndexManager, EntriesBeyondTheListHideTheirButtons) {
  RowFixture fixture(false);
  fixture.manager->setIndex(333, 1000);  // entries 1000, 1001, 1002
  // 3 * 333 = 999 entries come before this row, and the limit of 1000 is inclusive, so just its
  // first button is in the list.
  EXPECT_TRUE(fixture.buttons[0]->gameObject().activeSelf());
  EXPECT_FALSE(fixture.buttons[1]->gameObject().activeSelf());
  EXPECT_FALSE(fixture.buttons[2]->gameObject().activeSelf());
  // A segment goes with the button it leads to, or the path would run on past the last entry.
  EXPECT_FALSE(fixture.segments[1]->gameObject().activeSelf());
}
