// Setting up the match's cameras.
#include "lane/cameras/lane_cameras.h"

#include <string>

#include "content/lane/lane_dimensions.h"
#include "lane/cameras/camera_move.h"
#include "lane/cameras/sub_camera_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

// Finds or builds the match's cameras and passes requests on to them. install comes first: it
// fills the pointers the other methods use, keeping objects and components the scene already has
// and creating the cameras it lacks. Fly-over requests then go to CameraMove, while useSubCamera
// swaps which of the two cameras draws. The look-at switch is static in SubCameraController, so
// setting it needs no pointer.
void LaneCameras::startCamMove() {
  if (camMove != nullptr) camMove->camStart();
}

void LaneCameras::skipCamMove() {
  if (camMove != nullptr) camMove->skip();
}

// Without a sub camera nothing changes, so the main camera is not switched off with no other to
// take over. Switching in also resets the controller, which clears the look-at switch, so tracking
// has to be turned on after this call.
void LaneCameras::useSubCamera(bool useSub) {
  if (subCamera == nullptr) return;
  subCamera->setEnabled(useSub);
  if (mainCamera != nullptr) mainCamera->setEnabled(!useSub);
  if (useSub && subController != nullptr) subController->reset();
}

void LaneCameras::setLookSubcam(bool isLookAt) { SubCameraController::setLookAt(isLookAt); }

LaneCameras& LaneCameras::install(Scene& scene) {
  GameObject* rigObject = scene.find("Cameras");
  if (rigObject == nullptr) rigObject = &scene.createObject("Cameras");
  LaneCameras* rig = rigObject->getComponent<LaneCameras>();
  if (rig == nullptr) rig = &rigObject->addComponent<LaneCameras>();

  GameObject* main = scene.find("MainCamera");
  if (main == nullptr) main = scene.find("Main Camera");  // the ball's follow camera
  if (main == nullptr) {
    main = &scene.createObject("MainCamera");
    main->transform().setPosition(Vector3(0, 3.0f, -7.0f));
    main->transform().lookAt(Vector3(0, 0.2f, 55.0f));
  }
  rig->mainCamera = main->getComponent<Camera>();
  if (rig->mainCamera == nullptr) rig->mainCamera = &main->addComponent<Camera>();

  GameObject* sub = scene.find("SubCamera");
  if (sub == nullptr) {
    sub = &scene.createObject("SubCamera");
    sub->transform().setPosition(Vector3(0, 3.5f, -6.0f));
    sub->transform().lookAt(Vector3(0, 0.5f, 20.0f));
  }
  rig->subCamera = sub->getComponent<Camera>();
  if (rig->subCamera == nullptr) {
    rig->subCamera = &sub->addComponent<Camera>();
    // Only a camera added here starts switched off; one found in the scene keeps its state.
    rig->subCamera->setEnabled(false);
  }
  rig->subCamera->depth = rig->mainCamera->depth + 1;
  rig->subController = sub->getComponent<SubCameraController>();
  if (rig->subController == nullptr) {
    rig->subController = &sub->addComponent<SubCameraController>();
    rig->subController->_camera = rig->subCamera;
    rig->subController->_originFov = rig->subCamera->fieldOfView;
  }
  // With no ball the target stays as it was, and the controller does not track while it is null.
  if (GameObject* ball = scene.find("Ball")) rig->subController->_target = &ball->transform();

  // The fly-over: from beside the pins, up over the lane and down to the bowler's view.
  rig->camMove = rigObject->getComponent<CameraMove>();
  if (rig->camMove == nullptr) rig->camMove = &rigObject->addComponent<CameraMove>();
  rig->camMove->_moveCam = &main->transform();
  // Emptied first, so a repeated install flies through the four points made below and not the
  // earlier ones too.
  rig->camMove->_bezierPoint.clear();
  struct Point {
    Vector3 position;
    Vector3 euler;
  };
  const float head = LaneDimensions::HEAD_PIN_Z;
  const Point points[] = {{{-2.5f, 2.6f, head - 12.0f}, {8.0f, 10.0f, 0.0f}},
                          {{-6.0f, 10.0f, head - 40.0f}, {20.0f, 12.0f, 0.0f}},
                          {{-2.5f, 7.0f, 20.0f}, {12.0f, 6.0f, 0.0f}}};
  int index = 0;
  for (const Point& p : points) {
    GameObject& point = scene.createObject("CamPoint" + std::to_string(index++), &rigObject->transform());
    point.transform().setPosition(p.position);
    point.transform().setLocalEulerAngles(p.euler);
    rig->camMove->_bezierPoint.push_back(&point.transform());
  }
  // The fixed points took indices 0 to 2, so this is CamPoint3. It copies the main camera's pose
  // at this moment; moving that camera later does not move the end of the flight.
  GameObject& last = scene.createObject("CamPoint" + std::to_string(index), &rigObject->transform());
  last.transform().setPosition(main->transform().position());
  last.transform().setLocalEulerAngles(main->transform().localEulerAngles());
  rig->camMove->_bezierPoint.push_back(&last.transform());
  return *rig;
}
