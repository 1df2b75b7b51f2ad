// Following the timing cameras.
#include "window/camera_bridge.h"

#include "lane/cameras/camera_move.h"
#include "lane/cameras/lane_cameras.h"
#include "match/game.h"
#include "match/headless/headless_cameras.h"
#include "platform/input/input_source.h"

void CameraBridge::update() {
  if (_timing.flights != _flights) {
    _flights = _timing.flights;
    _cameras.startCamMove();
  }
  if (_timing.subCameraOn != _sub) {
    _sub = _timing.subCameraOn;
    _cameras.useSubCamera(_sub);
  }
  _cameras.setLookSubcam(_timing.subCameraLooking);
  // A tap during the fly-over skips it (the in-game skip button, until the screen has one).
  if (_cameras.camMove != nullptr && _cameras.camMove->isFlying()) {
    const bool tapped = Input::getMouseButtonDown(0) || (Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began);
    if (tapped) {
      if (Game* game = Game::Instance()) game->skipCamMove();
      _cameras.skipCamMove();
    }
  }
}
