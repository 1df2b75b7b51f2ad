// The match flow: start, the playable ball, the end of a throw, settling and counting,
// the decision after each ball, turns and the end of the match.
#include "match/game.h"

#include "platform/audio/audio_device.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"

namespace {
Game* gInstance = nullptr;

// Player after player 1, indexed by GameModeType: STAGE, OFFLINE, MULTI, PIN_100, PRACTICE.
constexpr int kNextPlayerAfterPlayer1[] = {ConstantData::PLAYER_1, ConstantData::PLAYER_2, ConstantData::PLAYER_MULTI,
                                           ConstantData::PLAYER_1, ConstantData::PLAYER_1};

int countBits(int bits) {
  int count = 0;
  for (int pin = 0; pin < 10; ++pin) {
    if ((bits >> pin) & 1) ++count;
  }
  return count;
}
}  // namespace

// Falls back to a search of the active scene when no match is registered, so callers can reach it
// before awake has run. The result is kept for later calls; without a current engine it stays
// null.
Game* Game::Instance() {
  if (gInstance == nullptr && Engine::hasCurrent()) {
    gInstance = Engine::current().activeScene().findComponent<Game>();
  }
  return gInstance;
}

Game::Game(MatchParts parts) : _parts(std::move(parts)) {}

Game::~Game() {
  // The comparison keeps an old Game, torn down after a new one woke, from clearing the new one's
  // registration.
  if (gInstance == this) gInstance = nullptr;
}

void Game::awake() { gInstance = this; }

void Game::onDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void Game::onEnable() {
  linkProcessParts();
  if (_parts.ball != nullptr) _parts.ball->setEvents(this);
}

void Game::onDisable() {
  unlinkProcessParts();
  if (_parts.ball != nullptr) _parts.ball->setEvents(nullptr);
}

void Game::start() { startMatch(); }

bool Game::isOnePlayerMode() const {
  const GameModeType mode = GameManager::Instance().gameMode;
  return mode == GameModeType::STAGE || mode == GameModeType::PIN_100;
}

bool Game::isBonusMode() const {
  const GameManager& manager = GameManager::Instance();
  return manager.gameMode == GameModeType::PIN_100 ||
         (manager.gameMode == GameModeType::STAGE && manager.isBonusStage);
}

int Game::nextPlayerAfter(int player) const {
  // Anyone other than player 1 hands back to player 1, so the table is asked only after player 1's
  // own turn. In OFFLINE it gives player 2; in STAGE, PIN_100 and PRACTICE player 1 goes again.
  if (player != ConstantData::PLAYER_1) return ConstantData::PLAYER_1;
  return kNextPlayerAfterPlayer1[static_cast<int>(GameManager::Instance().gameMode)];
}

ScoreList& Game::throwerScores() { return currentPlayer == ConstantData::PLAYER_1 ? _myScore : _enemyScore; }

int Game::combinedPinBitmask() const {
  int bits = 0;
  // A set bit means that at least one rack still has that pin standing, so 0 means the pin is down
  // on all racks for every position.
  for (MatchPinRack* rack : _parts.pinControls) bits |= rack->getPinBitmask();
  return bits;
}

// --- Start of the match scene -------------------------------------------------------

