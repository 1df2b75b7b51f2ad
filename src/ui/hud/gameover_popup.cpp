/*
 * Shows the result of a finished match and carries out the player's choice of where to go next.
 * awake binds the parts and buttons, then onEnable opens the panel of the game mode, counts the
 * match once and decides on the review request and the video button. Most ways out run through
 * changeSceneAfter, while a versus retry sends a message and waits for the match to be set up
 * elsewhere. _leaving blocks a second way out once one is chosen, and _rematchAsked blocks retry
 * alone, so the player can still go home.
 */
#include "ui/hud/gameover_popup.h"

#include <utility>

#include "match/game.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/resources/data_folder.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/ad_service.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud_parts.h"
#include "ui/menus/menu_actions.h"

namespace {

using Mode = GameManager::GameModeType;
constexpr const char* PACKAGE_NAME = "com.quoplex.bowling";

// Without a match the default result comes back, so the panels can still be shown.
MatchResult finishedMatch() {
  MatchResult result;
  const Game* game = Game::Instance();
  if (game == nullptr) return result;
  result.myTotal = game->getTotalScore(ConstantData::PLAYER_1);
  result.enemyTotal = game->getTotalScore(ConstantData::PLAYER_2);
  result.perfectGame = game->isPerfectGame(ConstantData::PLAYER_1);
  result.bonusPins = game->getBonusTotalPin();
  result.isWin = GameManager::Instance().isWin;
  return result;
}

// The map is loaded just to see whether it exists; stage 12 looks for "BMap/12".
bool hasBonusMap(int stage) { return Resources::loadBytes("BMap/" + std::to_string(stage)).has_value(); }

// A null file name means there is nothing to delete.
void deleteSnapshotOfMode() {
  if (const char* file = Game::snapshotFile()) DataFolder::remove(file);
}

}  // namespace

// Must run before the other methods: the panels are optionals filled here, and update,
// showPanelOfMode and the panel getters read them without a check.
void GameoverPopup::awake() {
  _stage.emplace(element("stage"));
  _bonus.emplace(element("bonus"), false);
  _100Pin.emplace(element("pin100"), true);
  _offline.emplace(element("offline"));
  _multiRoot = element("multi");
  _multi.emplace(_multiRoot);
  _reviewPopup = element("reviewPopup");
  _nextButton = part<Button>("next");
  _retryButton = part<Button>("retry");
  _btnRewardAd = part<Button>("showRewardAd");
  _effectShine = element("showRewardAd/shine");
  onButton("retry", [this] {
    playButtonSound();
    retry();
  });
  onButton("next", [this] {
    playButtonSound();
    next();
  });
  onButton("gotoMain", [this] {
    playButtonSound();
    gotoMain();
  });
  onButton("share", [this] {
    playButtonSound();
    share();
  });
  onButton("review", [this] { review(); });
  onButton("closeReview", [this] {
    playButtonSound();
    closeReview();
  });
  onButton("showRewardAd", [this] { showRewardAd(); });
  // The panels start hidden because showPanelOfMode opens the one it needs and, apart from the
  // versus root, hides none of the others.
  for (const char* panel : {"stage", "bonus", "pin100", "offline", "multi"}) HudParts::show(element(panel), false);
  HudParts::show(_reviewPopup, false);
}

void GameoverPopup::onEnable() {
  showPanelOfMode();
  if (!_counted) {
    // One game over however often the popup is shown.
    PlayerInfo& profile = PlayerInfo::Instance();
    // Counted before offerReview, which reads the new number, so this match is included in its
    // limits.
    profile.setReviewGamePlayCount(profile.reviewGamePlayCount() + 1);
    _counted = true;
    offerReview();
  }
  // Done on each showing, since a video may have become ready or been used up meanwhile.
  setUpRewardButton();
}

// This also drops a scene change still waiting in changeSceneAfter.
void GameoverPopup::onDisable() { stopAllRoutines(); }

void GameoverPopup::onDestroy() {
  // However the scene of a finished versus match ends, its room is left, once.
  if (_multi && _multi->result().isSettled()) _multi->leaveRoom();
  UIScreen::onDestroy();
}

