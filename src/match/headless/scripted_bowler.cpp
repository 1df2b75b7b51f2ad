/*
 * Adds up frame time while the ball stands by for a local player and throws once AIM_SECONDS is
 * reached. Any update without that condition starts the aim over.
 */
#include "match/headless/scripted_bowler.h"

#include "match/game.h"
#include "platform/core/time.h"
#include "profile/constant_data.h"

void ScriptedBowler::update() {
  const Game* game = Game::Instance();
  const bool myThrow = game != nullptr && game->currentPlayer != ConstantData::PLAYER_MULTI &&
                       !game->isOrganizing() && !game->isMatchOver();
  if (!myThrow || _ball.ballStatus() != BallStatus::STAND_BY) {
    _standingBy = 0.0f;
    return;
  }
  _standingBy += Time::deltaTime();
  if (_standingBy >= AIM_SECONDS) {
    _standingBy = 0.0f;
    _ball.startBall(0.0f);
  }
}
