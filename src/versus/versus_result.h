// The versus result, as the versus result panel shows it: books the win, loss or draw
// and the versus statistics in the profile, pays the pot (twice the stake for a win,
// the stake back for a draw, nothing for a loss) exactly once per match, and counts
// the pot over to the winner. The panel shows the amounts, plays the sounds it is told
// and calls update() once per displayed frame.
#pragma once

#include <cstdint>
#include <functional>

class VersusResult {
 public:
  static constexpr float SOUND_DELAY_SECONDS = 0.5f;
  static constexpr float POT_SECONDS = 0.5f;

  enum class Outcome { WIN = 1, DRAW = 0, LOSE = -1 };

  struct MatchFacts {
    int isWin = 0;              ///< GameManager's isWin: 1, 0 or -1
    std::int64_t stake = 0;     ///< bettingPrice
    int totalScore = 0;         ///< the local player's total
    bool perfectGame = false;   ///< the local player's
  };

  /// Books and pays. A second call for the same match changes nothing and returns false.
  bool settle(const MatchFacts& facts);
  bool isSettled() const { return _settled; }

  /// The pot animation; `playRewardSound` is called once when the pot starts to move.
  void update(float deltaSeconds, const std::function<void()>& playRewardSound = {});

  Outcome outcome() const { return _outcome; }
  std::int64_t payout() const { return _payout; }
  /// What the texts show now: the pot, and the reward counting up on the taker's side.
  std::int64_t potShown() const { return _pot; }
  std::int64_t myRewardShown() const { return _myReward; }
  std::int64_t enemyRewardShown() const { return _enemyReward; }
  /// Panels: the player's shows a lose panel on a loss; the opponent's on a win.
  bool myPanelIsWin() const { return _outcome != Outcome::LOSE; }
  bool enemyPanelIsWin() const { return _outcome != Outcome::WIN; }
  bool myArrowShown() const { return _outcome != Outcome::LOSE; }
  bool enemyArrowShown() const { return _outcome != Outcome::WIN; }

 private:
  bool _settled = false;
  Outcome _outcome = Outcome::DRAW;
  std::int64_t _stake = 0;
  std::int64_t _payout = 0;
  float _elapsed = 0.0f;
  bool _soundPlayed = false;
  std::int64_t _pot = 0;
  std::int64_t _myReward = 0;
  std::int64_t _enemyReward = 0;
};
