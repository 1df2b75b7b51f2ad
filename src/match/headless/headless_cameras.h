// The cameras of a headless match: no picture, but the fly-over keeps its timing (a
// one-second hold on its first point, then three seconds of flight, skippable) and ends
// the way the real one does, with the frame or turn notice.
#pragma once

#include "match/match_cameras.h"
#include "platform/scene/component.h"

class HeadlessCameras : public Component, public MatchCameras {
 public:
  static constexpr float HOLD_SECONDS = 1.0f;
  static constexpr float FLIGHT_SECONDS = 3.0f;

  void startCamMove() override;
  void skipCamMove() override { _flightTime = FLIGHT_SECONDS; }
  void useSubCamera(bool useSub) override { subCameraOn = useSub; }
  void setLookSubcam(bool isLookAt) override { subCameraLooking = isLookAt; }
  bool hasSubCamera() const override { return true; }

  int flights = 0;
  bool subCameraOn = false;
  bool subCameraLooking = false;

 private:
  Routine cameraWork();
  float _flightTime = 0.0f;
  RoutineHandle _flight;
};
