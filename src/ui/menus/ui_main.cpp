/*
 * Runs the main menu. awake() looks up the template's elements, ties buttons to methods through
 * two tables, subscribes to rewarded videos and starts the music; onEnable() then refreshes what
 * may have changed and opens the popups that are due. A mode button writes its mode to GameManager
 * before it opens a scene or popup, while the other buttons open a screen or popup, start a
 * purchase or send a message through Adapter. An element missing from the template leaves its
 * pointer null, so the methods check the pointers before use.
 */
#include "ui/menus/ui_main.h"

#include <iterator>
#include <string>

#include "content/sound/game_sounds.h"
#include "platform/core/log.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/date_time.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/ad_service.h"
#include "services/inapp_manager.h"
#include "services/adapter.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/currency_button.h"
#include "ui/menus/menu_actions.h"
#include "ui/menus/reward_ad.h"
#include "ui/menus/notice_popup.h"
#include "ui/menus/offer_popup.h"
#include "ui/menus/store_price.h"

namespace {

// Kept outside both the screen and GameManager, so the reward listener is added once per process
// even if the menu is built again or isAdmobInit is cleared. A second listener would send the
// reward message twice for one video.
bool gRewardSubscribed = false;

/// The menu's buttons: each plays the button sound, then does its work.
struct MenuButton {
  // Must match the element's name in the template, since onButton() binds by it.
  const char* name;
  void (UIMain::*action)();
};

// A new button needs a row here and a method; bindButtons() does the rest. startMulti has no row,
// because the versus button has to pass the lock check in setMulti() first.
constexpr MenuButton MENU_BUTTONS[] = {
    {"setStage", &UIMain::setStage},
    {"setOffline", &UIMain::setOffline},
    {"setMulti", &UIMain::setMulti},
    {"set100Pin", &UIMain::set100Pin},
    {"showPractice", &UIMain::showPractice},
    {"showShop", &UIMain::showShop},
    {"showProfile", &UIMain::showProfile},
    {"showSetting", &UIMain::showSetting},
    {"showQuit", &UIMain::showQuit},
    {"showSlide", &UIMain::showSlide},
    {"showAchievements", &UIMain::showAchievements},
    {"showLeaderboards", &UIMain::showLeaderboards},
    {"showMoregames", &UIMain::showMoregames},
    {"showShare", &UIMain::showShare},
    {"showFacebook", &UIMain::showFacebook},
    {"showYoutube", &UIMain::showYoutube},
    {"showReview", &UIMain::showReview},
};

/// The special-pack buttons, silent, with the product each one buys.
struct SpecialPackButton {
  const char* name;
  // Used for the price label only. The purchaseSpecial methods name their product themselves, so a
  // changed product has to be changed in both places.
  int product;
  void (UIMain::*action)();
};

// The row number is also the index into _txtSpecialPrice, which holds three labels: a fourth row
// needs a longer array in the header.
constexpr SpecialPackButton SPECIAL_PACK_BUTTONS[] = {
    {"purchaseSpecial1", ConstantData::INAPP_PACK_10000, &UIMain::purchaseSpecial1},
    {"purchaseSpecial2", ConstantData::INAPP_PACK_30000, &UIMain::purchaseSpecial2},
    {"purchaseSpecial3", ConstantData::INAPP_PACK_50000, &UIMain::purchaseSpecial3},
};

void changeTo(const char* scene) { UIManager::Instance().changeScene(scene); }

// `product` goes straight in as an index into INAPP_PIDS without a range check, so pass only the
// INAPP constants that belong to that list.
void purchase(int product) { InappManager::Instance().Purchase(ConstantData::INAPP_PIDS[static_cast<std::size_t>(product)]); }

}  // namespace

// Counts whole days of 86400 seconds since 1 January and adds 1, so the first day is 1. Noon on 1
// February is 31.5 days in, which is cut to 31 and gives day 32; in 2023 the result is 2023 * 365
// + 32 = 738427. If the start of the year cannot be made, day 1 is used.
int UIMain::todayAttendanceDay() {
  const DateTime now = DateTime::now();
  const auto firstOfYear = DateTime::fromParts(now.year(), 1, 1);
  const int dayOfYear = firstOfYear ? static_cast<int>((now.seconds() - firstOfYear->seconds()) / 86400) + 1 : 1;
  return now.year() * 365 + dayOfYear;
}

