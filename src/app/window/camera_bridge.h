// Until the match scene takes the lane's cameras as its own, the window follows the
// scene's timing cameras with the real ones: each fly-over they start is flown by the
// lane's fly-over (without a second notice), and their sub-camera switch is applied.
#pragma once

#include "platform/scene/component.h"

class HeadlessCameras;
class LaneCameras;

class CameraBridge : public Component {
 public:
  CameraBridge(HeadlessCameras& timing, LaneCameras& cameras) : _timing(timing), _cameras(cameras) {}
  void update() override;

 private:
  HeadlessCameras& _timing;
  LaneCameras& _cameras;
  int _flights = 0;
  bool _sub = false;
};
