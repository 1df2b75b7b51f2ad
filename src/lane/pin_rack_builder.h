// Puts the pin rack's behaviour on the lane content: a Pin on every pin (with its
// knock-on links) and a PinControl on every rack. The match lists the racks it returns.
#pragma once

#include <vector>

class PinControl;
class Scene;

class PinRackBuilder {
 public:
  /// The ten-pin rack of an ordinary lane ("PinRack", pins "Pin1".."Pin10").
  static PinControl& createTenPinRack(Scene& scene);
  /// The hundred-pin field: ten racks in list order, first pin numbers 1, 11, ... 91.
  static std::vector<PinControl*> createHundredPinField(Scene& scene);
};
