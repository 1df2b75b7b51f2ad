// The match's cameras together: the main camera (its follow and gutter moves belong to
// the ball), the stage fly-over and the versus sub camera, as the match asks for them.
#pragma once

#include "match/match_cameras.h"
#include "platform/scene/component.h"

class Camera;
class CameraMove;
class Scene;
class SubCameraController;

class LaneCameras : public Component, public MatchCameras {
 public:
  Camera* mainCamera = nullptr;
  Camera* subCamera = nullptr;
  CameraMove* camMove = nullptr;
  SubCameraController* subController = nullptr;

  void startCamMove() override;
  void skipCamMove() override;
  void useSubCamera(bool useSub) override;
  void setLookSubcam(bool isLookAt) override;
  bool hasSubCamera() const override { return subCamera != nullptr; }

  /// Finds "MainCamera" (or the ball's "Main Camera"), "SubCamera" and "Ball" in `scene`, adds the Camera components
  /// they lack, the fly-over with its points (ending at the main camera's pose) and the
  /// sub camera's tracking, and returns the cameras for the match's parts.
  static LaneCameras& install(Scene& scene);
};
