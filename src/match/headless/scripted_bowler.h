// The scripted local players of a headless match: when the ball is handed to player 1
// or 2 they take a moment to aim, then throw it.
#pragma once

#include "match/match_ball.h"
#include "platform/scene/component.h"

class ScriptedBowler : public Component {
 public:
  static constexpr float AIM_SECONDS = 1.0f;

  explicit ScriptedBowler(MatchBall& ball) : _ball(ball) {}
  void update() override;

 private:
  MatchBall& _ball;
  float _standingBy = 0.0f;
};
