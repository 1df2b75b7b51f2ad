// Where a UI element sits inside its parent's rectangle, in layout units:
//   anchors (min, max) pick a box of the parent as fractions of its size ("where"),
//   offsets from that box's corners say how far the element's own corners lie ("how far").
// Equal anchors give a fixed-size element at `anchoredPosition` from the anchor point,
// placed by its `pivot`; spread anchors stretch it with the parent. The Transform's local
// scale (x, y) scales the element and its children about the pivot.
//
// Layout units have their origin at the bottom left, y up, as touch positions do.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// A rectangle: the lower-left corner and the size.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  /// The overlap of two rectangles (empty when they do not meet).
  UiRect intersect(const UiRect& other) const;
  bool operator==(const UiRect&) const = default;
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  /// The pivot's distance from the anchor point (the anchors' box placed by the pivot).
  Vector2 anchoredPosition{0, 0};
  /// The size beyond the anchors' box: the size itself when both anchors are equal.
  Vector2 sizeDelta{100, 100};

  /// Lower-left corner relative to the lower-left anchor.
  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  /// Upper-right corner relative to the upper-right anchor.
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot); }
  void setOffsetMin(Vector2 value);
  void setOffsetMax(Vector2 value);
  /// Stretches over the whole parent (anchors 0..1, offsets 0).
  void fillParent();
  /// Fixed size at a point of the parent: anchors and pivot at `anchor`.
  void place(Vector2 anchor, Vector2 position, Vector2 size);

  /// The rectangle inside a parent rectangle, before this element's own scale.
  UiRect layoutIn(const UiRect& parent) const;

  // ---- Results of the canvas's last layout pass (canvas units) ----
  /// Where it is drawn, scale of every ancestor and its own applied.
  const UiRect& worldRect() const { return _worldRect; }
  /// The rectangle its children lay out in (before their scales), in its own frame.
  const UiRect& localRect() const { return _localRect; }
  /// Canvas units per local unit (the product of the scales down to here).
  Vector2 worldScale() const { return _worldScale; }
  /// Maps a point of the local frame to canvas units.
  Vector2 toWorld(Vector2 local) const { return local * _worldScale + _worldOffset; }
  /// Maps a canvas point into the local frame.
  Vector2 toLocal(Vector2 world) const;

  /// The element's rectangle itself (`layoutIn` of the last pass), in its parent's frame.
  Vector2 rectSize() const { return {_localRect.width, _localRect.height}; }

 private:
  friend class Canvas;
  UiRect _worldRect;
  UiRect _localRect;
  Vector2 _worldScale{1, 1};
  Vector2 _worldOffset{0, 0};
};
