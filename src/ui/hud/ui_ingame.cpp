/*
 * Shows the match's state on screen and paces the match while doing so. A call from the match
 * fills in a notice, sets _uiState and starts a timed routine; when the notice ends, the routine
 * calls back into Game, which then moves on to the next step. _uiState also decides what the pause
 * button and the back key do. Score calls go to _currentUI, the panel picked for the mode, and are
 * dropped while that panel is hidden. awake() must run first, since it builds the panels, item
 * box, tutorial and replay offer that the other methods use without checking.
 */
#include "ui/hud/ui_ingame.h"

#include <algorithm>

#include "content/sound/game_sounds.h"
#include "content/ui/ui_theme.h"
#include "match/game.h"
#include "match/match_ball.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_template.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/utils.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/match_autoplay.h"
#include "match/pin_state_naming.h"
#include "ui/hud/throw_names.h"
#include "versus/versus_exchange.h"
#include "ui/versus/versus_overlay.h"

namespace {

using Mode = GameManager::GameModeType;

// These ids go to HudParts::format. 401, 406 and 614 are also given a value to insert: the frame
// number, the player and the level. The frame notice and the stage banner share 403, so a change
// to that text shows in both.
constexpr int TEXT_FRAME = 401;
constexpr int TEXT_LAST_FRAME = 402;
constexpr int TEXT_BONUS_FRAME = 403;
constexpr int TEXT_OPPONENT_TURN = 405;
constexpr int TEXT_OFFLINE_TURN = 406;
constexpr int TEXT_STAGE = 614;
constexpr int TEXT_BONUS_STAGE = 403;
constexpr int TEXT_HUNDRED_PINS = 204;
constexpr int TEXT_PINS = 422;
/// The most frames the frame notice counts to (two digits).
constexpr int MAX_SHOWN_FRAME = 99;

// Hundred-pin mode counts as a bonus match for the frame notice and for the item box.
// choosePanel() and setStageAlert() still treat the two apart.
bool isBonusMatch() {
  const GameManager& manager = GameManager::Instance();
  return manager.isBonusStage || manager.gameMode == Mode::PIN_100;
}

void playClip(const char* name) { SoundManager::PlaySound(AudioClips::get(name), 1.0f); }

}  // namespace

// Null without a UI manager, and also when the screen is not found or has another type, so callers
// must check the result.
UIIngame* UIIngame::Instance() {
  if (!UIManager::exists()) return nullptr;
  return dynamic_cast<UIIngame*>(UIManager::Instance().find(ConstantData::UI_INGAME));
}

