// Spare practice through its screens on the real scenes, headless: the main menu's entry
// opens the leave picker, a row starts the practice of its leave, the panel over the lane
// names the leave and counts each ball, and its button goes back to the picker.
#include "platform/ui/text.h"
#include "profile/practice_record.h"
#include "ui/practice/practice_panel.h"
#include "ui/practice/practice_screens.h"
#include "ui/practice/ui_practice_select.h"
#include "ui_hud/hud_test_fixture.h"
#include "ui/hud/hud_parts.h"
#include "ui/menus/ui_main.h"
#include "services/agree_manager.h"

namespace {

// Pin n is bit n-1 of the mask: 8 for pin 4 plus 32 for pin 6 makes 40.
constexpr int TOAD_EYES = 40;    // pins 4 and 6
// 64 for pin 7 plus 512 for pin 10 makes 576.
constexpr int BED_POSTS = 576;   // pins 7 and 10
constexpr int FIRST_LEAVE_ROW = 2;  // after "Random" and "My most missed"

class PracticeScreensTest : public HudTest {
 protected:
  // Starts from an empty record: the file goes first and the reload follows, so that counts held
  // in memory from an earlier test are dropped too. The terms, today's attendance and the touch
  // tutorial are marked as done, to keep them from standing between the test and the menu's
  // buttons.
  void SetUp() override {
    HudTest::SetUp();
    PracticeScreens::registerAll();
    DataFolder::remove(PracticeRecord::FILE_NAME);
    PracticeRecord::reload();
    AgreeManager::setAgreed();
    PlayerInfo::Instance().setAttendanceDay(UIMain::todayAttendanceDay());
    PlayerInfo::Instance().setControlTouchTutorial(true);
  }

  // The frame after loading lets the main menu come up before its button is tapped; the second one
  // lets the picker open before a test reads it.
  void openPicker() {
    engine.scenes().loadSceneNow(ConstantData::SCENE_MAIN);
    engine.runFrame();
    tap("showPractice");
    engine.runFrame();
  }
  // Gives null while another kind of screen is on top, so it also serves as the condition to wait
  // for after a scene change.
  UIPracticeSelect* picker() { return dynamic_cast<UIPracticeSelect*>(manager().topScreen()); }
  // Gives null until the scene has a panel, which lets the tests poll it while the match scene
  // loads.
  PracticePanel* panel() {
    GameObject* found = engine.activeScene().find("Canvas/UIScreen/PracticePanel");
    return found != nullptr ? found->getComponent<PracticePanel>() : nullptr;
  }
  // A missing object or text gives "(none)" instead of a crash, so a failed comparison shows what
  // was absent.
  std::string text(const std::string& path) {
    GameObject* found = engine.activeScene().find("Canvas/UIScreen/PracticePanel/" + path);
    const Text* shown = found != nullptr ? found->getComponent<Text>() : nullptr;
    return shown != nullptr ? shown->text : "(none)";
  }
  // Finds the row by its whole name, since "leave/5" contains a slash that a path search would
  // split. When several objects match, the last one is used. A missing row or part reads as
  // "(none)".
  std::string rowText(int row, const char* part) {
    GameObject* found = nullptr;
    for (GameObject* candidate : UiBuilder::findAll(*engine.activeScene().find("Canvas"), "leave/" + std::to_string(row))) {
      found = candidate;
    }
    GameObject* piece = found != nullptr ? HudParts::named(*found, part) : nullptr;
    const Text* shown = piece != nullptr ? piece->getComponent<Text>() : nullptr;
    return shown != nullptr ? shown->text : "(none)";
  }
  /// Items are never usable in practice: the ball standing by on the base screen says
  /// the player may throw.
  bool runUntilPlayable() {
    // The null checks come first because the condition is polled from the start, before the scene
    // has a game or a ball.
    return runUntil([this] {
      return game() != nullptr && game()->parts().ball != nullptr &&
             game()->parts().ball->ballStatus() == BallStatus::STAND_BY && hud()->uiState() == INGAME_UI_STAGE::BASE;
    });
  }
  /// Plays one straight ball and waits until the practice has counted it.
  bool throwOneBall() {
    // Gives false when the lane does not become playable or when no count arrives within 20
    // seconds, so callers assert on the result.
    if (!runUntilPlayable()) return false;
    bool counted = false;
    // The listener is added before the ball starts, so the count cannot be missed. It holds a
    // reference to a local variable and therefore has to be removed before this method returns,
    // which also happens after a timeout.
    const auto listener = game()->practiceCounted.add([&counted](bool) { counted = true; });
    game()->startBall();
    const bool done = runUntil([&counted] { return counted; }, 20.0);
    game()->practiceCounted.remove(listener);
    return done;
  }
};

}  // namespace

TEST_F(PracticeScreensTest, TheMenuEntryOpensThePickerOfEveryLeaveWithRandomAndMostMissedFirst) {
  openPicker();
  // Fatal, because the lines below read through this pointer.
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(manager().screenNames().back(), ConstantData::UI_PRACTICE);
  const auto& entries = picker()->entries();
  // The two special rows, then the 25 leaves.
  ASSERT_EQ(entries.size(), 2u + 25u);
  EXPECT_EQ(entries[0].kind, PracticeLeaves::Kind::RANDOM);
  EXPECT_EQ(entries[1].kind, PracticeLeaves::Kind::MOST_MISSED);
  EXPECT_EQ(entries[1].leave, 0);  // nothing missed yet
  EXPECT_EQ(rowText(0, "name"), "Random");
  EXPECT_EQ(rowText(1, "counts"), "No misses yet");
  // Row 5 is the fourth leave: the leaves begin at row 2, and 5 - 2 = 3 counted from zero.
  EXPECT_EQ(rowText(5, "name"), "Toad Eyes");
  EXPECT_EQ(rowText(5, "pins"), "4-6");
  EXPECT_EQ(rowText(5, "counts"), "Not practised yet");
  // "My most missed" with nothing missed starts nothing; the back key returns to the menu.
  tap("leave/1");
  // A frame is run before checking, so that a scene change asked for by the tap would have had its
  // chance to happen.
  engine.runFrame();
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_MAIN);
  manager().OnBackKey();
  engine.runFrame();
  EXPECT_EQ(manager().screenNames().back(), ConstantData::UI_MAINMENU);
}

