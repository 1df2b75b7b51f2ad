// The versus start, as the versus start popup shows it: both stakes move into the pot,
// this side tells the other it is ready, waits for the other side (or the computer),
// takes the stake from the player's chips once and starts the match's camera flight.
// The popup only shows the amounts and plays the sound when asked; it calls update()
// once per displayed frame with the frame's scaled time step.
#pragma once

#include <cstdint>
#include <functional>

class MultiStartFlow {
 public:
  static constexpr float FIRST_WAIT_SECONDS = 1.0f;  ///< before the stakes move
  static constexpr float POT_SECONDS = 0.5f;         ///< the stakes moving into the pot
  static constexpr float READY_WAIT_SECONDS = 1.0f;  ///< after "ready" before checking the other side

  enum class Phase { OPENING, MOVING_STAKES, WAITING_FOR_OTHER, STARTED };

  struct Hooks {
    std::function<void()> playRewardSound;  ///< the stakes start to move (stake above 0)
    std::function<void()> sendReady;        ///< READY_FOR_START to the other side
    std::function<void()> startMatch;       ///< the match's camera flight
  };

  /// `stake` is GameManager's bettingPrice when the popup opens.
  MultiStartFlow(std::int64_t stake, Hooks hooks);

  void update(float deltaSeconds);

  Phase phase() const { return _phase; }
  /// What the bet texts show: each side's stake, and the pot.
  std::int64_t myBet() const { return _myBet; }
  std::int64_t enemyBet() const { return _enemyBet; }
  std::int64_t totalBet() const { return _totalBet; }
  /// Seconds since the popup opened.
  float elapsed() const { return _elapsed; }

 private:
  void moveStakes();
  void start();

  std::int64_t _stake;
  Hooks _hooks;
  Phase _phase = Phase::OPENING;
  float _elapsed = 0.0f;
  float _readyAt = 0.0f;
  std::int64_t _myBet;
  std::int64_t _enemyBet;
  std::int64_t _totalBet = 0;
};
