#include "match/headless/headless_screen.h"

#include "match/game.h"
#include "profile/constant_data.h"

void HeadlessScreen::reset() {
  myBoard.clear();
  enemyBoard.clear();
  pinView = 1023;
  _uiState = INGAME_UI_STAGE::BASE;
}

void HeadlessScreen::setScore(int player, const std::vector<Score>& scores) {
  (player == ConstantData::PLAYER_1 ? myBoard : enemyBoard) = scores;
}

void HeadlessScreen::setFrameNotice(int frame) {
  _uiState = INGAME_UI_STAGE::FRAME_NOTICE;
  frameNotices.push_back(frame);
  startRoutine(closeFrameNotice());
}

Routine HeadlessScreen::closeFrameNotice() {
  co_await WaitForSeconds(FRAME_NOTICE_SECONDS);
  if (Game* game = Game::Instance()) game->setPlayableBall();
}

void HeadlessScreen::setPinStateNotice(SPLIT_TYPE state, const Score*, const Score&, int, int) {
  _uiState = INGAME_UI_STAGE::PINSTATE_NOTICE;
  pinStateNotices.push_back(state);
  startRoutine(closePinStateNotice());
}

Routine HeadlessScreen::closePinStateNotice() {
  co_await WaitForSeconds(PIN_STATE_NOTICE_SECONDS);
  if (Game* game = Game::Instance()) game->setNextRound();
}

void HeadlessScreen::setTurnNotice(int player) {
  turnNotices.push_back(player);
  const auto mode = GameManager::Instance().gameMode;
  if (mode == GameManager::GameModeType::MULTI) {
    if (player == ConstantData::PLAYER_1) {
      closeTurnNotice();  // the local player throws next: straight on
    } else {
      _uiState = INGAME_UI_STAGE::TURN_NOTICE;
      startRoutine(closeTurnNoticeAfter(VERSUS_TURN_NOTICE_SECONDS));
    }
  } else if (mode == GameManager::GameModeType::OFFLINE) {
    _uiState = INGAME_UI_STAGE::TURN_NOTICE;
    _turnNoticeWaiting = true;  // stays up until tapped
    if (_autoTap) startRoutine(closeTurnNoticeAfter(OFFLINE_TAP_SECONDS));
  } else {
    // A one-player match of more than one frame off the stage map (a hundred-pin match
    // given extra frames) turns over to the same player: the next frame starts at once,
    // as a stage frame does after its camera flight.
    closeTurnNotice();
  }
}

Routine HeadlessScreen::closeTurnNoticeAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  if (GameManager::Instance().gameMode == GameManager::GameModeType::OFFLINE) {
    tapTurnNotice();
  } else {
    closeTurnNotice();
  }
}

void HeadlessScreen::tapTurnNotice() {
  if (!_turnNoticeWaiting) return;
  _turnNoticeWaiting = false;
  closeTurnNotice();
}

void HeadlessScreen::closeTurnNotice() {
  if (Game* game = Game::Instance()) game->setFrameNotice();
}

void HeadlessScreen::showTutorial() {
  ++tutorialsShown;
  tutorialStep = TUTORIAL_STEP::TOUCH;
  if (Game* game = Game::Instance()) game->isTutorial = false;
}
