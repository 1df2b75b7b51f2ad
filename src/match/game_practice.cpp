// Spare practice on the match's own road: the rack holds one leave, every ball is one
// attempt at it (made when every standing pin goes down), and after the count the same
// leave, or a fresh one drawn at random, is set again for the next ball. Nothing of the
// profile changes; the makes and misses go to the practice counters.
#include <vector>

#include "match/game.h"
#include "match/pin_state_naming.h"
#include "platform/core/random.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "profile/practice_record.h"

bool Game::isPracticeMode() const { return GameManager::Instance().gameMode == GameModeType::PRACTICE; }

int Game::drawPracticeLeave() {
  const auto table = PinStateNaming::leaveTable();
  std::vector<int> choices;
  for (const auto& [mask, name] : table) {
    // The same leave twice in a row would not feel random.
    if (mask != _practiceLeave) choices.push_back(mask);
  }
  const int pick = Random::global().range(0, static_cast<int>(choices.size()));
  return choices[static_cast<std::size_t>(pick)];
}

void Game::setPracticeRack() {
  const GameManager& manager = GameManager::Instance();
  if (manager.isPracticeRandom) {
    _practiceLeave = drawPracticeLeave();
  } else if (PracticeRecord::isLeave(manager.practiceLeave)) {
    _practiceLeave = manager.practiceLeave;
  } else {
    // No leave was chosen (a practice started from a command line): the first of the table.
    _practiceLeave = PinStateNaming::leaveTable().front().first;
  }
  for (MatchPinRack* rack : _parts.pinControls) rack->setStandingPins(_practiceLeave);
  pinBitmask = _practiceLeave;
  if (_parts.ingameUI != nullptr) _parts.ingameUI->setPinVisualizer(_practiceLeave);
}

void Game::countPracticeBall() {
  const bool made = pinBitmask == 0;
  PracticeRecord::Instance().record(_practiceLeave, made);
  if (_parts.ingameUI != nullptr) _parts.ingameUI->setPinVisualizer(pinBitmask);
  practiceCounted(made);
}

void Game::setNextPracticeBall() {
  _isOrganizing = false;
  if (_parts.ball != nullptr) {
    _parts.ball->reset(true);
    _parts.ball->ballChanged(PlayerInfo::Instance().equipBall());
  }
  resetItems();
  GameManager::Instance().isSkipRound = false;
  setPracticeRack();
  resetSubCam();
  if (_parts.ingameUI != nullptr) _parts.ingameUI->resetForNextRound();
  setPlayableBall();
}