void Game::startMatch() {
  GameManager& manager = GameManager::Instance();
  PlayerInfo& profile = PlayerInfo::Instance();
  manager.continueCount = 0;

  const GameModeType mode = manager.gameMode;
  currentPlayer = mode == GameModeType::MULTI ? manager.startPlayer : ConstantData::PLAYER_1;
  currentFrame = 0;
  // Set before the lane is built, because buildLaneForMode lowers both limits to 1 for PIN_100.
  defaultMaxFrame = currentMaxFrame = 5;
  currentRound = 0;
  pinBitmask = ConstantData::FULL_RACK;

  if (!resumeFromSnapshot()) {
    buildLaneForMode();
    if (_parts.ingameUI != nullptr) _parts.ingameUI->reset();
    resetSubCam();
  }
  if (mode == GameModeType::PRACTICE) setPracticeRack();

  if (mode == GameModeType::MULTI) {
    // The versus start popup starts the camera flight once both sides are ready.
    if (_parts.popups != nullptr) _parts.popups->showPopup(ConstantData::POPUP_MULTI_START, 0, false);
  } else {
    if (isOnePlayerMode() && _parts.ingameUI != nullptr) _parts.ingameUI->setStageAlert(true);
    startCamMove();
  }

  if (mode == GameModeType::STAGE && (profile.level == 1 || profile.level == 2 || !profile.isControlTouchTutorial())) {
    // Level 1 gets control type 0; level 2, or a later level where isControlTouchTutorial is still
    // false, gets 1. The isTutorial flag makes the next setPlayableBall show the tutorial.
    profile.setControlType(profile.level == 1 ? 0 : 1);
    isTutorial = true;
  }
}

void Game::buildLaneForMode() {
  GameManager& manager = GameManager::Instance();
  MatchStageBuilder* builder = _parts.mapTools;
  if (builder == nullptr) return;
  switch (manager.gameMode) {
    case GameModeType::STAGE:
      builder->loadStageData(PlayerInfo::Instance().level, manager.isBonusStage);
      builder->loadFrameData(PlayerInfo::Instance().level, 0, manager.isBonusStage);
      break;
    case GameModeType::PIN_100:
      builder->removeAllBG();
      builder->createBG(ConstantData::BG_BONUS1);
      builder->createLane(ConstantData::LANE_BONUS1);
      // In bonus modes each counted ball is a whole frame, so with a limit of one the match ends
      // after the first ball.
      defaultMaxFrame = currentMaxFrame = 1;
      break;
    case GameModeType::OFFLINE:
    case GameModeType::PRACTICE: {
      const int layout = Random::global().range(0, OFFLINE_LAYOUTS);
      builder->removeAllBG();
      builder->createBG(layout);
      builder->createLane(layout);
      break;
    }
    case GameModeType::MULTI:
      builder->removeAllBG();
      builder->createBG(manager.multiBGInfo);
      builder->createLane(manager.multiBGInfo);
      break;
  }
}

// --- Opening a turn and the playable ball --------------------------------------------

void Game::startCamMove() {
  if (_parts.cameras != nullptr) _parts.cameras->startCamMove();
}

void Game::skipCamMove() {
  if (_parts.cameras != nullptr) _parts.cameras->skipCamMove();
}

void Game::setFrameNotice() {
  if (_parts.ingameUI != nullptr) _parts.ingameUI->setFrameNotice(currentFrame);
}

void Game::setPlayableBall() {
  if (currentFrame >= currentMaxFrame) return;  // a late notice after the result
  const GameManager& manager = GameManager::Instance();
  // Has to come before showTutorial below, which tests for STAND_BY and would otherwise only note
  // the tutorial for later.
  if (_parts.ball != nullptr) _parts.ball->setBallStatus(BallStatus::STAND_BY);
  AIStart();
  if (_parts.multiTimer != nullptr) {
    const bool localVersusTurn = manager.gameMode == GameModeType::MULTI && currentPlayer == ConstantData::PLAYER_1;
    _parts.multiTimer->show(localVersusTurn);
    if (localVersusTurn) _parts.multiTimer->startTimer();
  }
  if (_parts.ingameUI != nullptr) {
    _parts.ingameUI->setUiState(INGAME_UI_STAGE::BASE);
    _parts.ingameUI->refreshItemButtons();
  }
  if (PlayerInfo::Instance().isFirstIngame() || isTutorial) showTutorial();
}

void Game::AIStart() {
  if (currentPlayer != ConstantData::PLAYER_MULTI) return;
  if (GameManager::Instance().isComputer) {
    if (_parts.computer == nullptr || _parts.ball == nullptr) return;
    // A full rack marks the first ball of a frame, and also the ball after a strike or spare in
    // the last frame, because resetPins has restored the mask by then.
    const bool isFirst = pinBitmask == ConstantData::FULL_RACK;
    _parts.ball->startAi(_parts.computer->getLine(isFirst, _parts.ball->size() * 0.5f));
  } else {
    startMultiPlayer();
  }
}

