// What the bridge needs of a running match: the opponent's item message is applied only
// while the opponent aims (current player PLAYER_MULTI) and the ball stands by. The
// match registers itself with Adapter::setMatch while it runs.
#pragma once

class AdapterMatch {
 public:
  virtual ~AdapterMatch() = default;
  virtual int currentPlayer() const = 0;
  /// The ball has not been thrown yet.
  virtual bool isBallStandingBy() const = 0;
  virtual void item_SizeUp(bool enable) = 0;
  virtual void item_gutterBlocker(bool enable) = 0;
  virtual void item_randomBonusPin(bool enable) = 0;
  virtual void item_twinBall(bool enable) = 0;
  virtual void item_ghostBall(bool enable) = 0;
};
