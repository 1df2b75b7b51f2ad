// The physics-free lane scene.
#include "content/art/preview_scene.h"

#include <string>

#include "content/art/art_dressing.h"
#include "content/art/obstacle_art.h"
#include "content/lane/lane_dimensions.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace LD = LaneDimensions;

namespace {

// Fills a scene with the named objects of a lane, adding no physics components, and then passes it
// to ArtDressing::dressScene. build() creates the lane pieces, the racks, the balls, two cameras
// and optional obstacles, while rack() hangs ten pins under a parent placed at the head pin, so
// pin spots are local offsets. Pin names repeat from rack to rack and are unique just within one.
// Most objects start out bare and are dressed at the end, once they exist; obstacles get their
// meshes at once from ObstacleArt.
void rack(Scene& scene, const std::string& name, const Vector3& headPin) {
  GameObject& rack = scene.createObject(name);
  rack.transform().setPosition(headPin);
  for (int pin = 1; pin <= 10; ++pin) {
    const LD::PinSpot spot = LD::pinSpot(pin);
    GameObject& p = scene.createObject("Pin" + std::to_string(pin), &rack.transform());
    p.transform().setLocalPosition(Vector3(spot.x, 0, spot.z));
  }
}

}  // namespace

namespace PreviewScene {

void build(Scene& scene, const PreviewOptions& options) {
  for (const char* name : {"Lane", "Gutter_L", "Gutter_R", "PinDeck", "Pit", "BackWall"}) scene.createObject(name);
  scene.createObject("GutterBlocker").setActive(false);
  if (options.hundredPins) {
    for (int r = 0; r < LD::FIELD_RACKS; ++r) {
      const LD::PinSpot head = LD::fieldRackHead(r);
      // Field racks are numbered from 1, while the single rack has no number.
      rack(scene, "PinRack" + std::to_string(r + 1), Vector3(head.x, 0, head.z));
    }
  } else {
    rack(scene, "PinRack", Vector3(0, 0, LD::HEAD_PIN_Z));
  }
  scene.createObject("SpawnPoint").transform().setPosition(Vector3(0, LD::BALL_REST_Y, 0));
  scene.createObject("Ball").transform().setPosition(Vector3(0, LD::BALL_REST_Y, 0));
  scene.createObject("TwinBall").setActive(false);

  // Where the ball's follow camera rests before a throw, as wide as in the game: the
  // benchmarks time the view a player looks at most.
  GameObject& main = scene.createObject("MainCamera");
  main.transform().setPosition(Vector3(0, LD::BALL_REST_Y + 2.6f, -7.5f));
  main.transform().setLocalEulerAngles(Vector3(6, 0, 0));
  main.addComponent<Camera>();
  GameObject& sub = scene.createObject("SubCamera");
  sub.transform().setPosition(Vector3(6.0f, 4.0f, -4.0f));
  sub.transform().lookAt(Vector3(0, 0.5f, 0));
  Camera& subCamera = sub.addComponent<Camera>();
  subCamera.fieldOfView = 40.0f;
  subCamera.depth = 1;
  // The second camera exists but stays off until something enables it.
  subCamera.setEnabled(false);

  if (options.obstacles) {
    struct Placed {
      int type;
      Vector3 position;
    };
    // The numbers follow the type order in obstacle_art.cpp: a ramp, two pillars, a spinner, a
    // speed pad and a two-part shutter.
    for (const Placed& placed : {Placed{0, {-1.2f, 0, 30}}, Placed{5, {1.4f, 0, 46}}, Placed{4, {-1.5f, 0, 52}},
                                 Placed{10, {0, 0, 66}}, Placed{12, {0.9f, 0, 18}}, Placed{15, {0, 0, 82}}}) {
      GameObject& obstacle = scene.createObject("Obstacle");
      obstacle.transform().setPosition(placed.position);
      GameObject& body = scene.createObject("Body", &obstacle.transform());
      ObstacleArt::dress(body, placed.type);
      if (placed.type >= 14) {
        // Types 14, 15 and 16 have one, two and three panels.
        const int parts = placed.type - 13;
        for (int part = 0; part < parts; ++part) {
          GameObject& shutter = scene.createObject("Shutter", &obstacle.transform());
          // Centres the row on the obstacle with the frame's 1.1 spacing: two panels stand at x =
          // -0.55 and 0.55.
          shutter.transform().setLocalPosition(Vector3((static_cast<float>(part) - (parts - 1) * 0.5f) * 1.1f, 0, 0));
          // The first panel is shown partly lowered, its top at about 0.63 instead of 1.79.
          if (part == 0) shutter.transform().setLocalScale(Vector3(1, 0.35f, 1));
          ObstacleArt::dressShutter(shutter);
        }
      }
    }
  }

  DressingOptions dressing;
  // The hundred-pin field overrides the caller's background and lane with type 5; the ball choice
  // still applies.
  dressing.bgType = options.hundredPins ? 5 : options.bgType;
  dressing.laneType = options.hundredPins ? 5 : options.laneType;
  dressing.ballType = options.ballType;
  ArtDressing::dressScene(scene, dressing);
}

}  // namespace PreviewScene
