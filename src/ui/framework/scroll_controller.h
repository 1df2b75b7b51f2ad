// A vertical scroll list that owns only a few row objects and reuses them: when the
// content scrolls by one row height the rows are renumbered instead of moved, so the same
// few rows stand for any stretch of a list of any length (the stage select's 1000 stages).
// It has its own drag, a fling that slows by friction, and a spring at both ends.
//
// The controller sits on the content (the rows' parent), which lies inside a viewport
// element that clips it (a RectMask). The content has a fixed height (its sizeDelta) and
// is pinned to the viewport's top edge (its bottom edge when reversed); its rows are
// fixed-height elements stacked from that edge. Velocities are in layout units per frame.
//
// How a screen uses it (the stage select, after its template is built):
//
//   _scroll = &ScrollListBinding::bind(content, viewport, names, isRequireReverse, rowNode);
//   _scroll->setScroll(ConstantData::MAX_STAGE, _rowCount);   // on each show
//
// or, by hand: ButtonManager::attach on each button, ButtonIndexManager::attach on each
// row, then ScrollController::attach(content, viewport) and, optionally, a `rowMaker`.
//
// The window's shape and size may change at any time: with a row maker the pool grows
// (once, never while scrolling) until the rows cover the viewport and one row more.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_target.h"

class ButtonIndexManager;
class RectTransform;

class ScrollController : public Component, public PointerTarget {
 public:
  /// Fraction of the velocity kept from one frame to the next while flinging.
  static constexpr float FRICTION = 0.98f;
  /// A finger that rests this long (seconds) before it lets go does not fling the list.
  static constexpr float HOLD_STILL_SECONDS = 0.1f;

  /// Makes one more row as the last child of the content (the controller places it).
  using RowMaker = std::function<ButtonIndexManager*(ScrollController&)>;

  /// Puts a list on `content` inside `viewport`: the ButtonIndexManager rows among the
  /// content's children, in sibling order, are its row objects (top to bottom; bottom to
  /// top when reversed). Content without a picture gets an invisible one, so a drag on the
  /// gaps between buttons scrolls it too.
  static ScrollController& attach(GameObject& content, RectTransform& viewport);

  /// Direction: false, later rows are reached with positive content y; true, negative.
  bool _isReverse = false;
  /// Overscroll springs back; false: it stops hard at the ends.
  bool _isSpring = true;
  /// Spring-back speed, layout units per frame.
  float _springValue = 50.0f;
  RectTransform* _viewPort = nullptr;
  RectTransform* _rectTransform = nullptr;
  /// Current velocity, layout units per frame.
  float _deltaValue = 0.0f;
  /// A finger or the primary pointer is down.
  bool _isDrag = false;
  /// Row height in layout units (the first row's).
  float _height = 0.0f;
  /// The list row shown by the first row object (0-based).
  int _index = 0;
  /// The `_index` last applied to the rows.
  int _applyIndex = 0;
  /// The highest value of `_index`.
  int _maxIndex = 0;
  /// Number of list entries (passed on to the buttons).
  int _maxStage = 0;
  bool _isSpringBackZero = false;
  bool _isSpringBackMax = false;
  /// The row objects, top to bottom.
  std::vector<ButtonIndexManager*> _indexManager;

  /// Grows the pool when the viewport outgrows it; null keeps the rows as they are.
  RowMaker rowMaker;

  /// Sizes the list for `maxStage` entries at `rowCount` per row, jumps to the row of the
  /// player's progress (the profile's clear level) and numbers every row.
  void setScroll(int maxStage, int rowCount);
  /// Jumps so that list row `index` is the first row shown, or as near as the end of the
  /// list allows, and numbers every row. Stops any fling or spring.
  void scrollToIndex(int index);
  /// Numbers row object i as list row `_index` + i.
  void init();

  /// Number of list rows (entries divided by entries per row, rounded up).
  int rowTotal() const { return _rowTotal; }
  /// The content's y (its anchored position), layout units.
  float contentY() const;

  void update() override;
  /// A hidden list stops; a finger lifted while it was hidden no longer holds it.
  void onDisable() override {
    _deltaValue = 0.0f;
    _isDrag = false;
  }

  bool takesDrag() const override { return true; }
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  float viewportHeight() const;
  float contentHeight() const;
  /// Layout units of the content per canvas unit vertically (scaled parents).
  float canvasToContent() const;
  void moveContent(float dy);
  void setContentY(float y);
  void takeRowHeight();
  void relayout();
  void growPoolToViewport();
  void updateMaxIndex();
  void readPointer(float& y);
  void fling(float& y);
  void endSprings(float& y, float V, float H);
  void renumber(float& y);
  void limitEnds(float& y, float V, float H);

  int _rowTotal = 0;
  bool _movedThisFrame = false;
  float _stillSeconds = 0.0f;
};
