// A stage button: the picture, number and lock it shows for stage n as the player's
// progress stands, the bonus stages slotted in before some stages, and starting a stage.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "ui/framework/button_manager.h"

namespace {

// Checks what a stage button shows and starts, given the progress in the PlayerInfo singleton and
// the stage number passed to setButton. The fixture builds a row with a segment and a button
// object, then registers scene builders that only note which scene was loaded. Tests write the
// progress first, call setButton, and then read the button, or click it and run a frame.
// PlayerInfo and GameManager outlive a test, so a new fixture resets the profile and the bonus
// flag before use.
struct StageButtonFixture {
  Engine engine;
  GameObject& row = UiBuilder::element(engine.activeScene(), nullptr, "row");
  RectTransform* segment = nullptr;
  ButtonManager* button = nullptr;
  std::string loaded;

  StageButtonFixture() {
    PlayerInfo::Instance().resetToFresh();
    GameManager::Instance().isBonusStage = false;
    segment = UiBuilder::element(engine.activeScene(), &row.transform(), "segment").getComponent<RectTransform>();
    GameObject& object = UiBuilder::element(engine.activeScene(), &row.transform(), "startGame");
    object.addComponent<Image>();
    object.addComponent<Button>();
    UiBuilder::element(engine.activeScene(), &object.transform(), "number").addComponent<Text>();
    button = &ButtonManager::attach(object, segment);
    for (const char* scene : {ConstantData::SCENE_GAME, ConstantData::SCENE_BONUS}) {
      // scene is captured by value because the loop variable is gone when the builder runs; this
      // is captured too, so the fixture must stay where it is while the engine can still load
      // scenes.
      engine.scenes().registerScene(scene, [this, scene](Scene&) { loaded = scene; });
    }
  }
  const std::string& sprite() const { return button->_buttonImage->spriteName; }
  bool numberShown() const { return button->_stageNumber->enabled(); }
  bool tappable() const { return button->button()->interactable; }
};

// clearLevel is the progress the case assumes and number the stage to show. name also becomes the
// test's name, so it has to be unique and hold only letters, digits and underscores.
struct StageCase {
  const char* name;
  int clearLevel;
  int clearBonusLevel;
  int number;
  const char* sprite;
  bool bonus;
  bool numberShown;
  bool tappable;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class StageButton : public ::testing::TestWithParam<StageCase> {};

}  // namespace

TEST_P(StageButton, ShowsTheStageAsTheProgressStands) {
  const StageCase& c = GetParam();
  StageButtonFixture fixture;
  PlayerInfo::Instance().setClearLevel(c.clearLevel);
  PlayerInfo::Instance().setClearBonusLevel(c.clearBonusLevel);
  fixture.button->setButton(c.number, ConstantData::MAX_STAGE);
  EXPECT_EQ(fixture.button->number(), c.number);
  // The text is written for bonus stages as well, where only its enabled flag hides it.
  EXPECT_EQ(fixture.button->_stageNumber->text, std::to_string(c.number));
  EXPECT_EQ(fixture.sprite(), c.sprite);
  // Stage 30 with no bonus cleared shows the steps: clear level 19 gives the plain lock, 20 the
  // locked bonus picture and 29 the open one. Once the bonus clear level is 30, it is a plain
  // stage again.
  EXPECT_EQ(fixture.button->isBonus(), c.bonus);
  EXPECT_EQ(fixture.numberShown(), c.numberShown);
  EXPECT_EQ(fixture.tappable(), c.tappable);
  EXPECT_TRUE(fixture.button->gameObject().activeSelf());
}

// Bonus maps ship for stages 6, 10, and every fifth stage from 20.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageButton,
    ::testing::Values(
        StageCase{"new_player_first_open", 0, 0, 1, "stage/open_0", false, true, true},
        StageCase{"new_player_second_locked", 0, 0, 2, "stage/lock", false, false, false},
        StageCase{"next_stage_open", 41, 0, 42, "stage/open_0", false, true, true},
        StageCase{"bonus_six_open", 5, 0, 6, "stage/bonus", true, false, true},
        StageCase{"six_before_its_time", 1, 0, 6, "stage/lock", false, false, false},
        StageCase{"bonus_ten_needs_six", 5, 0, 10, "stage/lock", false, false, false},
        StageCase{"bonus_ten_locked", 6, 0, 10, "stage/bonus_lock", true, false, false},
        StageCase{"thirty_not_yet_bonus", 19, 0, 30, "stage/lock", false, false, false},
        StageCase{"thirty_bonus_locked", 20, 0, 30, "stage/bonus_lock", true, false, false},
        StageCase{"thirty_bonus_still_locked", 28, 0, 30, "stage/bonus_lock", true, false, false},
        StageCase{"thirty_bonus_open", 29, 0, 30, "stage/bonus", true, false, true},
        StageCase{"bonus_cleared_is_plain_again", 40, 30, 30, "stage/open_0", false, true, true},
        StageCase{"no_bonus_map", 40, 0, 31, "stage/open_0", false, true, true},
        StageCase{"fifteen_never_bonus", 20, 0, 15, "stage/open_0", false, true, true}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

TEST(StageButtonGrade, AnOpenStageShowsItsClearGrade) {
  StageButtonFixture fixture;
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setClearLevel(12);
  for (int grade = 0; grade < ButtonManager::GRADE_COUNT; ++grade) {
    profile.setClearGrade(3, grade);
    fixture.button->setButton(3, 1000);
    EXPECT_EQ(fixture.sprite(), "stage/open_" + std::to_string(grade));
  }
}

TEST(StageButtonRange, OnlyStagesOfTheListShowAndTheFirstHasNoSegment) {
  StageButtonFixture fixture;
  struct Shown {
    int number;
    bool button;
    bool segment;
  };
  // One button goes through all the numbers, so hiding must be undone: 0 hides it and 1 shows it
  // again. The list runs from 1 to 1000 inclusive.
  for (const Shown& c : {Shown{0, false, false}, Shown{1, true, false}, Shown{2, true, true}, Shown{1000, true, true},
                         Shown{1001, false, false}, Shown{-4, false, false}}) {
    fixture.button->setButton(c.number, 1000);
    EXPECT_EQ(fixture.button->gameObject().activeSelf(), c.button) << c.number;
    EXPECT_EQ(fixture.segment->gameObject().activeSelf(), c.segment) << c.number;
    EXPECT_EQ(fixture.button->gameObject().name(), "startGame/" + std::to_string(c.number));
  }
}

TEST(StageButtonStart, ATapStartsTheStageOrItsBonusStage) {
  struct Start {
    int clearLevel;
    int number;
    bool bonus;
    const char* scene;
  };
  // Clear level 10 opens stage 11 as the next plain stage. Stage 25 has a bonus map that a fresh
  // profile has not cleared, so it starts the bonus scene even though 30 stages are cleared.
  for (const Start& c : {Start{10, 11, false, ConstantData::SCENE_GAME}, Start{30, 25, true, ConstantData::SCENE_BONUS}}) {
    StageButtonFixture fixture;
    PlayerInfo::Instance().setClearLevel(c.clearLevel);
    fixture.button->setButton(c.number, 1000);
    fixture.button->button()->click();
    fixture.engine.runFrame();
    EXPECT_EQ(PlayerInfo::Instance().level, c.number);
    EXPECT_EQ(GameManager::Instance().isBonusStage, c.bonus);
    EXPECT_EQ(fixture.loaded, c.scene);
  }
}

TEST(StageButtonStart, ALockedStageDoesNotStart) {
  StageButtonFixture fixture;
  fixture.button->setButton(5, 1000);
  fixture.button->button()->click();
  fixture.engine.runFrame();
  // A fresh profile has cleared nothing, so stage 5 is locked, and level keeps its starting value
  // of 1.
  EXPECT_EQ(PlayerInfo::Instance().level, 1);
  EXPECT_TRUE(fixture.loaded.empty());
}