TEST_F(PracticeScreensTest, ALeavePickedIsSetUpCountedOnThePanelAndThePanelLeadsBackToThePicker) {
  openPicker();
  tap("leave/5");  // Toad Eyes
  // The result of the wait is not used: if the two seconds run out, the assertion below reports
  // the missing panel.
  runUntil([this] { return engine.scenes().activeSceneName() == ConstantData::SCENE_GAME && panel() != nullptr; }, 2.0);
  ASSERT_NE(panel(), nullptr);
  ASSERT_TRUE(runUntilPlayable());
  EXPECT_EQ(game()->practiceLeave(), TOAD_EYES);
  // The pins standing on the lane are exactly the leave's, before any ball is thrown.
  EXPECT_EQ(game()->pinBitmask, TOAD_EYES);
  EXPECT_EQ(text("panel/leaveName"), "Toad Eyes");
  EXPECT_EQ(text("panel/pins"), "4-6");
  EXPECT_EQ(text("panel/made/count"), "0");
  EXPECT_EQ(text("panel/missed/count"), "0");

  ASSERT_TRUE(throwOneBall());
  engine.runFrame();
  // Whether the ball makes the spare is left to the simulation. The test takes the outcome from
  // the record and checks that the panel agrees with it. With one attempt, exactly one of made and
  // missed is 1.
  const PracticeRecord::Tally tally = PracticeRecord::Instance().tally(TOAD_EYES);
  EXPECT_EQ(tally.attempts(), 1);
  EXPECT_EQ(text("panel/made/count"), std::to_string(tally.made));
  EXPECT_EQ(text("panel/missed/count"), std::to_string(tally.missed));
  EXPECT_EQ(text("result"), tally.made == 1 ? "Made!" : "Missed");
  // The next ball meets the same leave.
  ASSERT_TRUE(runUntilPlayable());
  EXPECT_EQ(game()->pinBitmask, TOAD_EYES);
  // Practice neither costs nor pays chips, whatever the ball did.
  EXPECT_EQ(PlayerInfo::Instance().gold(), 5000);

  tap("showPracticeSelect");
  runUntil([this] { return engine.scenes().activeSceneName() == ConstantData::SCENE_MAIN && picker() != nullptr; }, 2.0);
  ASSERT_NE(picker(), nullptr);
  // The picker is a new screen in a newly loaded scene, so this row shows that the count outlived
  // the match. One ball leaves just these two possible texts.
  EXPECT_EQ(rowText(5, "counts"), tally.missed == 1 ? "Made 0 · Missed 1" : "Made 1 · Missed 0");
}

TEST_F(PracticeScreensTest, MyMostMissedStartsTheLeaveMissedMostOften) {
  // One miss for 4-6 against two for 7-10, so the second must win although it was recorded later.
  // The misses are in place before the picker opens, because its row 1 is filled from them.
  PracticeRecord::Instance().record(TOAD_EYES, false);
  PracticeRecord::Instance().record(BED_POSTS, false);
  PracticeRecord::Instance().record(BED_POSTS, false);
  openPicker();
  EXPECT_EQ(rowText(1, "pins"), "7-10");
  EXPECT_EQ(rowText(1, "counts"), "Made 0 · Missed 2");
  tap("leave/1");
  runUntil([this] { return engine.scenes().activeSceneName() == ConstantData::SCENE_GAME && panel() != nullptr; }, 2.0);
  ASSERT_TRUE(runUntilPlayable());
  // The match gets the leave that row 1 stood for, not a marker for "most missed".
  EXPECT_EQ(game()->practiceLeave(), BED_POSTS);
  EXPECT_EQ(text("panel/leaveName"), "Bedposts");
}

TEST_F(PracticeScreensTest, BackAndPauseWorkAsInAMatch) {
  openPicker();
  // Any real leave would do here; the first one avoids the random row.
  tap("leave/" + std::to_string(FIRST_LEAVE_ROW));
  runUntil([this] { return panel() != nullptr; }, 2.0);
  ASSERT_TRUE(runUntilPlayable());
  manager().OnBackKey();  // the back key pauses
  engine.runFrame();
  EXPECT_EQ(topPopup(), ConstantData::POPUP_PAUSE);
  // The match is frozen by a time scale of 0, while the popups still answer to taps.
  EXPECT_EQ(Time::timeScale(), 0.0f);
  tap("gotoMain");
  engine.runFrame();
  // Going to the menu from the pause asks for confirmation first; the scene changes after that
  // second popup is answered.
  EXPECT_EQ(topPopup(), ConstantData::POPUP_CHOICE);
  tap("OnClick");
  runUntil([this] { return engine.scenes().activeSceneName() == ConstantData::SCENE_MAIN; }, 2.0);
  EXPECT_EQ(engine.scenes().activeSceneName(), ConstantData::SCENE_MAIN);
}
