// What a UI element does with the pointer. The canvas finds the front-most element under
// the pointer and hands each event to the nearest element at or above it that takes it.
#pragma once

#include <memory>

#include "platform/core/math.h"

class GameObject;

struct PointerEvent {
  Vector2 position{0, 0};     ///< canvas units, origin bottom left
  Vector2 delta{0, 0};        ///< canvas units moved since the last event
  Vector2 pixelDelta{0, 0};   ///< the same movement in screen pixels
  Vector2 pressPosition{0, 0};
  int pointerId = 0;
};

class PointerTarget {
 public:
  virtual ~PointerTarget() { *_alive = false; }
  /// Lets the canvas tell that a target it remembers from the press still exists.
  std::weak_ptr<bool> aliveToken() const { return _alive; }

  /// Which events the element takes; the canvas skips it for the others.
  virtual bool takesPress() const { return false; }
  virtual bool takesDrag() const { return false; }

  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  /// Released over the element it was pressed on, without a drag in between.
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
