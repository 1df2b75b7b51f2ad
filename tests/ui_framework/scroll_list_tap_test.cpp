// Stage buttons of a scrolled list are found and tapped by name ("startGame/N"), as a UI
// script does; a tap starts that stage, a drag that begins on a button only scrolls.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "scroll_list_fixture.h"
#include "ui/framework/ui_script_runner.h"

namespace {

struct TapFixture : ScrollListFixture {
  std::string loaded;
  TapFixture() {
    for (const char* scene : {ConstantData::SCENE_GAME, ConstantData::SCENE_BONUS}) {
      engine.scenes().registerScene(scene, [this, scene](Scene&) { loaded = scene; });
    }
    PlayerInfo::Instance().setClearLevel(600);  // stages up to 601 are open
    list->setScroll(1000, 5);
    frames(1);
  }
};

}  // namespace

TEST(ScrollListTap, AButtonScrolledIntoViewIsHitAndTappedByItsName) {
  TapFixture ui;
  // Scrolled to show stage 601's row near the top; scroll back a few rows by finger.
  ASSERT_EQ(ui.list->_index, 119);
  ui.drag(ui.middle(), -110.0f, 6, 10);  // 660 units: three rows back
  ASSERT_EQ(ui.list->_index, 116);

  Vector2 pixels;
  ASSERT_TRUE(UiScriptRunner::findTapPoint("startGame/588", pixels));
  GameObject* hit = ui.canvas->hitTest(ui.canvas->screenToCanvas(pixels));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "startGame/588");

  ASSERT_TRUE(UiScriptRunner::findTapPoint("startGame/588", pixels));
  ui.tapScreen(pixels);
  ui.frames(1);
  EXPECT_EQ(PlayerInfo::Instance().level, 588);
  EXPECT_FALSE(GameManager::Instance().isBonusStage);
  EXPECT_EQ(ui.loaded, ConstantData::SCENE_GAME);
}

TEST(ScrollListTap, NamesFollowTheRowsAsTheyAreRenumbered) {
  TapFixture ui;
  Vector2 pixels;
  EXPECT_TRUE(UiScriptRunner::findTapPoint("startGame/596", pixels));  // row 119, first row shown
  EXPECT_FALSE(UiScriptRunner::findTapPoint("startGame/500", pixels)) << "no row stands for it now";
  ui.list->scrollToIndex(99);
  ui.frames(1);
  EXPECT_TRUE(UiScriptRunner::findTapPoint("startGame/500", pixels));
  EXPECT_TRUE(UiScriptRunner::findTapPoint("row/99", pixels));
  EXPECT_FALSE(UiScriptRunner::findTapPoint("startGame/596", pixels));
}

TEST(ScrollListTap, AButtonOutsideTheViewportIsClippedFromThePointer) {
  TapFixture ui;
  // The fifth row object straddles the viewport's bottom edge; its first button sits
  // low on the zigzag, below the edge but still on the screen.
  ButtonManager& hidden = *ui.list->_indexManager[4]->_buttons.front();
  const UiRect rect = hidden.gameObject().getComponent<RectTransform>()->worldRect();
  ASSERT_LT(rect.center().y, ui.list->_viewPort->worldRect().y);
  ASSERT_GT(rect.center().y, 0.0f);
  GameObject* hit = ui.canvas->hitTest(rect.center());
  EXPECT_NE(hit, &hidden.gameObject());
}

TEST(ScrollListTap, ADragThatStartsOnAButtonScrollsWithoutStartingTheStage) {
  TapFixture ui;
  Vector2 pixels;
  ASSERT_TRUE(UiScriptRunner::findTapPoint("startGame/598", pixels));
  const float before = ui.scrolled();
  ui.drag(ui.canvas->screenToCanvas(pixels), -40.0f, 3, 10);
  ui.frames(2);
  EXPECT_NEAR(ui.scrolled(), before - 120.0f, 0.01f);
  EXPECT_EQ(PlayerInfo::Instance().level, 1) << "no stage was started";
  EXPECT_TRUE(ui.loaded.empty());
}

TEST(ScrollListTap, LockedStagesCannotBeTapped) {
  TapFixture ui;
  ui.list->scrollToIndex(120);  // stages 601 to 630
  ui.frames(1);
  Vector2 pixels;
  EXPECT_TRUE(UiScriptRunner::findTapPoint("startGame/601", pixels));
  EXPECT_FALSE(UiScriptRunner::findTapPoint("startGame/602", pixels)) << "locked: not enabled";
}