void UIMain::awake() {
  _mainmenu = element("mainmenu");
  _btnSlide = element("showSlide");
  _imgControlAlert = element("controlAlert");
  _imgTitle = part<Text>("title");
  _btnMulti = element("setMulti");
  _labelMultiLock = element("labelMultiLock");
  _multiLockIcon = element("setMulti/lock");
  _btnReward = part<Button>("showRewardAd");
  _goldText = part<Text>("goldText");
  _diamondText = part<Text>("diamondText");
  // Each price label is a child of its button, as in "purchaseSpecial1/price", and is stored under
  // the button's row number for showSpecialPrices().
  for (std::size_t i = 0; i < std::size(SPECIAL_PACK_BUTTONS); ++i) {
    _txtSpecialPrice[i] = part<Text>(std::string(SPECIAL_PACK_BUTTONS[i].name) + "/price");
  }
  // The counters follow the balance themselves and open the shop's chip or diamond tab.
  if (GameObject* chips = element("showChipShop")) ChipButton::attach(*chips, _goldText, false);
  if (GameObject* diamonds = element("showDiamondShop")) DiamondButton::attach(*diamonds, _diamondText, false);
  for (const char* name : {"showFacebook", "showYoutube", "showShare", "showReview"}) {
    RectTransform* rect = part<RectTransform>(name);
    // The name is wrapped in a std::string so that the text is compared; two plain char pointers
    // would compare addresses.
    if (std::string(name) == "showFacebook") _btnFacebook = rect;
    else if (std::string(name) == "showYoutube") _btnYoutube = rect;
    else if (std::string(name) == "showShare") _btnShare = rect;
    else _btnReview = rect;
  }
  const UiTemplate* source = sourceTemplate();
  // The template may name its own music under "bgm"; without a template or that value the standard
  // menu music is taken.
  _bgm = AudioClips::get(source != nullptr ? source->value("bgm", SoundNames::BGM_MENU) : SoundNames::BGM_MENU);
  // Has to come after the lookups above, because the reward button is attached through _btnReward.
  bindButtons();

  // Once a run: a watched video pays through the bridge as if the host had said so.
  GameManager& game = GameManager::Instance();
  if (!game.isAdmobInit) {
    game.isAdmobInit = true;
    if (!gRewardSubscribed) {
      gRewardSubscribed = true;
      AdService::current().rewardEarned.add([] { Adapter::Instance().receive(static_cast<int>(MESSAGE::ADMOB_REWARD_RECEIVE)); });
    }
  }
  UIManager::Instance().registScreen(ConstantData::UI_MAINMENU, this);
  SoundManager::PlayBGM(_bgm);
  if (_mainmenu != nullptr) _mainmenu->setActive(true);
  if (_btnShare != nullptr) _btnShare->anchoredPosition = {-100, 60};
  // Facebook and YouTube get the same place, so only one of them may be shown at a time;
  // showMenuFacebookOrYoutube() sees to that.
  if (_btnFacebook != nullptr) _btnFacebook->anchoredPosition = {100, 60};
  if (_btnYoutube != nullptr) _btnYoutube->anchoredPosition = {100, 60};
  if (_btnReview != nullptr) _btnReview->gameObject().setActive(false);
  // A video the desktop cannot show is not offered at all, rather than as a dead button.
  if (_btnReward != nullptr) _btnReward->gameObject().setActive(AdService::current().IsRewardReady());
}

// Each handler keeps its own copy of the method pointer along with `this`, so one lambda serves a
// whole table. The sound is played here and not in the methods, which means that calling a method
// directly, as backkey() does, is silent.
void UIMain::bindButtons() {
  for (const MenuButton& button : MENU_BUTTONS) {
    onButton(button.name, [this, action = button.action] {
      playButtonSound();
      (this->*action)();
    });
  }
  for (const SpecialPackButton& button : SPECIAL_PACK_BUTTONS) {
    onButton(button.name, [this, action = button.action] { (this->*action)(); });
  }
  // This button gets its behaviour from RewardAd instead of a method of this class.
  if (_btnReward != nullptr) RewardAd::attach(_btnReward->gameObject(), false);
}