// Gives the result to the panel of the mode, then sets the buttons. The panel comes first because
// the next button asks the stage panel whether the way on is open.
void GameoverPopup::showPanelOfMode() {
  const GameManager& manager = GameManager::Instance();
  const MatchResult result = finishedMatch();
  const bool bonus = manager.gameMode == Mode::STAGE && manager.isBonusStage;
  HudParts::show(_multiRoot, manager.gameMode == Mode::MULTI);
  if (manager.gameMode == Mode::MULTI) {
    _multi->show();
  } else if (bonus) {
    _bonus->show(result);
  } else if (manager.gameMode == Mode::STAGE) {
    _stage->show(result);
  } else if (manager.gameMode == Mode::PIN_100) {
    _100Pin->show(result);
  } else if (manager.gameMode == Mode::OFFLINE) {
    _offline->show(result);
  }
  // Only a graded stage (or one cleared before) goes on; elsewhere next means the same
  // again (bonus stage: the stage it belongs to).
  if (_nextButton != nullptr) {
    const bool stage = manager.gameMode == Mode::STAGE;
    _nextButton->gameObject().setActive(stage);
    _nextButton->interactable = bonus || (stage && _stage->nextOpen());
  }
  // A bonus stage can't be retried from here, and a pending rematch keeps retry off when the popup
  // is shown again.
  if (_retryButton != nullptr) _retryButton->interactable = !bonus && !_rematchAsked;
  centreWaysOnWithoutNext(manager.gameMode != Mode::STAGE);
}

// The template places are stored on the first call, before anything moves. Storing them later
// would take the centred places for the template's, and a stage could no longer put the buttons
// back.
void GameoverPopup::centreWaysOnWithoutNext(bool nextHidden) {
  // Home and retry sit where the template puts them, left of the wide next button;
  // without it they share the middle.
  if (_waysOn.empty()) {
    const std::pair<const char*, float> centred[] = {{"gotoMain", -90.0f}, {"gotoMainLabel", -90.0f}, {"retry", 90.0f}, {"retryLabel", 90.0f}};
    for (const auto& [name, x] : centred) {
      if (RectTransform* rect = part<RectTransform>(name)) _waysOn.push_back({rect, rect->anchoredPosition.x, x});
    }
  }
  for (const WayOn& way : _waysOn) way.rect->anchoredPosition.x = nextHidden ? way.centredX : way.templateX;
}

// Asks for a review after a versus win, an offline match, or a normal stage that reached its first
// target, if enough matches were played.
void GameoverPopup::offerReview() {
  const GameManager& manager = GameManager::Instance();
  const PlayerInfo& profile = PlayerInfo::Instance();
  const Game* game = Game::Instance();
  const int mine = game != nullptr ? game->getTotalScore(ConstantData::PLAYER_1) : 0;
  const bool qualifies = (manager.gameMode == Mode::MULTI && manager.isWin == ConstantData::WIN) ||
                         manager.gameMode == Mode::OFFLINE ||
                         (manager.gameMode == Mode::STAGE && !manager.isBonusStage && mine >= manager.stageScore1);
  const int visible = profile.reviewVisibleCount();
  const int played = profile.reviewGamePlayCount();
  // With a visible count of 1 the request waits for the tenth match; with 2 or more it comes from
  // the third. At 0 or below it stays away.
  const bool due = visible >= 1 && (played > 9 || (visible >= 2 && played > 2));
  HudParts::show(_reviewPopup, qualifies && due);
}

void GameoverPopup::setUpRewardButton() {
  if (_btnRewardAd == nullptr) return;
  const bool ready = AdService::current().IsRewardReady();
  _btnRewardAd->interactable = ready;
  HudParts::show(_effectShine, ready);
}

// The four local panels are ticked in each mode; the versus panel and the rematch watch run in
// versus matches alone.
void GameoverPopup::update() {
  const float dt = Time::deltaTime();
  _stage->update(dt);
  _bonus->update(dt);
  _100Pin->update(dt);
  if (GameManager::Instance().gameMode == Mode::MULTI) {
    _multi->update(dt);
    watchVersusRetry();
  }
}

// Opens retry again when the computer has taken over after a rematch request. Clearing
// _rematchAsked lets retry pass its own check, and the next tap then takes the computer branch
// there.
void GameoverPopup::watchVersusRetry() {
  // A person asked for a rematch can still leave; once the computer has the match, a
  // retry is a quick match against it.
  if (!_rematchAsked || !GameManager::Instance().isComputer) return;
  if (!Engine::current().scenes().pendingScene().empty()) return;  // the next match is on its way
  _rematchAsked = false;
  if (_retryButton != nullptr) _retryButton->interactable = true;
}

bool GameoverPopup::reviewShown() const { return _reviewPopup != nullptr && _reviewPopup->activeSelf(); }

bool GameoverPopup::retryEnabled() const { return _retryButton != nullptr && _retryButton->interactable; }

bool GameoverPopup::nextEnabled() const {
  return _nextButton != nullptr && _nextButton->gameObject().activeInHierarchy() && _nextButton->interactable;
}

