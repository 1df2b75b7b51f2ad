/*
 * Adds a Pin to each child of a rack object, links the pins to one another by their place in the
 * rack, then hands them to a new PinControl with the rack's first pin number; the hundred-pin
 * field repeats this for each of its racks.
 */
#include "lane/pin_rack_builder.h"

#include "content/lane/lane_dimensions.h"
#include "content/lane/lane_physics.h"
#include "content/lane/rack_builder.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "platform/scene/game_object.h"

namespace {

PinControl& attach(GameObject& rack, int firstPinNumber) {
  std::vector<Pin*> pins;
  for (Transform* child : rack.transform().children()) pins.push_back(&child->gameObject().addComponent<Pin>());
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const LaneDimensions::PinChildren links = LaneDimensions::pinChildren(static_cast<int>(i) + 1);
    // Links come as pin numbers counted from 1, so number 3 is pins[2], and zero or less gives no
    // link on that side. A link may name a later pin, which is why all Pins are added before this
    // loop.
    pins[i]->_child[0] = links.left > 0 ? pins[static_cast<std::size_t>(links.left - 1)] : nullptr;
    pins[i]->_child[1] = links.right > 0 ? pins[static_cast<std::size_t>(links.right - 1)] : nullptr;
  }
  auto& control = rack.addComponent<PinControl>();
  control._pins = std::move(pins);
  control._firstPinNumber = firstPinNumber;
  return control;
}

}  // namespace

PinControl& PinRackBuilder::createTenPinRack(Scene& scene) { return attach(RackBuilder::buildTenPinRack(scene), 1); }

std::vector<PinControl*> PinRackBuilder::createHundredPinField(Scene& scene) {
  std::vector<PinControl*> racks;
  int first = 1;
  for (GameObject* rack : RackBuilder::buildHundredPinField(scene)) {
    racks.push_back(&attach(*rack, first));
    racks.back()->ballSubstep = LanePhysics::FIELD_SUBSTEP;
    first += 10;
  }
  return racks;
}
