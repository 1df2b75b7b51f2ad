// The root of a UI tree: lays the tree out for the screen, draws it into the frame's UI
// draw list, finds the front-most element under a point and carries the pointer's press,
// release, click and drag to the elements. Later siblings draw in front and take the
// pointer first. Works the same without a renderer: headless runs lay out and hit-test.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/rect_transform.h"

class GameObject;
class Transform;
class UiAtlas;
class UiPainter;

class Canvas : public Component {
 public:
  /// Canvases with a higher order draw in front and take the pointer first.
  int sortingOrder = 0;
  /// Screen movement before a press becomes a drag, in screen pixels.
  static constexpr float DRAG_THRESHOLD = 10.0f;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  /// Reads the screen size, lays out, then handles the pointer of this frame.
  void update() override;

  /// Every enabled canvas, back to front.
  static const std::vector<Canvas*>& active();
  /// True when some enabled canvas has an element under this screen point (pixels,
  /// origin bottom left): the lane must not take such a touch.
  static bool isScreenPointOverUi(Vector2 screenPixels);

  /// The screen in pixels (input units); set every frame from the input.
  void setScreenSize(float width, float height);
  Vector2 screenSize() const { return _screen; }
  /// Screen pixels per layout unit.
  float scaleFactor() const;
  /// The canvas in layout units.
  Vector2 size() const;
  Vector2 screenToCanvas(Vector2 screenPixels) const { return screenPixels / scaleFactor(); }
  Vector2 canvasToScreen(Vector2 canvas) const { return canvas * scaleFactor(); }

  /// Lays the whole tree out (every active element's rectangles).
  void layout();
  /// Draws the tree for a picture of `pixelWidth` x `pixelHeight`.
  void paint(UiDrawList& list, UiAtlas* atlas, float pixelWidth, float pixelHeight);
  /// The front-most active element under `canvasPoint` that catches the pointer.
  GameObject* hitTest(Vector2 canvasPoint) const;
  /// Elements laid out in the last pass.
  int elementCount() const { return _elements; }

  /// Feeds one pointer state in canvas units (what update reads from the input).
  void pointer(bool down, bool held, bool up, Vector2 canvasPoint, Vector2 screenPoint);

 private:
  struct Held {
    PointerTarget* target = nullptr;
    std::weak_ptr<bool> alive;
    Component* component() const;
    bool valid() const { return target != nullptr && !alive.expired(); }
  };
  void layoutNode(Transform& node, const UiRect& parentRect, Vector2 parentScale, Vector2 parentOffset);
  void paintNode(Transform& node, UiPainter& painter);
  GameObject* hitNode(Transform& node, Vector2 point) const;
  static Held findTarget(GameObject* from, bool drag);
  PointerEvent event(Vector2 canvasPoint, Vector2 screenPoint) const;

  Vector2 _screen{720, 1280};
  int _elements = 0;
  // The pointer's press in progress.
  bool _pointerDown = false;
  bool _dragging = false;
  bool _clickEligible = false;
  Held _press, _drag;
  Vector2 _pressScreen{0, 0}, _lastCanvas{0, 0}, _lastScreen{0, 0}, _pressCanvas{0, 0};
};