void UIIngame::awake() {
  _stageUI.emplace(element("stageUI"));
  _offlineUI.emplace(element("offlineUI"));
  _multiUI.emplace(element("multiUI"));
  _100PinUI.emplace(element("pin100UI"));
  _bonusUI = element("bonusUI");
  _frameNotice = element("frameNotice");
  _frameNoticeText = part<Text>("frameNotice/label");
  _turnNotice = element("turnNotice");
  _turnNoticeText = part<Text>("turnNotice/label");
  _pinStateNotice = element("pinStateNotice");
  _pinStateBg = element("pinStateNotice/bg");
  _pinCount = element("pinStateNotice/pinCount");
  _pinCountText = part<Text>("pinStateNotice/pinCount/label");
  _noticeText = part<Text>("pinStateNotice/bg/name");
  // The strike flight moves the count away from here; setPinStateNotice() puts it back before the
  // next notice.
  if (_pinCount != nullptr) _pinCountHome = _pinCount->getComponent<RectTransform>()->anchoredPosition;
  _stageAlert = element("stageAlert");
  _stageText = part<Text>("stageAlert/label");
  _itemBoxButton = element("showItemBox");
  _ballSelectButton = element("showBallChange");
  _btnCamSkip = element("skipCamMove");
  _btnPause = element("pause");
  _btnBallController = element("ballController");
  _leftController = part<Image>("ballController/left");
  _rightController = part<Image>("ballController/right");
  _imgControlDisabled = element("controlDisabled");
  _imgControlAlert = element("controlAlert");
  const UiTemplate* source = sourceTemplate();
  _itemBox.emplace(element("itemBox"), source != nullptr ? source->value("itemPrices", "2,2,3,3,3") : "2,2,3,3,3");
  // In a versus match the opponent's machine shows the item on this player's ball too.
  _itemBox->itemUsedInVersus = [](int itemType) { VersusExchange::sendItemUsed(itemType); };
  _tutorial.emplace(element("tutorial"), _leftController, _rightController);
  // The versus quick-message tray is this screen's third box: while it is open the ball
  // and item buttons step aside and the back key closes it.
  VersusOverlay::onMessageBox = [](bool open) {
    // The hook is static and may be called after this screen has gone, so it looks up the current
    // screen instead of capturing this.
    if (UIIngame* hud = UIIngame::Instance()) hud->messageBoxShown(open);
  };
  _replayOffer.emplace(gameObject(), element("pinStateNotice/showReplay"), element("replayOverlay"));

  onButton("skipCamMove", [this] { skipCamMove(); });
  onButton("showItemBox", [this] { showItemBox(); });
  onButton("showBallChange", [this] { showBallChange(); });
  onButton("showBoxSelect", [this] { showBoxSelectWithSound(); });
  onButton("pause", [this] { pause(); });
  onButton("showReplay", [this] {
    playButtonSound();
    _replayOffer->showReplay();
  });
  onButton("skipReplay", [this] { _replayOffer->skipReplay(); });
  onButton("closeTurnNotice", [this] {
    playButtonSound();
    closeTurnNotice();
  });
  // Names are built from the index, so item 2 answers to "useItem/2" and "showDiscription/2". The
  // index is captured by value, which gives each handler its own item.
  for (int i = 0; i < ConstantData::ITEM_TYPE_COUNT; ++i) {
    bindRow("useItem/" + std::to_string(i), [this, i] {
      playButtonSound();
      _itemBox->useItem(i);
    });
    bindRow("showDiscription/" + std::to_string(i), [this, i] {
      playButtonSound();
      _itemBox->showDiscription(i);
    });
  }
  onButton("buyItem", [this] {
    playButtonSound();
    _itemBox->buyItem();
  });
  onButton("closePurchase", [this] {
    playButtonSound();
    _itemBox->closePurchase();
  });
  // These appear on events later in the match, so they start hidden whatever the template says.
  for (GameObject* hidden : {_frameNotice, _turnNotice, _pinStateNotice, _stageAlert, _btnCamSkip,
                             _btnBallController, _imgControlDisabled, _imgControlAlert}) {
    HudParts::show(hidden, false);
  }
  _itemBox->hide();
  _tutorial->hide();
}

// A row that is absent or has no Button is skipped silently, so a wrong name leaves a dead button
// and no error.
void UIIngame::bindRow(const std::string& name, std::function<void()> action) {
  GameObject* row = HudParts::named(gameObject(), name);
  Button* button = row != nullptr ? row->getComponent<Button>() : nullptr;
  if (button != nullptr) button->onClick.add([action = std::move(action)] { action(); });
}

// The pointer leads into a member of this screen, which keeps ownership. Practice and unknown
// values give null.
ScorePanel* UIIngame::panel(int mode) {
  switch (static_cast<Mode>(mode)) {
    case Mode::STAGE: return &*_stageUI;
    case Mode::OFFLINE: return &*_offlineUI;
    case Mode::MULTI: return &*_multiUI;
    case Mode::PIN_100: return &*_100PinUI;
    case Mode::PRACTICE: return nullptr;  // practice has its own panel, without a score
  }
  return nullptr;
}

ScorePanel* UIIngame::choosePanel() {
  // panel(mode) is used without a null check, so the values 0 to 3 must stay the four modes that
  // have a score panel.
  for (int mode = 0; mode < 4; ++mode) HudParts::show(panel(mode)->root(), false);
  const GameManager& manager = GameManager::Instance();
  ScorePanel* chosen = panel(static_cast<int>(manager.gameMode));
  const bool bonus = manager.gameMode == Mode::STAGE && manager.isBonusStage;
  HudParts::show(_bonusUI, bonus);
  // In a bonus stage the stage panel is still returned but stays hidden. The shown() checks in the
  // score calls then make them do nothing.
  if (!bonus && chosen != nullptr) HudParts::show(chosen->root(), true);
  return chosen;
}