// Runs on each showing of the menu, so work that must follow the profile or the store belongs here
// and not in awake(). The popups are asked for in a fixed order: special pack, daily reward, then
// notices.
void UIMain::onEnable() {
  PlayerInfo& profile = PlayerInfo::Instance();
  GameManager& game = GameManager::Instance();
  // The title is drawn as text in the player's language (the text follows by itself).
  if (_imgControlAlert != nullptr && profile.isControlTouchTutorial()) {
    // Before the touch tutorial flag is set, the badge is left as it stands.
    _imgControlAlert->setActive(profile.isControlTouchAlert());
  }
  showMenuFacebookOrYoutube();
  // Asked again on each showing, so a price the store reports later replaces the "Buy" label the
  // next time the menu is enabled.
  showSpecialPrices();
  // The run's first showing offers the special pack; the daily reward opens in front of it.
  if (SpecialShopPopup::isOfferDue()) UIManager::Instance().showPopup(ConstantData::POPUP_SPECIAL, 0, false);
  // Set whether or not the offer was due, and only after isOfferDue() has been asked.
  game.isCheckSpecialPackage = true;
  // Only a higher day number opens the daily reward: a second showing on a day already stored
  // opens nothing, and neither does a clock set back.
  if (profile.attendanceDay() < todayAttendanceDay()) UIManager::Instance().showPopup(ConstantData::POPUP_ATTENDANCE, 0, true);
  // Trouble met away from any screen (a damaged file kept aside, a failed save) is told once.
  if (!game.playerNotices.pending().empty()) UIManager::Instance().showPopup(NoticePopup::NAME, 0, false);
  profile.setFirstTime(false);
}

// Shows one of the two buttons and flips the flag for the next time. With the flag false, Facebook
// is shown and the flag becomes true, so the next showing has YouTube. The flag lives in
// GameManager, so the turn carries over when the menu is built anew.
void UIMain::showMenuFacebookOrYoutube() {
  GameManager& game = GameManager::Instance();
  if (_btnFacebook != nullptr) _btnFacebook->gameObject().setActive(!game.isYoutubeButton);
  if (_btnYoutube != nullptr) _btnYoutube->gameObject().setActive(game.isYoutubeButton);
  game.isYoutubeButton = !game.isYoutubeButton;
}

void UIMain::showSpecialPrices() {
  for (std::size_t i = 0; i < std::size(SPECIAL_PACK_BUTTONS); ++i) {
    if (_txtSpecialPrice[i] != nullptr) StorePrice::show(*_txtSpecialPrice[i], SPECIAL_PACK_BUTTONS[i].product);
  }
}

// The lock is polled each frame, so it disappears as soon as versus opens, without the menu having
// to be told.
void UIMain::update() {
  if (_multiLockIcon != nullptr) _multiLockIcon->setActive(!MenuActions::isMultiOpen());
}

bool UIMain::backkey() {
  showQuit();
  return true;
}

// The mode is set before the saved game is looked for, so it already holds while the player is
// choosing whether to continue. With no saved stage file the stage select opens directly.
void UIMain::setStage() {
  GameManager::Instance().gameMode = GameManager::GameModeType::STAGE;
  if (DataFolder::exists(ConstantData::TEMP_STAGE_FILE)) {
    UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, ConstantData::CHOICE_CONTINUE_STAGE, false);
    return;
  }
  MenuActions::enterStageSelect();
}

// The bonus flag, the enemy's ball and the mode are all set ahead of the check for a saved game,
// so they are in place on both paths.
void UIMain::setOffline() {
  GameManager& game = GameManager::Instance();
  game.isBonusStage = false;
  // The opponent is given the ball the player has equipped now.
  game.setEnemyBallType(PlayerInfo::Instance().equipBall());
  game.gameMode = GameManager::GameModeType::OFFLINE;
  if (DataFolder::exists(ConstantData::TEMP_OFFLINE_FILE)) {
    UIManager::Instance().showPopup(ConstantData::POPUP_CHOICE, ConstantData::CHOICE_CONTINUE_OFFLINE, false);
    return;
  }
  changeTo(ConstantData::SCENE_GAME);
}

