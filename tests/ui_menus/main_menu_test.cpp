// The main menu's buttons and its showing rules, the side menu, the quit popup and the
// choice popup's answers to a saved match.
#include "match/temp_data.h"
#include "menu_test_fixture.h"
#include "profile/constant_data.h"
#include "ui/menus/choice_popup.h"
#include "ui/menus/slide_popup.h"
#include "localization/xml_localization.h"
#include "platform/ui/text.h"

namespace {

using Mode = GameManager::GameModeType;


// Drives the main menu by tapping its controls by name, then reads the top popup, the pending
// scene and the shared state. The mode, the profile and the saved matches live in GameManager,
// PlayerInfo and data folder files, so a test prepares them before the tap that depends on them. A
// scene chosen by a tap is at first only pending and becomes active when a frame runs. Leaving for
// LogoUI and coming back counts as a new showing of the menu.
TEST_F(MenuTest, TheStageButtonAsksFirstWhenAStageIsSaved) {
  openMenu();
  TempData saved;
  saved.level = 12;
  ASSERT_TRUE(saved.write(ConstantData::TEMP_STAGE_FILE));
  tap("setStage");
  EXPECT_EQ(topPopup(), "ChoicePopup");
  // The mode is set by the tap already, but no scene is requested until the question is answered.
  EXPECT_EQ(engine.scenes().pendingScene(), "");
  EXPECT_EQ(GameManager::Instance().gameMode, Mode::STAGE);
  // Yes resumes the saved stage.
  tap("OnClick");
  // The level comes out of the saved file and into the profile, which shows that the file was
  // really read.
  EXPECT_EQ(PlayerInfo::Instance().level, 12);
  EXPECT_EQ(engine.scenes().pendingScene(), "GameScene");
}

TEST_F(MenuTest, DecliningASavedStageDeletesItAndOpensTheStageSelect) {
  openMenu();
  PlayerInfo::Instance().setClearLevel(4);
  // A default TempData is enough here: the file's presence raises the question, and declining does
  // not need its contents.
  ASSERT_TRUE(TempData().write(ConstantData::TEMP_STAGE_FILE));
  tap("setStage");
  tap("close");
  EXPECT_FALSE(DataFolder::exists(ConstantData::TEMP_STAGE_FILE));
  EXPECT_EQ(engine.scenes().pendingScene(), "StageScene");
}

TEST_F(MenuTest, ADamagedSavedStageIsRefusedAndKept) {
  openMenu();
  // The file exists, so the question is still asked; the bytes are no valid saved match, so
  // answering yes is refused.
  ASSERT_TRUE(DataFolder::write(ConstantData::TEMP_STAGE_FILE, std::string(300, '\x07')));
  tap("setStage");
  tap("OnClick");
  // The refusal leaves one log line, which names the file, and the file itself stays on disk.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], std::string(TempData::INVALID_MESSAGE) + ": " + DataFolder::fullPath(ConstantData::TEMP_STAGE_FILE));
  EXPECT_TRUE(DataFolder::exists(ConstantData::TEMP_STAGE_FILE));
}

TEST_F(MenuTest, OfflineTakesThePlayersBallForPlayerTwoFirst) {
  openMenu();
  PlayerInfo::Instance().setEquipBall(3);
  // Differs from the player's ball 3, so the check below can pass only if the ball was copied.
  GameManager::Instance().setEnemyBallType(7);
  // With a match saved the tap stops at the question, which shows that the ball is copied before
  // any answer.
  ASSERT_TRUE(TempData().write(ConstantData::TEMP_OFFLINE_FILE));
  tap("setOffline");
  EXPECT_EQ(GameManager::Instance().enemyBallType(), 3);
  EXPECT_EQ(GameManager::Instance().gameMode, Mode::OFFLINE);
  EXPECT_EQ(topPopup(), "ChoicePopup");
}

TEST_F(MenuTest, EachModeStartsItsMatchScene) {
  struct Case {
    const char* button;
    Mode mode;
    const char* scene;
  };
  // No match is saved here, so the stage and offline buttons go straight on without the choice
  // popup.
  for (const Case& c : {Case{"setStage", Mode::STAGE, "StageScene"}, Case{"setOffline", Mode::OFFLINE, "GameScene"},
                        Case{"setMulti", Mode::MULTI, "GameScene"}, Case{"set100Pin", Mode::PIN_100, "BonusScene"}}) {
    // Opened again for each case, because the case before ended in another scene.
    openMenu();
    tap(c.button);
    // A versus match starts from its stake.
    if (c.mode == Mode::MULTI) {
      EXPECT_EQ(topPopup(), "BettingPopup");
      tap("setBettingPrice/0");
    }
    EXPECT_EQ(GameManager::Instance().gameMode, c.mode) << c.button;
    EXPECT_EQ(engine.scenes().pendingScene(), c.scene) << c.button;
    // Runs the frame that turns the pending scene into the active one.
    engine.runFrame();
    EXPECT_EQ(engine.scenes().activeSceneName(), c.scene) << c.button;
  }
}

TEST_F(MenuTest, TheFacebookAndYoutubeButtonsTakeTurns) {
  openMenu();
  // Which button comes first is read and not assumed; the test is about the swap on the next
  // showing.
  const bool facebookFirst = element("showFacebook")->activeSelf();
  EXPECT_NE(element("showYoutube")->activeSelf(), facebookFirst);
  manager().showScreen("LogoUI");
  manager().showScreen("MainMenuUI");
  EXPECT_NE(element("showFacebook")->activeSelf(), facebookFirst);
  EXPECT_EQ(element("showYoutube")->activeSelf(), facebookFirst);
  EXPECT_FALSE(element("showReview")->activeSelf());
}

TEST_F(MenuTest, TheDailyRewardIsOfferedOnTheFirstShowingOfADay) {
  // An old day, so today counts as a new one.
  PlayerInfo::Instance().setAttendanceDay(1);
  AgreeManager::setAgreed();
  engine.scenes().loadSceneNow("MainScene");
  EXPECT_EQ(topPopup(), "AttendancePopup");
  // The day is stored on showing, before the popup is closed, so the second showing below finds
  // today and offers nothing.
  EXPECT_EQ(PlayerInfo::Instance().attendanceDay(), UIMain::todayAttendanceDay());
  tap("close");
  manager().showScreen("LogoUI");
  manager().showScreen("MainMenuUI");
  EXPECT_EQ(topPopup(), "none");
}

TEST_F(MenuTest, TheBackKeyAsksBeforeQuittingAndQuitSavesTheProfile) {
  openMenu();
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), "QuitPopup");
  // A second press closes the question again, so a third is needed before quitting can be tapped.
  manager().OnBackKey();
  EXPECT_EQ(topPopup(), "none");
  manager().OnBackKey();
  PlayerInfo::Instance().setGold(4321);
  tap("quitApplication");
  EXPECT_TRUE(Application::quitRequested());
  // Wipes the profile in memory, so the 4321 read after load can only come from what quitting
  // saved.
  PlayerInfo::Instance().resetToFresh();
  PlayerInfo::Instance().load();
  EXPECT_EQ(PlayerInfo::Instance().gold(), 4321);
}

