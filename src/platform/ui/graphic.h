// Something the UI draws in an element's rectangle: a colour (tint and alpha) and whether
// it catches the pointer. Images and texts derive from it.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class UiPainter;
class RectTransform;

class Graphic : public Component {
 public:
  glm::vec4 color{1, 1, 1, 1};
  /// Catches the pointer: taps on it do not go through to what lies behind.
  bool raycastTarget = true;

  /// Adds its quads to the frame's draw list.
  virtual void paint(UiPainter& painter, const RectTransform& rect) = 0;

  RectTransform* rectTransform() const;
  void setAlpha(float alpha) { color.a = alpha; }
};