void UIIngame::onEnable() {
  // The mode is read again on each enable, so a screen that is reused picks up a changed mode.
  _currentUI = choosePanel();
  placeSideButtons();
}

void UIIngame::placeSideButtons() {
  // The template positions are recorded once. Later enables start from them, so a second versus
  // match moves the buttons by 116 again and not by 232.
  if (_sideButtons.empty()) {
    for (GameObject* button : {_btnPause, _btnCamSkip, _itemBoxButton, _ballSelectButton}) {
      RectTransform* rect = button != nullptr ? button->getComponent<RectTransform>() : nullptr;
      if (rect != nullptr) _sideButtons.emplace_back(rect, rect->anchoredPosition);
    }
  }
  const bool versus = GameManager::Instance().gameMode == GameManager::GameModeType::MULTI;
  // Y grows upwards, so subtracting moves down: a button at home y -40 goes to -156 in versus and
  // back to -40 in the other modes.
  for (auto& [rect, home] : _sideButtons) rect->anchoredPosition = home - Vector2(0, versus ? VERSUS_BAR_ROOM : 0.0f);
}

void UIIngame::update() {
  const float dt = Time::deltaTime();
  if (_currentUI != nullptr && _currentUI->shown()) _currentUI->update(dt);
  _itemBox->update(dt);
  _tutorial->update(dt);
  const auto up = [](const GameObject* notice) { return notice != nullptr && notice->activeSelf(); };
  // Checked every frame, so the hint box returns by itself once the last of the three notices is
  // gone.
  _tutorial->giveWayToNotice(up(_pinStateNotice) || up(_frameNotice) || up(_turnNotice));
  _replayOffer->update(UIManager::Instance().isAlreadyPopup());
}

// --- The match's calls -----------------------------------------------------------------

void UIIngame::reset() {
  // The match may reset the HUD before a panel has been chosen, so one is picked here if needed.
  // Without a match the panel gets 5 frames and no strikes.
  if (_currentUI == nullptr) _currentUI = choosePanel();
  if (_currentUI != nullptr && _currentUI->shown()) {
    const GameManager& manager = GameManager::Instance();
    const Game* game = Game::Instance();
    const int frames = game != nullptr ? game->defaultMaxFrame : 5;
    const int strikes = game != nullptr ? game->getStrikeCount(ConstantData::PLAYER_1) : 0;
    _currentUI->reset(frames, manager.stageScore1, manager.stageScore2, manager.stageScore3, strikes);
  }
  // Runs even when no score panel is visible, because it also closes the boxes and returns
  // _uiState to BASE.
  showBoxSelect(true);
}

void UIIngame::setScore(int player, const std::vector<Score>& scores) {
  if (_currentUI == nullptr || !_currentUI->shown()) return;
  const Game* game = Game::Instance();
  // Bonus and total come from the match, not from the scores passed in, and stay 0 when there is
  // no match.
  int bonus = 0;
  int total = 0;
  if (game != nullptr) {
    bonus = player == ConstantData::PLAYER_1 ? game->myBonusScore : game->enemyBonusScore;
    total = game->getTotalScore(player);
  }
  _currentUI->setScore(player, scores, bonus, total);
}

void UIIngame::addFrameBox() {
  if (_currentUI != nullptr && _currentUI->shown()) _currentUI->addFrameBox();
}

void UIIngame::setVisibleFrame(int frame) {
  if (_currentUI == nullptr || !_currentUI->shown()) return;
  const Game* game = Game::Instance();
  // Without a match the frame count is taken as one past the index: frame 2 gives 3.
  _currentUI->setVisibleFrame(frame, game != nullptr ? game->currentMaxFrame : frame + 1);
}

void UIIngame::resetForNextRound() {
  // False leaves _uiState alone, so a notice that is still up keeps its effect on the back key.
  showBoxSelect(false);
  _itemBox->reset();
  refreshControlAlert();
}