TEST_F(MenuTest, TheSideMenuIgnoresClosingWhileItSlidesIn) {
  openMenu();
  tap("showSlide");
  ASSERT_EQ(topPopup(), "SlidePopup");
  // Halfway through the slide, when a back key is to be ignored.
  engine.runFor(SlidePopup::SLIDE_SECONDS * 0.5);
  manager().OnBackKey();
  // Long enough for the slide to finish, so a close that was merely postponed would show up here.
  engine.runFor(SlidePopup::SLIDE_SECONDS * 2);
  EXPECT_EQ(topPopup(), "SlidePopup");
  manager().OnBackKey();
  // Closing takes time as well; the popup is gone only after the frames have run.
  engine.runFor(SlidePopup::SLIDE_SECONDS * 2);
  EXPECT_EQ(topPopup(), "none");
}

TEST_F(MenuTest, AchievementsSignedOutAskForASignInThatOpensThemAfterwards) {
  openMenu();
  RecordingGamesService games;
  games.succeed = false;  // the player turns the sign-in down: nothing else may happen
  GPGSManager::installClient(&games);
  // Drops the calls made while the menu opened, so the analytics count below covers the tap alone.
  host.sent.clear();
  tap("showAchievements");
  // Removed before the checks because games is a local: a failing ASSERT leaves the test at once,
  // and the manager must not keep a pointer to it.
  GPGSManager::installClient(nullptr);
  // The wish for the achievements is remembered with the sign-in, which is how they can open once
  // it succeeds.
  EXPECT_EQ(GPGSManager::Instance().signInWith(), static_cast<int>(MESSAGE::SHOW_ACHIEVEMENTS));
  EXPECT_EQ(games.authentications, std::vector<bool>({false}));  // interactive
  EXPECT_TRUE(games.screens.empty());
  const auto analytics = host.of(static_cast<int>(MESSAGE::ANALYTICS_BTN_EVENT));
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0].args, std::vector<std::string>({"MAINMENU", "SELECT", "MAIN_ACHIEVEMENTS"}));
}