// The remote peer's throws arrive as data through the versus exchange, which waits for
// them from here.
void Game::startMultiPlayer() { versusPeerTurn(); }

void Game::startBall() {
  if (_parts.ball != nullptr) _parts.ball->startBall(0.0f);
}

void Game::onBallThrown() {
  hideItemBox();
  stopAlertTimer();
  setLookSubcam(true);
}

void Game::stopAlertTimer() {
  if (_parts.multiTimer != nullptr) _parts.multiTimer->stopCheck();
}

void Game::hideItemBox() {
  if (_parts.ingameUI != nullptr) _parts.ingameUI->refreshItemButtons();
}

bool Game::isItemUseable() const {
  // Items cost the profile's stock, which practice leaves alone.
  if (isPracticeMode()) return false;
  return _parts.ball != nullptr && _parts.ball->ballStatus() == BallStatus::STAND_BY &&
         currentPlayer != ConstantData::PLAYER_MULTI;
}

// --- End of a throw, settling and counting --------------------------------------------

void Game::onFinishLine() {
  setLookSubcam(false);
  // A ball in STAND_BY has already been made ready for the next throw, so a late signal must not
  // settle a throw that has not begun.
  if (_parts.ball != nullptr && _parts.ball->ballStatus() != BallStatus::STAND_BY) skipRound();
}

void Game::skipRound() {
  if (_parts.ball != nullptr) _parts.ball->stopBall();
  if (_parts.multiTimer != nullptr) _parts.multiTimer->stopCheck();
  if (_isOrganizing) return;  // a throw is settled once, however many end signals arrive
  startRoutine(checkPinClear());
  startRoutine(organizeRound());
}

Routine Game::checkPinClear() {
  for (int i = 0; i < PIN_VIEW_UPDATES; ++i) {
    if (_parts.ingameUI != nullptr) _parts.ingameUI->setPinVisualizer(combinedPinBitmask());
    co_await WaitForSeconds(PIN_VIEW_INTERVAL);
  }
}

Routine Game::organizeRound() {
  // Stays up until setNextRound lowers it, so further end signals during the settling or the
  // notice start no second count.
  _isOrganizing = true;
  co_await WaitForSeconds(SETTLE_SECONDS);
  if (isBonusMode()) co_await WaitForSeconds(BONUS_EXTRA_SETTLE_SECONDS);

  int clearCount = 0;
  // The mask is rebuilt from the pins each rack reports as standing, while clearCount adds up the
  // pins down over all racks and so can pass 10 when there are several.
  pinBitmask = 0;
  for (MatchPinRack* rack : _parts.pinControls) {
    int rackCleared = 0;  // each rack counts its own pins from zero
    pinBitmask |= rack->organizationPin(rackCleared);
    clearCount += rackCleared;
  }
  if (isPracticeMode()) {
    countPracticeBall();
    co_await WaitForSeconds(PRACTICE_RESULT_SECONDS);
    setNextPracticeBall();
    co_return;
  }

  // Picks the bonus pins that no longer stand: with bonus pins 0101 and pin 0100 still up, 0101 &
  // ~0100 leaves 0001, which is one bonus pin.
  const int bonusCount = countBits(bonusPinBitmask & ~pinBitmask);
  (currentPlayer == ConstantData::PLAYER_1 ? myBonusScore : enemyBonusScore) += bonusCount;

  ScoreList& scores = throwerScores();
  Score score;
  score.frame = currentFrame;
  score.round = currentRound;
  score.bonusScore = bonusCount;
  // clearCount holds everything down on the racks, so the pins of the frame's earlier ball are
  // taken off. This must happen before push_back, since the helper treats the last record as the
  // previous ball.
  score.pinCount = clearCount - pinsDownBeforeThisBall(scores);
  scores.push_back(score);

  if (_parts.ingameUI != nullptr) {
    _parts.ingameUI->setScore(currentPlayer, scores);
    _parts.ingameUI->setPinVisualizer(pinBitmask);
  }
  checkPinState();
  ballCounted(currentPlayer);

  if (GameManager::Instance().gameMode == GameModeType::MULTI && currentPlayer == ConstantData::PLAYER_1) {
    // Done here, while the racks still hold this ball's result: setNextRound may stand the pins up
    // again before it sends the throw.
    for (MatchPinRack* rack : _parts.pinControls) rack->setPinInfo();
  }

  if (isBonusMode()) {
    setNextRound();
  } else if (_parts.ingameUI != nullptr) {
    // Points into the score list, so it is good only until another record is added. Outside bonus
    // mode the routine ends with this notice and leaves setNextRound to a separate call.
    const Score* previous = scores.size() >= 2 ? &scores[scores.size() - 2] : nullptr;
    _parts.ingameUI->setPinStateNotice(_lastSplitState, previous, scores.back(), pinBitmask,
                                       strikeChains(currentPlayer));
  }
}