// Asks for the full-screen ad first and changes the scene 0.4 seconds later, whether or not an ad
// was asked for.
Routine GameoverPopup::changeSceneAfter(const char* scene, bool interstitial) {
  if (interstitial) Adapter::Instance().send(MESSAGE::SHOW_ADMOB_INTER);
  co_await WaitForSeconds(INTERSTIAL_DELAY);
  UIManager::Instance().changeScene(scene);
}

// Starts the same kind of match again. Versus goes through messages, the 100-pin mode reloads the
// bonus scene, and the others drop their snapshot before the game scene loads.
void GameoverPopup::retry() {
  if (_leaving) return;
  GameManager& manager = GameManager::Instance();
  if (manager.gameMode == Mode::MULTI) {
    // With 50 chips and a stake of 100, the stake becomes 0 before the match info is built for the
    // message.
    if (_rematchAsked) return;  // one rematch request at a time
    // The host starts the next match; a stake the chips no longer cover is dropped.
    if (PlayerInfo::Instance().gold() < manager.bettingPrice) manager.bettingPrice = 0;
    if (manager.isComputer) {
      // Against the computer no answer is awaited, so this is final and blocks the other ways out.
      // A request to a person leaves _leaving off, so gotoMain still works.
      _leaving = true;
      Adapter::Instance().send(MESSAGE::MULTIPLAY, manager.myMultiInfo());
      return;
    }
    _rematchAsked = true;
    if (_retryButton != nullptr) _retryButton->interactable = false;
    Adapter::Instance().send(MESSAGE::REMATCH, manager.myMultiInfo());
    return;
  }
  _leaving = true;
  if (manager.gameMode == Mode::PIN_100) {
    startRoutine(changeSceneAfter(ConstantData::SCENE_BONUS, true));
    return;
  }
  deleteSnapshotOfMode();
  startRoutine(changeSceneAfter(ConstantData::SCENE_GAME, Random::global().range(0, 2) == 0));
}

// Moves the profile on and picks the scene. From stage 4 the level becomes 5; if stage 5 has a
// bonus map and the cleared bonus level is below 5, the bonus scene comes first. Next from there
// keeps level 5 and tests again, so an uncleared bonus stage comes back.
void GameoverPopup::next() {
  if (_leaving) return;
  _leaving = true;
  GameManager& manager = GameManager::Instance();
  PlayerInfo& profile = PlayerInfo::Instance();
  const bool interstitial = Random::global().range(0, 10) <= 3;
  // The level stops at MAX_STAGE, so next on the last stage plays it again.
  if (!manager.isBonusStage) profile.level = std::min(profile.level + 1, ConstantData::MAX_STAGE);
  // A stage with a bonus stage plays the bonus stage first, until it was cleared once.
  const bool bonusFirst = hasBonusMap(profile.level) && profile.clearBonusLevel() < profile.level;
  manager.isBonusStage = bonusFirst;
  startRoutine(changeSceneAfter(bonusFirst ? ConstantData::SCENE_BONUS : ConstantData::SCENE_GAME, interstitial));
}

void GameoverPopup::gotoMain() {
  if (_leaving) return;
  _leaving = true;
  const Mode mode = GameManager::Instance().gameMode;
  // The room is left before the scene change is queued.
  if (mode == Mode::MULTI) _multi->leaveRoom();
  if (mode == Mode::STAGE) {
    MenuActions::leaveToStageSelect();
    return;
  }
  startRoutine(changeSceneAfter(ConstantData::SCENE_MAIN, true));
}

void GameoverPopup::share() { Adapter::Instance().send(MESSAGE::SHARE); }

// Sets the count to 0 before closeReview lowers it further, so offerReview's test for at least 1
// fails afterwards.
void GameoverPopup::review() {
  PlayerInfo::Instance().setReviewVisibleCount(0);
  Adapter::Instance().send(MESSAGE::MOREGAMES_GAME, std::string(PACKAGE_NAME));
  closeReview();
}

void GameoverPopup::closeReview() {
  PlayerInfo& profile = PlayerInfo::Instance();
  // Each closing uses up one of the remaining requests.
  profile.setReviewVisibleCount(profile.reviewVisibleCount() - 1);
  HudParts::show(_reviewPopup, false);
}

// The button goes off before the request is sent, so repeated taps ask for one video.
void GameoverPopup::showRewardAd() {
  if (_btnRewardAd == nullptr || !_btnRewardAd->interactable) return;
  _btnRewardAd->interactable = false;
  HudParts::show(_effectShine, false);
  // Must be set before the send, as the message itself doesn't say what the video is for.
  GameManager::Instance().isRewardContinue = false;
  Adapter::Instance().send(MESSAGE::SHOW_ADMOB_REWARD);
}

// The key counts as handled in both cases.
bool GameoverPopup::backkey() {
  if (reviewShown()) closeReview();
  else gotoMain();
  return true;
}
