// The match's cameras as the HUD sees them: while the fly-over runs the camera-skip button
// stands in for the pause button, and the stage banner goes after the flight's first second.
#pragma once

#include "match/match_cameras.h"
#include "platform/scene/component.h"

class UIIngame;

class HudCameras : public Component, public MatchCameras {
 public:
  HudCameras(MatchCameras& cameras, UIIngame& screen) : _cameras(cameras), _screen(screen) {}

  void startCamMove() override;
  void skipCamMove() override { _cameras.skipCamMove(); }
  void useSubCamera(bool useSub) override { _cameras.useSubCamera(useSub); }
  void setLookSubcam(bool isLookAt) override { _cameras.setLookSubcam(isLookAt); }
  bool hasSubCamera() const override { return _cameras.hasSubCamera(); }

 private:
  MatchCameras& _cameras;
  UIIngame& _screen;
};
