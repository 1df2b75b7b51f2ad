// Gives the stage's obstacles their look as the stage builder places them frame by frame:
// every solid or drawn part gets a mesh of its exact size (ramps striped, pillars banded,
// speed pads glowing, shutter panels in slats).
#pragma once

#include "platform/scene/component.h"

class ObstacleDressing : public Component {
 public:
  void update() override;
  /// Parts dressed so far.
  int dressed() const { return _dressed; }

 private:
  int _dressed = 0;
};
