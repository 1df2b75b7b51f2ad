// The settings (sound, steering, all sixteen languages at once and kept for the next run,
// signing in and out, the privacy button), the profile's record, the daily reward, the
// alert kinds, the special offer and the games service's lists on a desktop.
#include "localization/text_format.h"
#include "localization/xml_localization.h"
#include "menu_test_fixture.h"
#include "platform/core/time.h"
#include "platform/render/render_settings.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_text_settings.h"
#include "profile/constant_data.h"
#include "platform/host/desktop_games_service.h"
#include "services/ad_service.h"
#include "services/adapter.h"
#include "services/gpgs_manager.h"
#include "ui/framework/ui_text_binding.h"
#include "services/inapp_manager.h"
#include "services/language_choice.h"
#include "ui/menus/reward_ad.h"
#include "ui/menus/setting_popup.h"
#include "ui/menus/offer_popup.h"
#include "ui/menus/ui_profile.h"

namespace {

/// A video always ready; counts the videos asked for.
class ReadyAds : public AdService {
 public:
  void BannerView(bool) override {}
  void MediumView(bool) override {}
  void ShowInterstitial() override {}
  void ShowRewardAd() override { ++videos; }
  bool IsRewardReady() const override { return ready; }
  bool ready = true;
  int videos = 0;
};

// Puts every test on the main menu with no saved language and a reset store. Language, time scale
// and the language file outlive a test, so TearDown puts them back before the base teardown.
class SettingsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The base fixture does not remove this file, so a language saved by an earlier test could
    // otherwise carry over.
    DataFolder::remove(LanguageChoice::FILE_NAME);
    InappManager::Instance().reset();
    openMenu();
  }
  void TearDown() override {
    // followLanguage takes no argument, so the language has to be set before the texts are told to
    // follow it.
    GameManager::Instance().setMyLanguage("en");
    UiTextBinding::followLanguage();
    DataFolder::remove(LanguageChoice::FILE_NAME);
    // The match alert stops time by setting the scale to 0; the next test needs it running.
    Time::setTimeScale(1.0f);
    MenuTest::TearDown();
  }
  std::string text(const std::string& name) {
    Text* found = element(name) != nullptr ? element(name)->getComponent<Text>() : nullptr;
    return found != nullptr ? found->shownText() : "<none>";
  }
  /// The text of `below` inside the element named exactly `name` ("entry/3" is one name).
  std::string textIn(const std::string& name, const std::string& below) {
    // Several elements can carry the same name, so hidden ones are skipped, and the search goes on
    // if a shown one has no Text under `below`.
    for (GameObject* found : UiBuilder::findAll(*engine.activeScene().find("Canvas"), name)) {
      if (!found->activeInHierarchy()) continue;
      if (Text* t = UiBuilder::findComponent<Text>(*found, below)) return t->shownText();
    }
    return "<none>";
  }
  // Clicks every shown button of that language. Nothing fails here if there is none; the
  // expectations after the call have to notice it.
  void tapLanguage(const std::string& code) {
    for (GameObject* found : UiBuilder::findAll(*engine.activeScene().find("Canvas"), "language/" + code)) {
      if (found->activeInHierarchy()) found->getComponent<Button>()->click();
    }
  }
};

TEST_F(SettingsTest, EveryLanguageSwitchesEveryShownTextAtOnceAndIsKept) {
  tap("showSetting");
  ASSERT_EQ(topPopup(), "SettingPopup");
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    const std::string code = XmlLocalization::languageName(static_cast<XmlLocalization::Language>(i));
    tapLanguage(code);
    EXPECT_EQ(UiTextSettings::language(), code);
    // The choice is on file right after the tap, with no closing of the popup needed.
    EXPECT_EQ(LanguageChoice::saved(), code);
    // The settings' own title and the main menu's stage button below it, both at once.
    EXPECT_EQ(text("panel/title"), XmlLocalization::Instance()->valueOf(206, code)) << code;
    EXPECT_EQ(text("setStage/label"), XmlLocalization::Instance()->valueOf(201, code)) << code;
  }
}

