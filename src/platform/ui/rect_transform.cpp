/*
 * Does the arithmetic between anchors, offsets and rectangles. Offsets are not stored but derived
 * from position, size and pivot, so each offset setter rewrites position and size together.
 * toLocal relies on the scale and offset of the last layout.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

UiRect UiRect::intersect(const UiRect& other) const {
  const float x0 = std::max(x, other.x), y0 = std::max(y, other.y);
  const float x1 = std::min(x + width, other.x + other.width), y1 = std::min(y + height, other.y + other.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void RectTransform::setOffsetMin(Vector2 value) {
  // Keep the upper-right corner where it is.
  const Vector2 max = offsetMax();
  // With pivot 0.5, size 100 and position 0, a new minimum of -30 gives size 80 and position 10,
  // so the maximum stays 50.
  sizeDelta = max - value;
  anchoredPosition = value + sizeDelta * pivot;
}

void RectTransform::setOffsetMax(Vector2 value) {
  // Read before sizeDelta changes, since offsetMin depends on it.
  const Vector2 min = offsetMin();
  sizeDelta = value - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::fillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

void RectTransform::place(Vector2 anchor, Vector2 position, Vector2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

UiRect RectTransform::layoutIn(const UiRect& parent) const {
  const Vector2 boxMin = parent.min() + anchorMin * Vector2(parent.width, parent.height);
  const Vector2 boxMax = parent.min() + anchorMax * Vector2(parent.width, parent.height);
  const Vector2 min = boxMin + offsetMin();
  const Vector2 max = boxMax + offsetMax();
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector2 RectTransform::toLocal(Vector2 world) const {
  Vector2 scale = _worldScale;
  // Keeps the division finite for an element scaled to zero.
  if (scale.x == 0) scale.x = 1e-6f;
  if (scale.y == 0) scale.y = 1e-6f;
  return (world - _worldOffset) / scale;
}