// If the first ball took 7 pins and all ten are now down, the second ball scores 10 - 7 = 3. After
// a strike the rack was set up anew, so nothing is taken off.
int Game::pinsDownBeforeThisBall(const ScoreList& scores) const {
  if (scores.empty()) return 0;
  const Score& last = scores.back();
  if (currentRound == 1 && last.pinCount != 10) return last.pinCount;
  // Round 2 occurs only under the last-frame rule. After 10 and 6 the rack was not reset, so 6 is
  // taken off; after 7 and 3 it was, so the third ball counts in full.
  if (currentRound == 2 && last.pinCount != 10 && scores.size() >= 2 &&
      scores[scores.size() - 2].pinCount + last.pinCount != 10) {
    return last.pinCount;
  }
  // Bonus modes come here at each ball, because turnOver puts the round back to 0. Their records
  // therefore hold all pins down since the last reset, which bonusTotalPin relies on.
  return 0;
}

// --- The decision after a counted ball ------------------------------------------------

void Game::setNextRound() {
  GameManager& manager = GameManager::Instance();
  _isOrganizing = false;
  if (_parts.ingameUI != nullptr) _parts.ingameUI->setUiState(INGAME_UI_STAGE::BASE);

  const int frame = currentFrame;
  const int round = currentRound;
  currentRound = round + 1;
  // Must be asked while pinBitmask still shows this ball's result, since the resetPins below puts
  // it back to a full rack. The call can also raise currentRound to 2.
  const bool frameOver = isFrameOver(frame, round);

  if (pinBitmask == 0) resetPins();
  // Comes before turnOver, because the throw is sent only while player 1 is still the current
  // player.
  sendMultiData();
  if (_parts.ball != nullptr) _parts.ball->reset(true);

  if (frameOver) {
    resetItems();
    manager.isSkipRound = false;
    turnOver();
  } else {
    // Items are cleared before the ball is handed over, so that the opponent's items
    // applied when its throw is requested stay on for that throw.
    resetItems();
    manager.isSkipRound = false;
    setPlayableBall();
    if (isBonusMode()) turnOver();  // every ball is its own frame there
  }

  // After a turnover currentPlayer is already the next thrower, so the ball takes that side's
  // type.
  if (_parts.ball != nullptr) {
    _parts.ball->ballChanged(currentPlayer == ConstantData::PLAYER_1 ? PlayerInfo::Instance().equipBall()
                                                                     : manager.enemyBallType());
  }
  // No timer over the result once the last frame is over: nobody has a turn left.
  if (frameOver && _parts.multiTimer != nullptr) {
    const bool turnAhead = currentFrame < currentMaxFrame;
    _parts.multiTimer->show(turnAhead && manager.gameMode == GameModeType::MULTI && currentPlayer == ConstantData::PLAYER_1);
  }
  resetSubCam();
  if (_parts.ingameUI != nullptr) {
    _parts.ingameUI->setVisibleFrame(currentFrame);
    _parts.ingameUI->resetForNextRound();
  }

  if (currentFrame >= currentMaxFrame) {
    endMatch();
  } else if (frameOver && manager.gameMode != GameModeType::MULTI) {
    saveTemp();
  }
}