TEST_F(MenuTest, AChoicePopupAskedAgainChangesItsQuestion) {
  openMenu();
  manager().showPopup(ConstantData::POPUP_CHOICE, ConstantData::CHOICE_CONTINUE_STAGE, false);
  // Held across the later calls: asking again reuses this popup instead of stacking another, as
  // the count of 1 at the end confirms.
  auto* choice = dynamic_cast<ChoicePopup*>(manager().topPopup());
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->_descriptionText->localizationId, "28");
  manager().showPopup(ConstantData::POPUP_CHOICE, ConstantData::CHOICE_RETRY, false);
  EXPECT_EQ(choice->_popupType, ChoicePopup::CHOICE_POPUP_TYPE::RETRY);
  EXPECT_EQ(choice->_descriptionText->localizationId, "37");
  manager().showPopup(ConstantData::POPUP_CHOICE, 0, false);  // 0 keeps type and text
  EXPECT_EQ(choice->_popupType, ChoicePopup::CHOICE_POPUP_TYPE::RETRY);
  EXPECT_EQ(manager().popupNames().size(), 1u);
}

}  // namespace

namespace {

TEST_F(MenuTest, TroubleMetAwayFromTheMenuIsToldOnceInThePlayersLanguage) {
  // Both notices are added before the menu opens, since its showing is what tells them.
  GameManager::Instance().playerNotices.add(PlayerNotices::Kind::PROFILE_KEPT_ASIDE, "/player.dat.damaged-20261223T120000Z");
  GameManager::Instance().playerNotices.add(PlayerNotices::Kind::SNAPSHOT_NOT_SAVED);
  XmlLocalization::setGameLanguage(XmlLocalization::Language::de);
  openMenu();
  ASSERT_EQ(topPopup(), "NoticePopup");
  const std::string shown = UiBuilder::findComponent<Text>(manager().topPopup()->gameObject(), "message")->text;
  EXPECT_NE(shown.find("player.dat.damaged-20261223T120000Z"), std::string::npos) << shown;
  // The file is named without its leading slash.
  EXPECT_EQ(shown.find("/player.dat"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Profil"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\n\n"), std::string::npos) << shown;  // both notices
  // The language is set through a static call and not per test object, so it is put back to
  // English here.
  XmlLocalization::setGameLanguage(XmlLocalization::Language::en);
  tap("close");
  EXPECT_EQ(topPopup(), "none");
  manager().showScreen("LogoUI");
  manager().showScreen("MainMenuUI");
  EXPECT_EQ(topPopup(), "none");  // told once
}

}  // namespace