void UIIngame::setPinVisualizer(int bitmask) {
  if (_currentUI != nullptr && _currentUI->shown()) _currentUI->setPinVisualizer(bitmask);
}

void UIIngame::resetPinVisualizer() {
  if (_currentUI != nullptr && _currentUI->shown()) _currentUI->resetPinVisualizer();
}

void UIIngame::setBonusPinVisualizer(int bitmask) {
  if (_currentUI != nullptr && _currentUI->shown()) _currentUI->setPinVisualizerBonusPin(bitmask);
}

void UIIngame::disableItemButton(int itemType) { _itemBox->disableItemButton(itemType); }

// --- Notices ---------------------------------------------------------------------------

void UIIngame::setFrameNotice(int frame) {
  // A camera flight may have hidden the pause button; this brings it back whether or not the
  // flight was skipped.
  hideCamSkipButton();
  _uiState = INGAME_UI_STAGE::FRAME_NOTICE;
  const Game* game = Game::Instance();
  std::string text;
  if (game != nullptr && game->isPracticeMode()) {
    // Practice has no frames: the notice names the leave set up.
    text = ThrowNames::text(PinStateNaming::leaveName(game->practiceLeave()), 0);
  } else if (isBonusMatch()) {
    text = HudParts::format(TEXT_BONUS_FRAME);
  } else if (game != nullptr && game->currentFrame + 1 < game->defaultMaxFrame) {
    // Frames count from 0. With 5 frames, currentFrame 3 passes (4 < 5) and a frame argument of 3
    // shows as 4; currentFrame 4 fails (5 < 5) and gets the last-frame text, as do later frames
    // and the case without a match. The test uses the match's own frame, while the number shown
    // comes from the argument.
    text = HudParts::format(TEXT_FRAME, std::to_string(std::min(frame + 1, MAX_SHOWN_FRAME)));
  } else {
    text = HudParts::format(TEXT_LAST_FRAME);
  }
  if (_frameNoticeText != nullptr) _frameNoticeText->setText(text);
  HudParts::show(_frameNotice, true);
  // A repeated notice restarts the wait. If the old routine kept running, it would hide the new
  // notice early and call setPlayableBall() twice.
  stopRoutine(_frameNoticeRoutine);
  _frameNoticeRoutine = startRoutine(closeFrameNotice());
}

// The ball becomes playable when this wait ends, so stopping the routine without starting another
// leaves the match waiting. Game is looked up after the wait because it may have gone in the
// meantime.
Routine UIIngame::closeFrameNotice() {
  co_await WaitForSeconds(FRAME_NOTICE_SECONDS);
  HudParts::show(_frameNotice, false);
  if (Game* game = Game::Instance()) game->setPlayableBall();
}

// Each path ends in finishTurnNotice(), which hands over to the frame notice: at once for the
// local player in versus and for modes without turns, after a delay for the opponent, and after a
// tap when players share a device.
void UIIngame::setTurnNotice(int player) {
  hideCamSkipButton();
  const Mode mode = GameManager::Instance().gameMode;
  if (mode == Mode::MULTI) {
    if (player == ConstantData::PLAYER_1) {
      finishTurnNotice();
      return;
    }
    _uiState = INGAME_UI_STAGE::TURN_NOTICE;
    if (_turnNoticeText != nullptr) _turnNoticeText->setText(HudParts::format(TEXT_OPPONENT_TURN));
    // The opponent's notice closes on its timer, so it has no button to tap.
    HudParts::show(element("closeTurnNotice"), false);
    HudParts::show(_turnNotice, true);
    startRoutine(closeTurnNoticeAfter(VERSUS_TURN_NOTICE_SECONDS));
  } else if (mode == Mode::OFFLINE) {
    _uiState = INGAME_UI_STAGE::TURN_NOTICE;
    if (_turnNoticeText != nullptr) _turnNoticeText->setText(HudParts::format(TEXT_OFFLINE_TURN, std::to_string(player)));
    HudParts::show(element("closeTurnNotice"), true);
    HudParts::show(_turnNotice, true);
    _turnNoticeWaiting = true;  // the players pass the device and tap
    // Autoplay has nobody to tap, so a timer does it.
    if (MatchAutoplay::on()) startRoutine(tapTurnNoticeAfter(MatchAutoplay::TURN_NOTICE_TAP_SECONDS));
  } else {
    finishTurnNotice();
  }
}