bool Game::isFrameOver(int frame, int round) {
  if (frame < defaultMaxFrame - 1) {
    if (pinBitmask == 0) currentRound = 2;  // a strike or spare ends an ordinary frame
    // currentRound is already one ahead here. With pins standing after the first ball it is 1 and
    // the frame goes on; after the second it is 2 and the frame ends.
    return currentRound > 1;
  }
  // The last-frame rule, also for every frame added by a continue.
  if (round == 0) return false;
  if (round == 1) {
    const ScoreList& scores = throwerScores();
    // The ball just counted is the last record, so the one before it is the frame's first. 10 then
    // 6, or 7 then 3, earns a third ball; 7 then 2 ends the frame.
    const bool firstWasStrike = scores.size() >= 2 && scores[scores.size() - 2].pinCount == 10;
    return pinBitmask != 0 && !firstWasStrike;
  }
  return true;
}

void Game::endMatch() {
  GameManager& manager = GameManager::Instance();
  const int mine = getTotalScore(ConstantData::PLAYER_1);
  const int theirs = getTotalScore(ConstantData::PLAYER_2);
  manager.isWin = mine > theirs ? ConstantData::WIN : (mine < theirs ? ConstantData::LOSE : ConstantData::DRAW);
  const bool offerContinue = manager.gameMode == GameModeType::STAGE && mine < manager.stageScore1;
  const std::string popup = offerContinue ? ConstantData::POPUP_CONTINUE : ConstantData::POPUP_GAME_OVER;
  if (_parts.multiTimer != nullptr) _parts.multiTimer->stopCheck();
  if (_parts.ball != nullptr) _parts.ball->stopBall();
  if (_parts.popups != nullptr) _parts.popups->showPopup(popup, 0, true);
  matchEnded(popup);
}

void Game::turnOver() {
  const GameManager& manager = GameManager::Instance();
  currentRound = 0;
  // With two players a frame takes two turns: after the first, currentTurn is 1 and the frame
  // stays; after the second it is 2, goes back to 0 and the frame advances. In one-player modes
  // each turn advances the frame.
  currentTurn += 1;
  currentPlayer = nextPlayerAfter(currentPlayer);
  if (currentTurn > 1 || isOnePlayerMode()) {
    currentTurn = 0;
    currentFrame += 1;
  }
  resetPins();
  if (manager.gameMode == GameModeType::STAGE && !manager.isBonusStage && _parts.mapTools != nullptr) {
    // Frames added by continues reuse the last frame's layout.
    _parts.mapTools->loadFrameData(PlayerInfo::Instance().level, std::min(currentFrame, defaultMaxFrame - 1),
                                   manager.isBonusStage);
  }
  // The ball stays stopped until setPlayableBall puts it in STAND_BY. Past the last frame no new
  // turn is opened below, and setNextRound goes on to endMatch.
  if (_parts.ball != nullptr) _parts.ball->setBallStatus(BallStatus::STOP);
  if (currentFrame < currentMaxFrame) {
    if (manager.gameMode == GameModeType::STAGE) {
      startCamMove();
    } else if (_parts.ingameUI != nullptr) {
      _parts.ingameUI->setTurnNotice(currentPlayer);
    }
  }
}

void Game::resetPins() {
  if (GameManager::Instance().isBonusStage) {
    for (MatchPinRack* rack : _parts.pinControls) {
      // One standing pin on any rack leaves all racks and pinBitmask as they are, so the next
      // record counts on from there: 40 pins down, then 25 more, gives records of 40 and 65.
      if (!rack->isClearAllPins()) return;  // the same standing pins meet the next ball
    }
  }
  for (MatchPinRack* rack : _parts.pinControls) rack->resetPin();
  if (_parts.ingameUI != nullptr) _parts.ingameUI->resetPinVisualizer();
  pinBitmask = ConstantData::FULL_RACK;
}

