/*
 * Times the fly-over with one coroutine and one counter: the flight loop runs until _flightTime
 * reaches FLIGHT_SECONDS, so a skip only has to raise the counter.
 */
#include "match/headless/headless_cameras.h"

#include "match/game.h"
#include "platform/core/time.h"
#include "profile/constant_data.h"

void HeadlessCameras::startCamMove() {
  ++flights;
  // Cancels a flight still under way, so that two flights cannot both end in a notice.
  stopRoutine(_flight);
  _flight = startRoutine(cameraWork());
}

Routine HeadlessCameras::cameraWork() {
  // Zeroed before the hold, not after it: a skip during the hold then survives and the flight loop
  // is passed over, though the hold is still waited out.
  _flightTime = 0.0f;
  co_await WaitForSeconds(HOLD_SECONDS);
  Game* game = Game::Instance();
  if (game == nullptr) co_return;
  if (game->currentPlayer == ConstantData::PLAYER_MULTI) _flightTime = FLIGHT_SECONDS;  // no flight on their turn
  while (_flightTime < FLIGHT_SECONDS) {
    co_await NextFrame{};
    _flightTime += Time::deltaTime();
  }
  const auto mode = GameManager::Instance().gameMode;
  if (mode == GameManager::GameModeType::OFFLINE || mode == GameManager::GameModeType::MULTI) {
    if (game->parts().ingameUI != nullptr) game->parts().ingameUI->setTurnNotice(game->currentPlayer);
  } else {
    game->setFrameNotice();
  }
}