void UIMain::setMulti() {
  GameManager::Instance().gameMode = GameManager::GameModeType::MULTI;
  if (MenuActions::isMultiOpen()) {
    startMulti();
    return;
  }
  // An earlier blink is stopped first; otherwise two routines would switch the same label on and
  // off against each other after quick taps. A blink cut short may leave the label on, which does
  // no harm as the new one begins by showing it.
  stopRoutine(_blink);
  _blink = startRoutine(blinkMultiLock());
}

// Three rounds of 0.2 s on and 0.2 s off take 1.2 s, and the label ends hidden.
Routine UIMain::blinkMultiLock() {
  if (_labelMultiLock == nullptr) co_return;
  for (int i = 0; i < 3; ++i) {
    _labelMultiLock->setActive(true);
    co_await WaitForSeconds{0.2f};
    _labelMultiLock->setActive(false);
    co_await WaitForSeconds{0.2f};
  }
}

void UIMain::startMulti() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_MULTIPLAY);
  // The betting popup is used only if its class is registered; otherwise the quick match against
  // the computer starts at once.
  if (UIManager::hasClass("BettingPopup")) {
    UIManager::Instance().showPopup(ConstantData::POPUP_BETTING, 0, true);
    return;
  }
  MenuActions::startComputerQuickMatch();
}

void UIMain::set100Pin() {
  GameManager& game = GameManager::Instance();
  game.isBonusStage = false;
  game.gameMode = GameManager::GameModeType::PIN_100;
  changeTo(ConstantData::SCENE_BONUS);
}

void UIMain::showPractice() { UIManager::Instance().showScreen(ConstantData::UI_PRACTICE, 0); }

void UIMain::showShop() { UIManager::Instance().showPopup(ConstantData::POPUP_SHOP, 0, true); }

void UIMain::showProfile() { UIManager::Instance().showScreen(ConstantData::UI_PROFILE, 0); }

void UIMain::showSetting() {
  // Opening the settings answers the alert: it is cleared in the profile, so it stays away on
  // later showings, and hidden at once because onEnable() does not run for this tap. Checking
  // activeSelf() first avoids touching the profile when no alert is up.
  if (_imgControlAlert != nullptr && _imgControlAlert->activeSelf()) {
    PlayerInfo::Instance().setControlTouchAlert(false);
    _imgControlAlert->setActive(false);
  }
  UIManager::Instance().showPopup(ConstantData::POPUP_SETTING, 0, true);
}

void UIMain::showQuit() { UIManager::Instance().showPopup(ConstantData::POPUP_QUIT, 0, true); }

void UIMain::showSlide() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_GOOGLEGAME);
  UIManager::Instance().showPopup(ConstantData::POPUP_SLIDE, 0, true);
}

void UIMain::showAchievements() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_ACHIEVEMENT);
  MenuActions::showAchievements();
}

void UIMain::showLeaderboards() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_LEADERBOARD);
  MenuActions::showLeaderboards();
}

void UIMain::showMoregames() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_MOREGAME);
  MenuActions::showMoreGames();
}

void UIMain::showShare() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_SHARE);
  Adapter::Instance().send(MESSAGE::SHARE);
}

void UIMain::showFacebook() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_FACEBOOK);
  Adapter::Instance().send(MESSAGE::SHOW_FACEBOOK);
}

void UIMain::showYoutube() {
  MenuActions::buttonEvent(ConstantData::CATEGORY_MAIN, ConstantData::LABEL_MAIN_YOUTUBE);
  Adapter::Instance().send(MESSAGE::SHOW_YOUTUBE);
}

// Reuses the message for a single game, with this game's own package name as its argument.
void UIMain::showReview() { Adapter::Instance().send(MESSAGE::MOREGAMES_GAME, std::string(ConstantData::PACKAGE_NAME)); }

void UIMain::purchaseSpecial1() { purchase(ConstantData::INAPP_PACK_10000); }

void UIMain::purchaseSpecial2() { purchase(ConstantData::INAPP_PACK_30000); }

void UIMain::purchaseSpecial3() { purchase(ConstantData::INAPP_PACK_50000); }