void Game::continueGame() {
  playSound("continue");
  if (_parts.ingameUI != nullptr) _parts.ingameUI->addFrameBox();
  // Only the current limit grows. defaultMaxFrame stays, so isFrameOver applies the last-frame
  // rule to the added frame and turnOver reuses the last layout. After five frames currentFrame is
  // 5, and a limit of 6 lets setPlayableBall through again.
  currentMaxFrame += 1;
  GameManager::Instance().continueCount += 1;
  startCamMove();
}

// --- Cameras, tutorial, balls and sound -----------------------------------------------

void Game::resetSubCam() {
  if (_parts.cameras == nullptr || !_parts.cameras->hasSubCamera()) return;
  _parts.cameras->useSubCamera(currentPlayer == ConstantData::PLAYER_MULTI);
}

void Game::setLookSubcam(bool isLookAt) {
  if (_parts.cameras == nullptr) return;
  const bool opponentThrows =
      GameManager::Instance().gameMode == GameModeType::MULTI && currentPlayer == ConstantData::PLAYER_MULTI;
  _parts.cameras->setLookSubcam(opponentThrows && isLookAt);
}

void Game::showTutorial() {
  if (currentPlayer == ConstantData::PLAYER_MULTI) return;
  if (_parts.ball != nullptr && _parts.ball->ballStatus() == BallStatus::STAND_BY) {
    if (_parts.ingameUI != nullptr) _parts.ingameUI->showTutorial();
  } else {
    // The ball is not ready yet, so the request is kept as a flag; setPlayableBall sees it and
    // calls again once the ball stands by.
    isTutorial = true;
  }
}

void Game::showTiltTutorial() {
  if (currentPlayer == ConstantData::PLAYER_MULTI || _parts.ingameUI == nullptr) return;
  _parts.ingameUI->setTutorialStep(TUTORIAL_STEP::CONTROL);
}

void Game::changedBall(int index) {
  if (_parts.ball != nullptr) _parts.ball->ballChanged(index);
  if (GameManager::Instance().gameMode == GameModeType::MULTI) sendBallChanged(index);
}

void Game::changedEnemyBall(int index) {
  // Ignored during player 1's turn and once the ball has left STAND_BY, so a change from the other
  // side cannot swap a rolling ball. setNextRound sets the opponent's ball type anyway when the
  // turn passes over.
  if (currentPlayer != ConstantData::PLAYER_1 && _parts.ball != nullptr &&
      _parts.ball->ballStatus() == BallStatus::STAND_BY) {
    _parts.ball->ballChanged(index);
  }
}

void Game::changedSound(bool isSound) {
  if (_parts.ball != nullptr) _parts.ball->setMute(!isSound);
  for (MatchPinRack* rack : _parts.pinControls) rack->changedSound(isSound);
}

void Game::onTouch(int, int, float, float, float, float) {}
void Game::onKey(int) {}

void Game::setVersusParts(MatchVersus* versus, MatchPopups* popups) {
  // Assigned even when null, which detaches the versus exchange; a null `popups` leaves the
  // present one in place.
  _parts.versus = versus;
  if (popups != nullptr) _parts.popups = popups;
}

void Game::setScreenParts(MatchScreen* screen, MatchPopups* popups, MatchCameras* cameras) {
  if (screen != nullptr) _parts.ingameUI = screen;
  if (popups != nullptr) _parts.popups = popups;
  if (cameras != nullptr) _parts.cameras = cameras;
}

void Game::versusPeerTurn() {
  if (_parts.versus != nullptr) _parts.versus->startPeerTurn();
}

void Game::sendMultiData() {
  if (_parts.versus != nullptr && GameManager::Instance().gameMode == GameModeType::MULTI &&
      currentPlayer == ConstantData::PLAYER_1) {
    _parts.versus->sendThrow();
  }
}

void Game::sendBallChanged(int index) {
  if (_parts.versus != nullptr) _parts.versus->sendBallChanged(index);
}

void Game::playSound(const char* clipName) {
  AudioDevice::current().playOneShot(AudioClips::get(clipName), 1.0f, 0.0f);
}
