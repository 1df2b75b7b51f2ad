/*
 * A state machine on accumulated frame time that only moves forward. The ready signal and the
 * taking of the stake each happen once, because their phase is left in the same call.
 */
#include "versus/multi_start_flow.h"

#include <algorithm>

#include "profile/game_manager.h"
#include "profile/player_info.h"

// A negative stake counts as 0.
MultiStartFlow::MultiStartFlow(std::int64_t stake, Hooks hooks)
    : _stake(std::max<std::int64_t>(stake, 0)), _hooks(std::move(hooks)), _myBet(_stake), _enemyBet(_stake) {}

void MultiStartFlow::update(float deltaSeconds) {
  if (_phase == Phase::STARTED) return;
  _elapsed += std::max(deltaSeconds, 0.0f);
  switch (_phase) {
    case Phase::OPENING:
      if (_elapsed < FIRST_WAIT_SECONDS) return;
      _phase = Phase::MOVING_STAKES;
      if (_stake > 0 && _hooks.playRewardSound) _hooks.playRewardSound();
      // Moving starts in this same frame, so after a long one, with 1.5 s or more elapsed, the
      // flow goes straight on to waiting.
      moveStakes();
      return;
    case Phase::MOVING_STAKES: moveStakes(); return;
    case Phase::WAITING_FOR_OTHER: {
      if (_elapsed - _readyAt < READY_WAIT_SECONDS) return;
      const GameManager& manager = GameManager::Instance();
      if (manager.isReadyForStart || manager.isComputer) start();
      return;
    }
    case Phase::STARTED: return;
  }
}

void MultiStartFlow::moveStakes() {
  const float moving = _elapsed - FIRST_WAIT_SECONDS;
  // The share reaches 1 after 0.5 s: for a stake of 100, at 0.25 s both bets show 50 and the pot
  // 100.
  const double p = std::min(2.0 * moving, 1.0);
  _myBet = _enemyBet = static_cast<std::int64_t>(static_cast<double>(_stake) * (1.0 - p));
  _totalBet = static_cast<std::int64_t>(2.0 * static_cast<double>(_stake) * p);
  if (moving < POT_SECONDS) return;
  _phase = Phase::WAITING_FOR_OTHER;
  _readyAt = _elapsed;
  if (_hooks.sendReady) _hooks.sendReady();
}

void MultiStartFlow::start() {
  _phase = Phase::STARTED;
  // Cleared so that this match's signal cannot start the next one.
  GameManager::Instance().isReadyForStart = false;
  // The stake leaves the chips here and nowhere else; the result pays the pot.
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setGold(profile.gold() - _stake);
  if (_hooks.startMatch) _hooks.startMatch();
}
