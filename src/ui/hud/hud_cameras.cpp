/*
 * Tells the screen about the flight before the cameras start it.
 */
#include "ui/hud/hud_cameras.h"

#include "ui/hud/ui_ingame.h"

void HudCameras::startCamMove() {
  _screen.cameraFlightStarted();
  _cameras.startCamMove();
}
