// The local players of a headless physics match. When the match hands the ball to
// player 1 or 2 they take a moment to aim, then either throw the way the computer
// bowler aims (autoplay) or play the next scripted gesture through the touch path.
// The versus opponent's balls are the match's own (the computer bowler).
#pragma once

#include <vector>

#include "lane/throw_gesture.h"
#include "platform/scene/component.h"

class Computer;
class Game;
class MoveBall;
class ScriptedInputSource;

class AutoBowler : public Component {
 public:
  /// Seconds a player looks down the lane before the throw.
  static constexpr float AIM_SECONDS = 1.0f;

  /// Autoplay: every local ball on the computer's aim.
  AutoBowler(Game& game, MoveBall& ball, Computer& computer);
  /// Scripted: each local ball plays the next gesture on `input`.
  AutoBowler(Game& game, MoveBall& ball, ScriptedInputSource& input, std::vector<ThrowGesture> throws);

  void update() override;

  /// The scripted throws are used up and the ball waits for another.
  bool isOutOfThrows() const;
  int throwsLeft() const { return static_cast<int>(_throws.size() - _next); }

 private:
  Game& _game;
  MoveBall& _ball;
  Computer* _computer = nullptr;
  ScriptedInputSource* _input = nullptr;
  std::vector<ThrowGesture> _throws;
  std::size_t _next = 0;
  float _standingBy = 0.0f;
  bool _busy = false;  ///< a throw was started and the ball has not been released yet
};
