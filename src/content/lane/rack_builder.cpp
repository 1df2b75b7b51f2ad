/*
 * Assembles racks from the top down: a field asks for its racks one by one, a rack creates its
 * trigger object and then its ten pins, and a pin gets its body, colliders and sound emitter. The
 * rack object sits at the head-pin spot, so its pins and volume are placed relative to that point.
 */
#include "content/lane/rack_builder.h"

#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "content/lane/pin_shape.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"

namespace RackBuilder {

namespace {

using namespace LaneDimensions;

// The rack's trigger volume, relative to the head pin: from a little in front of it
// (the ball is about to reach the pins) to behind the back row.
constexpr float kTriggerFront = 2.5f;
constexpr float kTriggerBack = 3.0f * PIN_ROW_SPACING + 1.0f;
// This comes to 6.6; the back row spans 4.2 between its outer pins' centres, leaving 1.2 beyond
// them on each side.
constexpr float kTriggerWidth = 4.0f * PIN_SPACING + 1.0f;
constexpr float kTriggerHeight = 3.0f;

}  // namespace

GameObject& buildPin(Scene& scene, Transform& parent, int number, const Vector3& localSpot) {
  GameObject& pin = scene.createObject("Pin" + std::to_string(number), &parent);
  pin.setLayer(Layers::PIN);
  pin.transform().setLocalPosition(localSpot);
  pin.addComponent<RigidBody>(LanePhysics::pinBody(PIN_HEIGHT));
  PinShape::addColliders(pin);
  pin.addComponent<AudioSource>();
  return pin;
}

GameObject& buildRack(Scene& scene, const std::string& name, int firstPinNumber, const Vector3& headSpot) {
  GameObject& rack = scene.createObject(name);
  rack.transform().setPosition(headSpot);
  rack.setLayer(LanePhysics::VOLUME_LAYER);
  // Half the difference of back and front shifts the box's centre to z 1.065, so its length of
  // 7.13 runs from 2.5 before the head pin to 4.63 behind.
  rack.addComponent<BoxCollider>(Vector3(kTriggerWidth, kTriggerHeight, kTriggerFront + kTriggerBack),
                                 Vector3(0.0f, kTriggerHeight * 0.5f, (kTriggerBack - kTriggerFront) * 0.5f))
      .setTrigger(true);
  rack.addComponent<AudioSource>();
  for (int n = 1; n <= 10; ++n) {
    const PinSpot spot = pinSpot(n);
    buildPin(scene, rack.transform(), firstPinNumber + n - 1, Vector3(spot.x, 0.0f, spot.z));
  }
  return rack;
}

GameObject& buildTenPinRack(Scene& scene) { return buildRack(scene, "PinRack", 1, Vector3(0.0f, 0.0f, HEAD_PIN_Z)); }

std::vector<GameObject*> buildHundredPinField(Scene& scene) {
  std::vector<GameObject*> racks;
  for (int r = 0; r < FIELD_RACKS; ++r) {
    const PinSpot head = fieldRackHead(r);
    // For example, r = 3 puts the head pin at x 2.8, z 88.84 and numbers the pins 31 to 40.
    racks.push_back(&buildRack(scene, "PinRack" + std::to_string(r + 1), r * 10 + 1, Vector3(head.x, 0.0f, head.z)));
  }
  return racks;
}

}  // namespace RackBuilder
