// Builds pin racks into a scene: the rack object ("PinRack") with its trigger volume
// over the pin deck, and its ten pins ("Pin1".."Pin10", layer "Pin") standing on their
// spots with their turned colliders, bodies and sound emitters. The hundred-pin field
// is ten such racks ("PinRack1".."PinRack10", pins "Pin1".."Pin100").
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

class GameObject;
class Scene;
class Transform;

namespace RackBuilder {

/// A rack whose head pin stands at `headSpot` (y 0 is the deck), pins numbered from
/// `firstPinNumber`. Pin objects are the rack's children in pin-number order.
GameObject& buildRack(Scene& scene, const std::string& name, int firstPinNumber, const Vector3& headSpot);

/// The ten-pin rack of an ordinary lane: "PinRack", head pin at z 100.
GameObject& buildTenPinRack(Scene& scene);

/// The hundred-pin field on the wide lane: ten racks, first pin numbers 1, 11, ... 91.
std::vector<GameObject*> buildHundredPinField(Scene& scene);

/// One pin ("Pin{number}") standing at `localSpot` under `parent`.
GameObject& buildPin(Scene& scene, Transform& parent, int number, const Vector3& localSpot);

}  // namespace RackBuilder