Routine UIIngame::closeTurnNoticeAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  finishTurnNotice();
}

// Goes through closeTurnNotice() so that a real tap before the timer wins and the timer then does
// nothing. The versus timer calls finishTurnNotice() directly, because that notice never sets the
// waiting flag.
Routine UIIngame::tapTurnNoticeAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  closeTurnNotice();
}

void UIIngame::closeTurnNotice() {
  // The first tap clears the flag, so a double tap cannot start the frame notice twice. The back
  // key during the opponent's versus notice also stops here.
  if (!_turnNoticeWaiting) return;
  _turnNoticeWaiting = false;
  finishTurnNotice();
}

void UIIngame::finishTurnNotice() {
  HudParts::show(_turnNotice, false);
  if (Game* game = Game::Instance()) game->setFrameNotice();
}

void UIIngame::setPinStateNotice(SPLIT_TYPE state, const Score*, const Score& score, int pinBitmask, int strikeCount) {
  _uiState = INGAME_UI_STAGE::PINSTATE_NOTICE;
  const bool strike = isStrikeName(state);
  // The strike flight puts position and scale back but leaves the count faded out, so the alpha
  // must be restored here or the next count would be invisible.
  if (_pinCount != nullptr) {
    RectTransform* rect = _pinCount->getComponent<RectTransform>();
    rect->anchoredPosition = _pinCountHome;
    _pinCount->transform().setLocalScale({1, 1, 1});
    if (Image* face = _pinCount->getComponent<Image>()) face->color.a = 1.0f;
    if (_pinCountText != nullptr) _pinCountText->color.a = 1.0f;
    _pinCount->setActive(true);
  }
  std::string count;
  // Strikes are tested first, so a zero mask in the last branch means a spare, shown as "/"
  // instead of a number.
  if (strike) {
    playClip(SoundNames::STRIKE);
    count = std::to_string(score.pinCount);
  } else if (pinBitmask != 0) {
    count = std::to_string(score.pinCount);
  } else {
    playClip(SoundNames::SPARE);
    count = "/";
  }
  if (_pinCountText != nullptr) _pinCountText->setText(count);
  if (state == SPLIT_TYPE::MISS) playClip(SoundNames::MISS);
  const std::string name = ThrowNames::text(state, strikeCount);
  if (_noticeText != nullptr) {
    _noticeText->setText(name);
    _noticeText->color = ThrowNames::isHighlight(state) ? UiTheme::GOLD : UiTheme::TEXT_ON_DARK;
  }
  // A throw without a name shows its count alone, without an empty strip behind it.
  HudParts::show(_pinStateBg, !name.empty());
  HudParts::show(_pinStateNotice, true);
  const GameManager& manager = GameManager::Instance();
  const Game* game = Game::Instance();
  // Without a match the throw counts as local.
  const bool localThrow = game == nullptr || game->currentPlayer != ConstantData::PLAYER_MULTI;
  _replayOffer->offer(state, localThrow, manager.gameMode == Mode::MULTI);
  // Decided now and passed to the routine, because setNextRound() may change the current frame
  // before the flight starts. Bonus stages are left out, as their score panel and its gauge are
  // hidden.
  const bool flight = strike && manager.gameMode == Mode::STAGE && !manager.isBonusStage && game != nullptr &&
                      game->currentFrame < game->currentMaxFrame;
  // Two live routines would both call setNextRound(), so the older one is stopped.
  stopRoutine(_pinStateRoutine);
  _pinStateRoutine = startRoutine(closePinStateNotice(flight));
}

Routine UIIngame::closePinStateNotice(bool flight) {
  co_await WaitForSeconds(PIN_STATE_NOTICE_SECONDS);
  // The replay offer ends before the match moves on. The flight starts last and runs alongside the
  // next round, so it does not hold up play.
  _replayOffer->withdraw();
  HudParts::show(_pinStateNotice, false);
  if (Game* game = Game::Instance()) game->setNextRound();
  if (flight) startRoutine(strikeFlight());
}

