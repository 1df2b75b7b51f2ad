// What the match asks of the cameras: the fly-over that opens a stage frame, the switch
// between the main camera and the sub camera that watches the versus opponent's ball.
#pragma once

class MatchCameras {
 public:
  virtual ~MatchCameras() = default;

  /// Starts the fly-over; when it ends it shows the turn or frame notice.
  virtual void startCamMove() = 0;
  /// Jumps the fly-over to its end.
  virtual void skipCamMove() = 0;
  /// Main camera on and sub camera off, or the reverse (the sub camera is reset).
  virtual void useSubCamera(bool useSub) = 0;
  virtual void setLookSubcam(bool isLookAt) = 0;
  virtual bool hasSubCamera() const = 0;
};
