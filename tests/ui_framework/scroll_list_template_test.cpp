// A list laid out by a UI template, as the stage select's is: the binding finds its rows,
// buttons and segments by name, and a tall window grows the rows from the template's row.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/ui_template.h"
#include "scroll_list_fixture.h"
#include "ui/framework/scroll_list_binding.h"
#include "ui/framework/ui_script_runner.h"

namespace {

/// One row of three buttons on a zigzag, the segments between them and the one joining
/// it to the row above, `y` units below the content's top.
std::string rowXml(int y) {
  std::string row = R"(<Element name="row" anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" pos="0,)" + std::to_string(y) +
                    R"(" size="0,200">
        <Element name="guideLine" anchor="0.5,0.5" pos="-200,100" size="24,24"><Image raycast="false"/></Element>
        <Element name="segment" anchor="0.5,0.5" pos="-100,0" size="24,24"><Image raycast="false"/></Element>
        <Element name="segment" anchor="0.5,0.5" pos="100,0" size="24,24"><Image raycast="false"/></Element>)";
  for (const char* at : {"-200,-20", "0,20", "200,-20"}) {
    row += std::string(R"(<Element name="startGame" anchor="0.5,0.5" pos=")") + at +
           R"(" size="120,120"><Image/><Button/><Element name="number" stretch="true"><Text size="40"/></Element></Element>)";
  }
  return row + "</Element>";
}

/// Two rows; the list needs six to cover a 1000-unit viewport.
std::string templateXml() {
  return R"(<UI class="StageList">
  <Element name="viewport" anchorMin="0,0" anchorMax="1,1" offsetMin="0,100" offsetMax="0,-180">
    <Mask/>
    <Element name="content" anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" size="0,400">
      <Image color="#00000000"/>)" +
         rowXml(0) + rowXml(-200) + "</Element></Element></UI>";
}

struct TemplateList : ScrollListFixture {
  UiTemplate layout;
  TemplateList() : ScrollListFixture(BareCanvas{}) {
    std::string error;
    std::optional<UiTemplate> read = UiTemplateReader::read(templateXml(), error);
    EXPECT_TRUE(read.has_value()) << error;
    layout = std::move(*read);
    GameObject& screen = UiBuilder::build(layout.root, engine.activeScene(), &canvasObject->transform());
    screen.getComponent<RectTransform>()->fillParent();
    viewport = UiBuilder::find(screen, "viewport");
    list = &ScrollListBinding::bind(*UiBuilder::find(screen, "content"), *viewport->getComponent<RectTransform>(), {}, true,
                                    ScrollListBinding::findNode(layout.root, "row"));
  }
};

}  // namespace

TEST(ScrollListTemplate, TheBindingFindsThePartsByName) {
  TemplateList ui;
  ScrollController& list = *ui.list;
  ASSERT_EQ(list._indexManager.size(), 2u);
  const ButtonIndexManager& row = *list._indexManager[0];
  ASSERT_EQ(row.getButtonCount(), 3);
  EXPECT_EQ(row._buttons[0]->_guideLine, nullptr) << "one segment fewer than buttons: the first has none";
  ASSERT_NE(row._buttons[1]->_guideLine, nullptr);
  EXPECT_FLOAT_EQ(row._buttons[1]->_guideLine->anchoredPosition.x, -100.0f);
  EXPECT_FLOAT_EQ(row._guideLinePositions[2].x, 100.0f);
  ASSERT_NE(row._guideLine, nullptr);
  EXPECT_EQ(row._buttons[2]->_stageNumber->gameObject().name(), "number");
  EXPECT_FLOAT_EQ(list._height, 200.0f);
}

TEST(ScrollListTemplate, ATallViewportGrowsRowsFromTheTemplateAndTheyScrollLikeTheOthers) {
  TemplateList ui;
  ScrollController& list = *ui.list;
  PlayerInfo::Instance().setClearLevel(1000);
  list.setScroll(1000, 3);  // 334 rows
  ui.frames(1);
  ASSERT_EQ(list._indexManager.size(), 6u);  // 1000 + 200 units to cover
  EXPECT_EQ(list._maxIndex, 334 - 6);
  EXPECT_FLOAT_EQ(ui.H(), 1200.0f);
  // Row objects 2..5 were built from the template and stand under the first two.
  for (std::size_t i = 1; i < 6; ++i) {
    const UiRect above = list._indexManager[i - 1]->gameObject().getComponent<RectTransform>()->worldRect();
    const UiRect below = list._indexManager[i]->gameObject().getComponent<RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(above.y - below.y, 200.0f);
  }
  list.scrollToIndex(40);
  ui.frames(1);
  // Odd rows mirror, the built rows too: row object 1 stands for row 41.
  const ButtonIndexManager& odd = *list._indexManager[1];
  EXPECT_TRUE(odd.isMirrored());
  EXPECT_FLOAT_EQ(odd._buttons[0]->gameObject().getComponent<RectTransform>()->anchoredPosition.x, 200.0f);
  EXPECT_FLOAT_EQ(list._indexManager[3]->_buttons[0]->gameObject().getComponent<RectTransform>()->anchoredPosition.x, 200.0f);
  EXPECT_FLOAT_EQ(list._indexManager[3]->_guideLine->anchoredPosition.x, 200.0f);

  // Stage 131 (row 43, the fourth row object, built from the template) is tapped by name.
  Vector2 pixels;
  ASSERT_TRUE(UiScriptRunner::findTapPoint("startGame/131", pixels));
  EXPECT_EQ(ui.canvas->hitTest(ui.canvas->screenToCanvas(pixels))->name(), "startGame/131");
  ui.drag(ui.middle(), -50.0f, 4, 10);  // a row back
  EXPECT_EQ(list._index, 39);
  ASSERT_TRUE(UiScriptRunner::findTapPoint("startGame/131", pixels));
  EXPECT_EQ(ui.canvas->hitTest(ui.canvas->screenToCanvas(pixels))->name(), "startGame/131");
}