TEST_F(SettingsTest, ASavedLanguageThatIsNoLanguageIsIgnored) {
  // An empty file, an unknown code, a path-like value and two codes on separate lines all read as
  // no saved language.
  for (const char* bad : {"", "xx", "../en", "en\nth"}) {
    ASSERT_TRUE(DataFolder::write(LanguageChoice::FILE_NAME, bad));
    EXPECT_EQ(LanguageChoice::saved(), "") << bad;
  }
  // One line break at the end is tolerated: "th\n" reads as "th", while "en\nth" above is refused.
  ASSERT_TRUE(DataFolder::write(LanguageChoice::FILE_NAME, "th\n"));
  EXPECT_EQ(LanguageChoice::saved(), "th");
}

TEST_F(SettingsTest, TheNextRunStartsInTheChosenLanguage) {
  tap("showSetting");
  tapLanguage("hi");
  // The language in memory goes back to English while the file still says "hi", so only reading
  // the file in the logo scene can bring Hindi back.
  GameManager::Instance().setMyLanguage("en");
  UiTextBinding::followLanguage();
  engine.scenes().loadSceneNow(GameScenes::SCENE_LOGO);
  engine.runFrame();
  engine.runFrame();
  EXPECT_EQ(UiTextSettings::language(), "hi");
}

TEST_F(SettingsTest, SoundOffTakesEffectBeforeTheButtonSoundAndTheSteeringFollows) {
  tap("showSetting");
  PlayerInfo& profile = PlayerInfo::Instance();
  tap("setSound");
  EXPECT_FALSE(profile.isSound());
  EXPECT_EQ(element("setSound/icon")->getComponent<Image>()->spriteName, "icon/sound_off");
  tap("setSound");
  EXPECT_TRUE(profile.isSound());
  // Touch is tapped before tilt, so the second expectation sees the value go from 1 back to 0 and
  // cannot pass on a value that never moved.
  tap("setControlTouch");
  EXPECT_EQ(profile.controlType(), 1);
  tap("setControlTilt");
  EXPECT_EQ(profile.controlType(), 0);
}

TEST_F(SettingsTest, TheAntiAliasingSwitchFlipsTheSmoothingAndTellsTheWindowOnce) {
  std::vector<bool> told;
  RenderSettings::changed = [&told](bool on) { told.push_back(on); };
  ASSERT_TRUE(RenderSettings::antiAliasing());
  tap("showSetting");
  // activeSelf reads the edge's own flag, which is what the switch sets, whatever its parents
  // show.
  EXPECT_TRUE(element("setAntiAliasing/icon/edge")->activeSelf());
  tap("setAntiAliasing");
  EXPECT_FALSE(RenderSettings::antiAliasing());
  EXPECT_FALSE(element("setAntiAliasing/icon/edge")->activeSelf());
  // Shown again, the switch reads the setting it left.
  tap("close");
  tap("showSetting");
  EXPECT_FALSE(element("setAntiAliasing/icon/edge")->activeSelf());
  tap("setAntiAliasing");
  EXPECT_TRUE(RenderSettings::antiAliasing());
  // The whole list is compared: two taps give exactly off and on, and reopening the popup in
  // between must report nothing.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  // Cleared while `told` is still in scope, because the static hook holds a reference to it.
  RenderSettings::changed = nullptr;
}

TEST_F(SettingsTest, ThePrivacyButtonIsHiddenOutsideTheEuropeanUnion) {
  tap("showSetting");
  // The button is built and then hidden, not left out, so the element can be looked up here.
  EXPECT_FALSE(element("showGdprPopup")->activeInHierarchy());
}

TEST_F(SettingsTest, TheSignInButtonTogglesTheDesktopServiceAndFollowsItsState) {
  // The desktop client is shared by all tests, so it is reset at both ends to keep a sign-in from
  // leaking in or out.
  GPGSManager::resetDesktopClient();
  tap("showSetting");
  EXPECT_EQ(text("setSignIn/label"), "Sign In");
  tap("setSignIn");
  EXPECT_TRUE(GameManager::Instance().isSignin());
  EXPECT_TRUE(GPGSManager::desktopClient().isAuthenticated());
  // The sign-in state changes with the tap, but the label is only expected to follow after a
  // frame.
  engine.runFrame();
  EXPECT_EQ(text("setSignIn/label"), "Sign Out");
  tap("setSignIn");
  EXPECT_FALSE(GameManager::Instance().isSignin());
  EXPECT_FALSE(GPGSManager::desktopClient().isAuthenticated());
  engine.runFrame();
  EXPECT_EQ(text("setSignIn/label"), "Sign In");
  GPGSManager::resetDesktopClient();
}

