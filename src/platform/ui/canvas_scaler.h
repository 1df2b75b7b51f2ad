// Scales the UI from its reference resolution to the screen: the whole reference always
// fits, keeping its proportions, and the extra space goes to the longer side. Layout
// units are then the reference's units on every screen.
#pragma once

#include <algorithm>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class CanvasScaler : public Component {
 public:
  static constexpr float REFERENCE_WIDTH = 720.0f;
  static constexpr float REFERENCE_HEIGHT = 1280.0f;

  Vector2 referenceResolution{REFERENCE_WIDTH, REFERENCE_HEIGHT};

  /// Screen pixels per layout unit for a screen of `width` x `height` pixels.
  float scaleFactor(float width, float height) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || width <= 0 || height <= 0) return 1.0f;
    return std::min(width / referenceResolution.x, height / referenceResolution.y);
  }
};
