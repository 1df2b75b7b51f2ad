// The fly-over routine.
#include "lane/cameras/camera_move.h"

#include "lane/bezier.h"
#include "match/game.h"
#include "platform/core/time.h"
#include "platform/scene/transform.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"

// Flies the camera along one Bézier curve through a coroutine that holds at the first point, then
// moves a little each frame. camStart() stops an earlier run first, so two runs never move the
// camera at once. _time carries the progress, and placeAt() turns its share of TOTAL_TIME into a
// position and angles. The turn or frame notice comes only after the last point is reached.
void CameraMove::camStart() {
  stopRoutine(_work);
  _work = startRoutine(cameraWork());
}

void CameraMove::placeAt(float mu) {
  std::vector<Vector3> positions, angles;
  for (Transform* point : _bezierPoint) {
    positions.push_back(point->position());
    Vector3 angle = point->localEulerAngles();
    // Angles read back in [0, 360): take each one the short way round from the one
    // before, so a point at 359 degrees after one at 2 does not spin the camera.
    if (!angles.empty()) {
      // Each angle is compared with the one before it as already adjusted, so the shift carries
      // on: 350, 10, 5 becomes 350, 370, 365.
      for (int axis = 0; axis < 3; ++axis) {
        while (angle[axis] - angles.back()[axis] > 180.0f) angle[axis] -= 360.0f;
        while (angle[axis] - angles.back()[axis] < -180.0f) angle[axis] += 360.0f;
      }
    }
    angles.push_back(angle);
  }
  _moveCam->setPosition(Bezier::GetPosition(positions, mu));
  _moveCam->setLocalEulerAngles(Bezier::GetPosition(angles, mu));
}

Routine CameraMove::cameraWork() {
  _time = 0.0f;
  // With fewer than three points the run ends here, without touching the camera, the skip button
  // or the notices.
  if (_bezierPoint.size() <= 2 || _moveCam == nullptr) co_return;
  _moveCam->setPosition(_bezierPoint.front()->position());
  _moveCam->setLocalEulerAngles(_bezierPoint.front()->localEulerAngles());
  co_await WaitForSeconds(HOLD_SECONDS);

  Game* game = Game::Instance();
  const auto mode = GameManager::Instance().gameMode;
  if (game != nullptr && game->currentPlayer == ConstantData::PLAYER_MULTI) {
    // The loop below then places the camera at the last point on its first pass and leaves, so the
    // closing notice still appears.
    _time = TOTAL_TIME;  // the opponent's turn has no fly-over
  } else {
    if (setSkipButton) setSkipButton(true);
    if (showsNotice && (mode == GameManager::GameModeType::STAGE || mode == GameManager::GameModeType::PIN_100) && game != nullptr &&
        game->parts().ingameUI != nullptr) {
      game->parts().ingameUI->setStageAlert(false);
    }
  }
  while (true) {
    _time += Time::deltaTime();
    // Placed before the time check, so the last pass lands exactly on the end point even when the
    // frame overshoots TOTAL_TIME.
    placeAt(_time / TOTAL_TIME);
    if (_time >= TOTAL_TIME) break;
    co_await EndOfFrame{};
  }
  if (game != nullptr && showsNotice) {
    if (mode == GameManager::GameModeType::OFFLINE || mode == GameManager::GameModeType::MULTI) {
      if (game->parts().ingameUI != nullptr) game->parts().ingameUI->setTurnNotice(game->currentPlayer);
    } else {
      game->setFrameNotice();
    }
  }
  if (setSkipButton) setSkipButton(false);
}