TEST_F(SettingsTest, TheProfileReadsTheRecordWithTheWinRateRoundedDown) {
  PlayerInfo& profile = PlayerInfo::Instance();
  // 3 wins, 1 draw and 2 losses make 6 games, and 3 of 6 is the 50% expected below.
  profile.setWin(3);
  profile.setDraw(1);
  profile.setLose(2);
  profile.setClearLevel(12);
  // Grade 4 counts as three stars, which is why the total reads 3 and not 4.
  profile.setClearGrade(3, 4);
  tap("showProfile");
  ASSERT_EQ(manager().topScreen()->gameObject().name(), "ProfileUI");
  EXPECT_EQ(text("record"), "Total 6 / Win 3 (50%)");
  EXPECT_EQ(text("lastStage/value"), "Stage 12");
  EXPECT_EQ(text("totalStar/value"), "3 / 3,000");
  struct Case {
    int win, draw, lose, rate;
  };
  // No games at all give 0 instead of a division by zero. 1 of 3 is 33.3 and gives 33; 2 of 3 is
  // 66.7 and still gives 66.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 0, 2, 33}, Case{2, 0, 1, 66}, Case{5, 0, 0, 100}}) {
    EXPECT_EQ(UIProfile::winRate(c.win, c.draw, c.lose), c.rate);
  }
  tap("gotoMain");
  EXPECT_EQ(manager().topScreen()->gameObject().name(), "MainMenuUI");
}

TEST_F(SettingsTest, TheProfileFollowsALanguageSwitchedOverIt) {
  tap("showProfile");
  // The settings open on top of the profile, which stays in place beneath them and has to update
  // its text there.
  tap("showSetting");
  tapLanguage("ja");
  engine.runFrame();
  // A fresh profile has cleared no stage, so "0" fills the placeholder of the Japanese text.
  EXPECT_EQ(text("lastStage/value"), TextFormat::format(XmlLocalization::Instance()->valueOf(614, "ja"), {"0"}));
}

TEST_F(SettingsTest, TheDailyRewardPaysOneDiamondOncePerDay) {
  PlayerInfo& profile = PlayerInfo::Instance();
  // SetUp marked today's reward as taken; the reset makes it due again and puts the diamonds back
  // to 0.
  profile.resetToFresh();
  engine.scenes().loadSceneNow(ConstantData::SCENE_MAIN);
  engine.runFrame();
  EXPECT_EQ(topPopup(), "AttendancePopup");
  EXPECT_EQ(profile.diamond(), 1);
  EXPECT_EQ(profile.attendanceDay(), UIMain::todayAttendanceDay());
  tap("close");
  // The second visit falls on the day just stored, so neither popup nor diamond comes again.
  engine.scenes().loadSceneNow(ConstantData::SCENE_MAIN);
  engine.runFrame();
  EXPECT_EQ(topPopup(), "none");
  EXPECT_EQ(profile.diamond(), 1);
}

TEST_F(SettingsTest, TheAlertKindsAnswerDifferently) {
  // The second argument picks the kind: 1 is the sign-in notice, which only closes, while 0 below
  // is the alert that abandons a match.
  manager().showPopup(ConstantData::POPUP_ALERT, 1, false);
  EXPECT_EQ(text("text"), "Sign in to Google Play Games to use this.");
  tap("cancel");
  EXPECT_EQ(topPopup(), "none");
  const int losses = PlayerInfo::Instance().lose();
  manager().showPopup(ConstantData::POPUP_ALERT, 0, false);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  tap("cancel");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // Leaving counts as a loss. The main scene is still pending on the next line because no frame
  // has run since the tap.
  EXPECT_EQ(PlayerInfo::Instance().lose(), losses + 1);
  EXPECT_EQ(engine.scenes().pendingScene(), ConstantData::SCENE_MAIN);
}