Routine UIIngame::strikeFlight() {
  if (_pinCount == nullptr || _currentUI == nullptr) co_return;
  GameObject* gauge = _currentUI->perfectGaugeObject();
  // The count is a child of the notice, so the notice must be active again for the flight; hiding
  // the background leaves the number alone on screen.
  HudParts::show(_pinStateNotice, true);
  HudParts::show(_pinStateBg, false);
  RectTransform* rect = _pinCount->getComponent<RectTransform>();
  const Vector2 from = rect->anchoredPosition;
  Vector2 to = from;
  if (gauge != nullptr && gauge->activeInHierarchy()) {
    // The flight's end in the notice's own units: the gap between the two centres on
    // screen, undone by the notice's scale.
    const RectTransform* target = gauge->getComponent<RectTransform>();
    const Vector2 gap = target->toWorld(target->localRect().center()) - rect->toWorld(rect->localRect().center());
    const Vector2 scale = rect->worldScale();
    // Dividing by a zero scale would give an endless distance. In that case, or with no visible
    // gauge, the target stays at the start and the count shrinks in place. For example, a gap of
    // (300, 600) at scale 1.5 becomes a move of (200, 400).
    if (scale.x > 0 && scale.y > 0) to = from + gap / scale;
  }
  float t = 0;
  while (t < STRIKE_SWELL_SECONDS) {
    co_await NextFrame{};
    t += Time::deltaTime();
    const float half = STRIKE_SWELL_SECONDS / 2;
    // Grows to 1.1 and returns to 1.0 over 0.25 s: at 0.0625 s the scale is 1.05, at 0.125 s it is
    // 1.1. The clamp keeps a long last frame from shrinking it below 1.0.
    const float s = t < half ? 1.0f + 0.1f * (t / half) : 1.1f - 0.1f * std::min((t - half) / half, 1.0f);
    _pinCount->transform().setLocalScale({s, s, 1});
  }
  t = 0;
  while (t < STRIKE_FLIGHT_SECONDS) {
    co_await NextFrame{};
    t += Time::deltaTime();
    // The factor 2 turns 0.5 s into the full range 0 to 1, so it must change together with
    // STRIKE_FLIGHT_SECONDS. The one eased value drives position, scale and fade, which keeps them
    // in step.
    const float a = Utils::EaseIn(std::min(t * 2.0f, 1.0f));
    rect->anchoredPosition = from + (to - from) * a;
    _pinCount->transform().setLocalScale({1 - a, 1 - a, 1});
    if (_pinCountText != nullptr) _pinCountText->color.a = 1 - a;
    if (Image* face = _pinCount->getComponent<Image>()) face->color.a = 1 - a;
  }
  HudParts::show(_pinStateNotice, false);
  rect->anchoredPosition = from;
  _pinCount->transform().setLocalScale({1, 1, 1});
  // The gauge is updated after the count has arrived, so the new strike seems to be carried there.
  if (const Game* game = Game::Instance()) _currentUI->setPerfectGage(game->getStrikeCount(ConstantData::PLAYER_1));
}

void UIIngame::setStageAlert(bool visible) {
  HudParts::show(_stageAlert, visible);
  if (!visible || _stageText == nullptr) return;
  const GameManager& manager = GameManager::Instance();
  // Hundred-pin mode is tested first to get its own title. The plain stage title uses the level in
  // the player's profile.
  if (manager.gameMode == Mode::PIN_100) _stageText->setText(HudParts::format(TEXT_HUNDRED_PINS));
  else if (manager.isBonusStage) _stageText->setText(HudParts::format(TEXT_BONUS_STAGE));
  else _stageText->setText(HudParts::format(TEXT_STAGE, std::to_string(PlayerInfo::Instance().level)));
}

// --- Boxes and buttons -----------------------------------------------------------------

