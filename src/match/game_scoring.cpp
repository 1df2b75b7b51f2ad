// The match's scores and the naming of each counted ball, with the strike and spare
// counters kept beside the throw lists.
#include "match/frame_scoring.h"
#include "match/game.h"
#include "match/pin_state_naming.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"

int Game::getTotalScore(int player) const {
  return player == ConstantData::PLAYER_1 ? FrameScoring::totalScore(_myScore, myBonusScore)
                                          : FrameScoring::totalScore(_enemyScore, enemyBonusScore);
}

int Game::getStrikeCount(int player) const {
  return player == ConstantData::PLAYER_1 ? _myStrikeCount : _enemyStrikeCount;
}

// The last frame can hold three strikes, hence the 2 extra: 5 frames need a run of 7. A continue
// that raises currentMaxFrame raises the target too.
bool Game::isPerfectGame(int player) const { return strikeChains(player) == currentMaxFrame + 2; }

int Game::getBonusTotalPin() const { return FrameScoring::bonusTotalPin(_myScore); }

// Call it once per counted ball, after the score is appended and pinBitmask holds the pins left
// standing; a second call would count the same strike or spare twice.
void Game::checkPinState() {
  const GameManager& manager = GameManager::Instance();
  if (manager.gameMode == GameModeType::STAGE && manager.isBonusStage) return;  // bonus stages name nothing

  const bool isPlayer1 = currentPlayer == ConstantData::PLAYER_1;
  const ScoreList& scores = isPlayer1 ? _myScore : _enemyScore;
  if (scores.empty()) return;
  const Score& last = scores.back();

  // Both conditions matter: a gutter ball that still scored pins is named by its pins below.
  if (_parts.ball != nullptr && _parts.ball->isGutter() && last.pinCount == 0) {
    _lastSplitState = SPLIT_TYPE::GUTTER;  // the strike run goes on past a gutter ball
    return;
  }

  int& strikeRun = isPlayer1 ? _myStrikeChains : _enemyStrikeChains;
  int& strikeCount = isPlayer1 ? _myStrikeCount : _enemyStrikeCount;
  // Despite its name this is a running total: no branch here sets it back to zero, unlike the
  // strike run.
  int& spareCount = isPlayer1 ? _mySpareChains : _enemySpareChains;
  PlayerInfo& profile = PlayerInfo::Instance();
  const bool inStage = manager.gameMode == GameModeType::STAGE;
  const bool inVersus = manager.gameMode == GameModeType::MULTI;

  SPLIT_TYPE name;
  if (PinStateNaming::isFreshRack(scores)) {
    if (pinBitmask == 0) {
      // Raised before naming, so strikeName sees this ball included: a third strike in a row
      // passes 3.
      strikeRun += 1;
      strikeCount += 1;
      if (isPlayer1 && inStage) profile.setStageStrikeCount(PlayerInfo::plusSaturated(profile.stageStrikeCount(), 1));
      if (isPlayer1 && inVersus) profile.setMultiStrikeCount(PlayerInfo::plusSaturated(profile.multiStrikeCount(), 1));
      name = PinStateNaming::strikeName(strikeRun, currentMaxFrame, defaultMaxFrame);
    } else {
      strikeRun = 0;
      name = PinStateNaming::leaveName(pinBitmask);
    }
  } else if (pinBitmask != 0) {
    // MISS needs the whole rack still standing; a second ball that leaves mask 7 is an ERROR even
    // if it hit nothing.
    name = pinBitmask == ConstantData::FULL_RACK ? SPLIT_TYPE::MISS : SPLIT_TYPE::ERROR;
  } else {
    spareCount += 1;
    if (isPlayer1 && inStage) profile.setStageSpareCount(PlayerInfo::plusSaturated(profile.stageSpareCount(), 1));
    if (isPlayer1 && inVersus) profile.setMultiSpareCount(PlayerInfo::plusSaturated(profile.multiSpareCount(), 1));
    // _lastSplitState still holds the previous ball's name here, because the new one is stored
    // only at the end. After GUTTER, MISS or ERROR the result is a plain SPARE, after any other
    // name SPLIT_MADE. ALL_SPARE is tested first and wins over both, as on the fifth spare of a
    // 5-frame match.
    if (spareCount == currentMaxFrame) {
      name = SPLIT_TYPE::ALL_SPARE;
    } else if (_lastSplitState == SPLIT_TYPE::GUTTER || _lastSplitState == SPLIT_TYPE::MISS ||
               _lastSplitState == SPLIT_TYPE::ERROR) {
      name = SPLIT_TYPE::SPARE;
    } else {
      name = SPLIT_TYPE::SPLIT_MADE;
    }
  }
  _lastSplitState = name;
}