TEST_F(SettingsTest, TheSpecialOfferFollowsTheClearedStages) {
  InappManager::Instance().setTestStore(true);
  manager().showPopup(ConstantData::POPUP_SPECIAL, 0, false);
  EXPECT_TRUE(element("package1")->activeInHierarchy());
  EXPECT_FALSE(element("package3")->activeInHierarchy());
  // The package is picked when the popup is shown, so it is closed and shown again after the level
  // changes.
  manager().closePopup();
  // Set to exactly the threshold, so the limit itself must already bring the third package.
  PlayerInfo::Instance().setClearLevel(SpecialShopPopup::PACKAGE3_LEVEL);
  manager().showPopup(ConstantData::POPUP_SPECIAL, 0, false);
  EXPECT_TRUE(element("package3")->activeInHierarchy());
  const int twin = PlayerInfo::Instance().itemTwinBall();
  tap("OnClick");
  EXPECT_EQ(topPopup(), "StorePopup");
  tap("confirmPurchase");
  EXPECT_EQ(PlayerInfo::Instance().itemTwinBall(), twin + 15);
}

TEST_F(SettingsTest, ARewardButtonIsPressableOnlyWithAVideoAndAContinueVideoPaysNoDiamonds) {
  ReadyAds ads;
  AdService::install(&ads);
  GameObject& object = UiBuilder::element(engine.activeScene(), &engine.activeScene().find("Canvas")->transform(), "reward");
  object.addComponent<Button>();
  RewardAd& button = RewardAd::attach(object, true);
  // No frame has run since attach, so attaching must already have read that a video is ready.
  EXPECT_TRUE(button._btnRewrad->interactable);
  ads.ready = false;
  engine.runFrame();
  // Called directly, past the Button, so the refusal cannot come from the Button ignoring clicks.
  button.onClick();
  EXPECT_EQ(ads.videos, 0);
  ads.ready = true;
  engine.runFrame();
  const int diamonds = PlayerInfo::Instance().diamond();
  button.onClick();
  EXPECT_EQ(ads.videos, 1);
  EXPECT_TRUE(GameManager::Instance().isRewardContinue);
  // Stands in for the advert's reward message. The button was attached with true, for a continue,
  // so the message readies the continue and leaves the diamonds alone.
  Adapter::Instance().receive(static_cast<int>(MESSAGE::ADMOB_REWARD_RECEIVE));
  EXPECT_EQ(PlayerInfo::Instance().diamond(), diamonds);
  EXPECT_TRUE(GameManager::Instance().isRewardContinueReady);
  // Uninstalled before the local `ads` goes out of scope.
  AdService::install(nullptr);
}

TEST_F(SettingsTest, OnADesktopTheGamesServiceListsAreOurOwn) {
  GPGSManager::resetDesktopClient();
  GPGSManager::desktopClient().authenticate(false, nullptr);
  GPGSManager::desktopClient().reportProgress(ConstantData::ACHI_STAR_600, 100.0, nullptr);
  // 42 steps fall short of 1,000, so this entry shows its count, while an achievement without any
  // report reads "Locked".
  GPGSManager::desktopClient().setStepsAtLeast(ConstantData::ACHI_STRIKE_1000, 42, nullptr);
  GPGSManager::desktopClient().reportScore(ConstantData::LEADER_STAGE, 1234, nullptr);
  GPGSManager::Instance().showAchievements();
  ASSERT_EQ(topPopup(), "AchievementsPopup");
  EXPECT_EQ(textIn("entry/0", "status"), "Unlocked");
  EXPECT_EQ(textIn("entry/1", "status"), "Locked");
  EXPECT_EQ(textIn("entry/7", "status"), "42 / 1,000");
  EXPECT_EQ(textIn("entry/9", "name"), "1000 Perfect Games");
  manager().closePopup();
  GPGSManager::Instance().showLeaderboards();
  ASSERT_EQ(topPopup(), "LeaderboardsPopup");
  EXPECT_EQ(textIn("entry/0", "status"), "1,234");
  GPGSManager::resetDesktopClient();
}

}  // namespace