void UIIngame::showBoxSelect(bool isStateChange) {
  // The common way back from the boxes. Both buttons depend on the match allowing items at this
  // moment, so it must be called again whenever that changes; a bonus match keeps the item box
  // button hidden even then.
  const Game* game = Game::Instance();
  const bool useable = game != nullptr && game->isItemUseable();
  HudParts::show(_itemBoxButton, useable && !isBonusMatch());
  HudParts::show(_ballSelectButton, useable);
  _itemBox->hide();
  VersusOverlay::closeMessageBox();
  // Callers that merely refresh the buttons pass false, so that a running notice is not taken for
  // normal play.
  if (isStateChange) _uiState = INGAME_UI_STAGE::BASE;
}

void UIIngame::messageBoxShown(bool open) {
  if (!open) {
    showBoxSelect(true);
    return;
  }
  // The item box closes first so that the two boxes are never open together. The state set below
  // makes the back key close the tray.
  _itemBox->hide();
  HudParts::show(_itemBoxButton, false);
  HudParts::show(_ballSelectButton, false);
  _uiState = INGAME_UI_STAGE::MESSAGEBOX;
}

void UIIngame::showItemBox() {
  // The sound comes before the checks, so a refused tap is still heard.
  playButtonSound();
  const Game* game = Game::Instance();
  if (game == nullptr || !game->isItemUseable() || isBonusMatch()) return;
  _itemBox->show();
  HudParts::show(_itemBoxButton, false);
  HudParts::show(_ballSelectButton, false);
  _uiState = INGAME_UI_STAGE::ITEMBOX;
}

void UIIngame::showBallChange() {
  playButtonSound();
  // Only a ball waiting for the local player's throw may be changed.
  const Game* game = Game::Instance();
  if (game == nullptr || !game->isItemUseable()) return;
  UIManager::Instance().showPopup(ConstantData::POPUP_SHOP_BALL, 0, false);
}

void UIIngame::showBoxSelectWithSound() {
  playButtonSound();
  showBoxSelect(true);
}

void UIIngame::skipCamMove() {
  playButtonSound();
  hideCamSkipButton();
  if (Game* game = Game::Instance()) game->skipCamMove();
}

void UIIngame::cameraFlightStarted() {
  showCamSkipButton();
  // The banner's timer starts with the flight, not when the banner appears, so it stays up until
  // the camera moves.
  if (_stageAlert != nullptr && _stageAlert->activeSelf()) startRoutine(hideStageAlertAfter(STAGE_ALERT_SECONDS));
}

Routine UIIngame::hideStageAlertAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  setStageAlert(false);
}

// Skip and pause swap places, one showing while the other is hidden. The back key calls pause()
// directly and so still works while the pause button is hidden.
void UIIngame::showCamSkipButton() {
  HudParts::show(_btnCamSkip, true);
  HudParts::show(_btnPause, false);
}

void UIIngame::hideCamSkipButton() {
  HudParts::show(_btnCamSkip, false);
  HudParts::show(_btnPause, true);
}

bool UIIngame::backkey() {
  // A playing replay takes the key first. The result is true either way, so the key goes no
  // further than this screen.
  if (_replayOffer->playing()) {
    _replayOffer->skipReplay();
    return true;
  }
  pause();
  return true;
}

void UIIngame::pause() {
  playButtonSound();
  switch (_uiState) {
    case INGAME_UI_STAGE::BASE: {
      const Game* game = Game::Instance();
      const MatchBall* ball = game != nullptr ? game->parts().ball : nullptr;
      // Pausing is refused while the ball is moving.
      if (ball != nullptr && ball->ballStatus() == BallStatus::MOVE) return;
      if (_imgControlAlert != nullptr && _imgControlAlert->activeSelf()) {
        // Pausing also dismisses the control alert and stores that in the profile, then carries on
        // to open the pause popup.
        PlayerInfo::Instance().setControlTouchAlert(false);
        refreshControlAlert();
      }
      if (!UIManager::Instance().isAlreadyPopup()) UIManager::Instance().showPopup(ConstantData::POPUP_PAUSE, 0, true);
      return;
    }
    case INGAME_UI_STAGE::ITEMBOX:
    case INGAME_UI_STAGE::MESSAGEBOX: showBoxSelect(true); return;
    case INGAME_UI_STAGE::TURN_NOTICE: closeTurnNotice(); return;
    // These notices close on their own timers, and the match relies on that, so the key does
    // nothing here.
    case INGAME_UI_STAGE::FRAME_NOTICE:
    case INGAME_UI_STAGE::PINSTATE_NOTICE: return;
  }
}

void UIIngame::refreshControlAlert() {
  const PlayerInfo& profile = PlayerInfo::Instance();
  const Game* game = Game::Instance();
  const bool tutorial = game != nullptr && game->isTutorial;
  // The alert gives way to the tutorial, both while the match still has one pending and while it
  // is on screen.
  HudParts::show(_imgControlAlert, profile.isControlTouchTutorial() && !tutorial && profile.isControlTouchAlert() &&
                                       !_tutorial->shown());
}

// --- Steering and tutorial -------------------------------------------------------------

void UIIngame::enableButtonBallController(bool isEnable) {
  // Control type 1 is the one that steers with the two halves; for other types the request to
  // enable them has no effect.
  HudParts::show(_btnBallController, isEnable && PlayerInfo::Instance().controlType() == 1);
}

void UIIngame::setControllerState(int velocity) {
  // The half being steered towards dims: velocity -3 gives left 0.5 and right 1.0, and 0 leaves
  // both at full strength.
  if (_leftController != nullptr) _leftController->color.a = velocity < 0 ? 0.5f : 1.0f;
  if (_rightController != nullptr) _rightController->color.a = velocity > 0 ? 0.5f : 1.0f;
}

void UIIngame::controlDisableAlert() {
  // A new alert restarts the blink from its visible phase instead of running two that fight over
  // the same image.
  stopRoutine(_controlBlink);
  _controlBlink = startRoutine(blinkControlDisabled());
}

Routine UIIngame::blinkControlDisabled() {
  // Three rounds of 0.2 s on and 0.2 s off take 1.2 s and end with the image hidden.
  for (int i = 0; i < 3; ++i) {
    HudParts::show(_imgControlDisabled, true);
    co_await WaitForSeconds(CONTROL_BLINK_SECONDS);
    HudParts::show(_imgControlDisabled, false);
    co_await WaitForSeconds(CONTROL_BLINK_SECONDS);
  }
}

void UIIngame::disableTouchTutorialBlink() {
  if (_tutorial->shown()) _tutorial->disableTouchTutorial();
}

bool UIIngame::isTutorialShown() const { return _tutorial->shown(); }

void UIIngame::showTutorial() {
  // The pending flag is cleared once the tutorial is on its way. The alert refresh comes last
  // because it reads whether the overlay is shown, and so stays hidden beneath it.
  if (Game* game = Game::Instance()) game->isTutorial = false;
  _tutorial->show();
  _tutorial->setStep(TUTORIAL_STEP::TOUCH);
  refreshControlAlert();
}

void UIIngame::setTutorialStep(TUTORIAL_STEP step) {
  // The steering step can be asked for without the earlier ones, so it opens the overlay itself.
  // Step NONE checks the alert again, since the tutorial may have been holding it back.
  if (step == TUTORIAL_STEP::CONTROL && !_tutorial->shown()) _tutorial->show();
  _tutorial->setStep(step);
  if (step == TUTORIAL_STEP::NONE) refreshControlAlert();
}

// --- What is shown ---------------------------------------------------------------------

std::string UIIngame::frameNoticeText() const { return _frameNoticeText != nullptr ? _frameNoticeText->text : ""; }
// These getters return the last text set, even after the notice has been hidden, and an empty
// string when the label is missing; use isShown() to test visibility.
std::string UIIngame::turnNoticeText() const { return _turnNoticeText != nullptr ? _turnNoticeText->text : ""; }
std::string UIIngame::pinCountText() const { return _pinCountText != nullptr ? _pinCountText->text : ""; }
std::string UIIngame::pinStateText() const { return _noticeText != nullptr ? _noticeText->text : ""; }
std::string UIIngame::stageAlertText() const { return _stageText != nullptr ? _stageText->text : ""; }

bool UIIngame::isShown(const char* elementName) {
  GameObject* found = element(elementName);
  // An element that is active inside a hidden parent counts as not shown.
  return found != nullptr && found->activeInHierarchy();
}
