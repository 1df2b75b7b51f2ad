/*
 * Runs a tree of UI elements: each update takes the screen size, lays the tree out and then feeds
 * the pointer to it. layoutNode() stores the rectangles that painting and hit-testing read, so
 * layout() has to run before either. Painting walks children in order and hit-testing in reverse,
 * so among siblings the one drawn last is tried first. The press and drag targets found on pointer
 * down are kept until release. Enabled canvases are listed in one shared registry.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/input/input_source.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_painter.h"

namespace {

std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

}  // namespace

void Canvas::awake() { _screen = {Input::current().screenWidth, Input::current().screenHeight}; }

void Canvas::onEnable() {
  auto& all = registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Canvas::onDisable() { std::erase(registry(), this); }
void Canvas::onDestroy() { std::erase(registry(), this); }

const std::vector<Canvas*>& Canvas::active() {
  // Kept between frames and sorted in place (an insertion sort: stable, a handful of
  // canvases, and unlike std::stable_sort it needs no buffer), so it allocates nothing.
  static std::vector<Canvas*> sorted;
  sorted = registry();
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    // Strictly greater, so equal orders keep the order in which they were registered: 2, 0, 2
    // becomes 0, 2, 2.
    for (std::size_t j = i; j > 0 && sorted[j - 1]->sortingOrder > sorted[j]->sortingOrder; --j) {
      std::swap(sorted[j - 1], sorted[j]);
    }
  }
  return sorted;
}

bool Canvas::isScreenPointOverUi(Vector2 screenPixels) {
  for (Canvas* canvas : registry()) {
    if (canvas->hitTest(canvas->screenToCanvas(screenPixels)) != nullptr) return true;
  }
  return false;
}

void Canvas::setScreenSize(float width, float height) {
  // A zero or negative size is ignored and the last good one kept.
  if (width > 0 && height > 0) _screen = {width, height};
}

float Canvas::scaleFactor() const {
  if (const CanvasScaler* scaler = gameObject().getComponent<CanvasScaler>()) return scaler->scaleFactor(_screen.x, _screen.y);
  return 1.0f;
}

// Pixels to canvas units: 1200 pixels at a factor of 2 are 600 units.
Vector2 Canvas::size() const { return _screen / scaleFactor(); }

void Canvas::update() {
  const InputFrame& input = Input::current();
  setScreenSize(input.screenWidth, input.screenHeight);
  // Before the pointer, so hits are tested against this frame's rectangles.
  layout();
  // The first finger, else the primary mouse button, is the pointer.
  if (!input.touches.empty()) {
    const Touch& touch = input.touches.front();
    const bool down = touch.phase == TouchPhase::Began;
    const bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    pointer(down, !up, up, screenToCanvas(touch.position), touch.position);
  } else {
    const Vector2 mouse{input.mousePosition.x, input.mousePosition.y};
    pointer(input.mouseDown[0], input.mouseHeld[0], input.mouseUp[0], screenToCanvas(mouse), mouse);
  }
}

void Canvas::layout() {
  _elements = 0;
  RectTransform* root = gameObject().getComponent<RectTransform>();
  const Vector2 canvas = size();
  if (root != nullptr) {
    // The root is made to fill the canvas; values set on it elsewhere are overwritten at each
    // layout.
    root->anchorMin = root->anchorMax = root->pivot = {0, 0};
    root->anchoredPosition = {0, 0};
    root->sizeDelta = canvas;
    root->_localRect = {0, 0, canvas.x, canvas.y};
    root->_worldRect = root->_localRect;
    root->_worldScale = {1, 1};
    root->_worldOffset = {0, 0};
  }
  const UiRect whole{0, 0, canvas.x, canvas.y};
  for (Transform* child : transform().children()) layoutNode(*child, whole, {1, 1}, {0, 0});
}

// scale and offset map a point of the element's own frame to the canvas as point * scale + offset.
// Children are laid out in the unscaled rect and take the scaling from this mapping, so a pressed
// button shrinks with its contents without arranging them anew.
void Canvas::layoutNode(Transform& node, const UiRect& parentRect, Vector2 parentScale, Vector2 parentOffset) {
  GameObject& object = node.gameObject();
  // A skipped subtree keeps its old rectangles; paintNode() and hitNode() skip it by the same
  // test.
  if (!object.activeSelf() || object.isDestroyed()) return;
  // An object without a RectTransform passes its parent's frame on unchanged, its own local scale
  // ignored.
  UiRect rect = parentRect;
  Vector2 scale = parentScale, offset = parentOffset;
  if (RectTransform* rt = object.getComponent<RectTransform>()) {
    ++_elements;
    rect = rt->layoutIn(parentRect);
    Vector2 own{node.localScale().x, node.localScale().y};
    if (const Button* button = object.getComponent<Button>(); button != nullptr && button->isPressed()) {
      own *= button->pressedScale;
    }
    // Scaled about the pivot: a point q of this element's frame lies at p + (q - p) * own
    // in the parent's frame.
    const Vector2 pivot = rect.min() + rt->pivot * Vector2(rect.width, rect.height);
    scale = parentScale * own;
    // Putting that point through the parent's mapping leaves the part that does not depend on q as
    // the offset. With pivot 100, own 0.95 and an unscaled parent at offset 0, this is 100 * 0.05
    // = 5: the pivot stays at 95 + 5 = 100 and point 200 moves to 195.
    offset = parentScale * pivot * (Vector2(1, 1) - own) + parentOffset;
    rt->_localRect = rect;
    rt->_worldScale = scale;
    rt->_worldOffset = offset;
    const Vector2 a = rect.min() * scale + offset, b = rect.max() * scale + offset;
    // A negative scale swaps the corners, so the smaller one becomes the origin and the size is
    // made positive.
    rt->_worldRect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }
  for (Transform* child : node.children()) layoutNode(*child, rect, scale, offset);
}

void Canvas::paint(UiDrawList& list, UiAtlas* atlas, float pixelWidth, float pixelHeight) {
  const Vector2 canvas = size();
  if (canvas.x <= 0 || canvas.y <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
  UiPainter painter(list, atlas, canvas.y, pixelHeight / canvas.y);
  (void)pixelWidth;
  for (Transform* child : transform().children()) paintNode(*child, painter);
}

// Pushes and pops must nest: alpha outside tint outside clip. The object's own graphics are
// painted before its children and before its own clip is pushed, so a mask cuts its children but
// not itself.
void Canvas::paintNode(Transform& node, UiPainter& painter) {
  GameObject& object = node.gameObject();
  if (!object.activeSelf() || object.isDestroyed()) return;
  RectTransform* rt = object.getComponent<RectTransform>();
  const CanvasGroup* group = object.getComponent<CanvasGroup>();
  const Button* button = object.getComponent<Button>();
  if (group != nullptr) painter.pushAlpha(group->alpha);
  if (button != nullptr) painter.pushTint(button->stateTint());
  if (rt != nullptr) {
    for (const auto& component : object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (graphic != nullptr && graphic->isActiveAndEnabled()) graphic->paint(painter, *rt);
    }
  }
  const bool masks = rt != nullptr && object.getComponent<RectMask>() != nullptr;
  if (masks) painter.pushClip(rt->worldRect());
  for (Transform* child : node.children()) paintNode(*child, painter);
  if (masks) painter.popClip();
  if (button != nullptr) painter.popTint();
  // The focused button's ring goes over its label, untinted, so it reads on any button.
  if (rt != nullptr && UiFocus::isFocused(button)) painter.ring(rt->worldRect(), UiFocus::RING_COLOR, UiFocus::RING_WIDTH);
  // Popped after the ring, so the ring fades with the group.
  if (group != nullptr) painter.popAlpha();
}

GameObject* Canvas::hitTest(Vector2 point) const {
  const auto& children = transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (GameObject* hit = hitNode(**it, point)) return hit;
  }
  return nullptr;
}

GameObject* Canvas::hitNode(Transform& node, Vector2 point) const {
  GameObject& object = node.gameObject();
  if (!object.activeSelf() || object.isDestroyed()) return nullptr;
  // The group takes its whole subtree out of hit-testing.
  if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group != nullptr && !group->blocksRaycasts) return nullptr;
  RectTransform* rt = object.getComponent<RectTransform>();
  if (rt != nullptr && object.getComponent<RectMask>() != nullptr && !rt->worldRect().contains(point)) return nullptr;
  // Children come first, even where they reach outside this element's rectangle; only a mask
  // limits them.
  const auto& children = node.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (GameObject* hit = hitNode(**it, point)) return hit;
  }
  if (rt == nullptr || !rt->worldRect().contains(point)) return nullptr;
  // One active graphic that accepts raycasts makes the object a hit; a bare container lets the
  // point through to what lies behind.
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget) return &object;
  }
  return nullptr;
}

// valid() comes first because the cast reads the target, which may be gone.
Component* Canvas::Held::component() const { return valid() ? dynamic_cast<Component*>(target) : nullptr; }

Canvas::Held Canvas::findTarget(GameObject* from, bool drag) {
  // Climbs from the hit object to the nearest ancestor that takes the gesture, so a press and a
  // drag from one point can end at different components.
  for (Transform* t = from != nullptr ? &from->transform() : nullptr; t != nullptr; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* target = dynamic_cast<PointerTarget*>(component.get());
      if (target == nullptr || !component->isActiveAndEnabled()) continue;
      if (drag ? target->takesDrag() : target->takesPress()) return Held{target, target->aliveToken()};
    }
  }
  return {};
}

PointerEvent Canvas::event(Vector2 canvasPoint, Vector2 screenPoint) const {
  PointerEvent e;
  e.position = canvasPoint;
  // Measured from the last point stored; during a move, that is updated only after the handlers
  // have had the event.
  e.delta = canvasPoint - _lastCanvas;
  e.pixelDelta = screenPoint - _lastScreen;
  e.pressPosition = _pressCanvas;
  return e;
}

void Canvas::pointer(bool down, bool held, bool up, Vector2 canvasPoint, Vector2 screenPoint) {
  if (down) {
    UiFocus::hide();  // pointer play: the focus ring waits for the next pad step
    // A release and the next press within one frame: the earlier press ends first.
    if (_pointerDown) pointer(false, false, true, canvasPoint, screenPoint);
    GameObject* hit = hitTest(canvasPoint);
    _press = findTarget(hit, false);
    _drag = findTarget(hit, true);
    _pointerDown = true;
    _dragging = false;
    _clickEligible = _press.valid();
    _pressScreen = screenPoint;
    _pressCanvas = _lastCanvas = canvasPoint;
    _lastScreen = screenPoint;
    // A press target whose canvas group forbids interaction is not told of the press; the drag
    // target gets it instead, so a list can still be scrolled.
    if (Component* c = _press.component(); c != nullptr && CanvasGroup::allowsInteraction(c->gameObject())) _press.target->onPointerDown(event(canvasPoint, screenPoint));
    else if (_drag.valid()) _drag.target->onPointerDown(event(canvasPoint, screenPoint));
    // Pressed and released within one frame (a quick click): it is released below.
    if (held || !up) return;
  }
  if (!_pointerDown) return;
  if (held && !up && (canvasPoint != _lastCanvas)) {
    // The distance is in screen pixels from the press point, so a small movement does not start a
    // drag and can still end as a click.
    if (!_dragging && _drag.valid() && glm::length(screenPoint - _pressScreen) > DRAG_THRESHOLD) {
      _dragging = true;
      _drag.target->onBeginDrag(event(canvasPoint, screenPoint));
      // A drag that starts on a button inside a list scrolls the list: the button lets go.
      if (_press.valid() && _press.target != _drag.target) {
        _press.target->onPointerUp(event(canvasPoint, screenPoint));
        _clickEligible = false;
      }
    }
    // Tested again, as onBeginDrag() may have destroyed the target.
    if (_dragging && _drag.valid()) _drag.target->onDrag(event(canvasPoint, screenPoint));
    _lastCanvas = canvasPoint;
    _lastScreen = screenPoint;
  }
  if (!up) return;
  _pointerDown = false;
  const PointerEvent release = event(canvasPoint, screenPoint);
  if (_press.valid()) {
    _press.target->onPointerUp(release);
    // A click needs the release over the element pressed (or something inside it).
    GameObject* hit = hitTest(canvasPoint);
    // Asked for after onPointerUp(), which may have destroyed the component; it is then null and
    // no click follows.
    Component* pressed = _press.component();
    const bool over = hit != nullptr && pressed != nullptr &&
                      (hit == &pressed->gameObject() || hit->transform().isChildOf(&pressed->transform()));
    if (_clickEligible && over && pressed->isActiveAndEnabled() && CanvasGroup::allowsInteraction(pressed->gameObject())) {
      _press.target->onPointerClick(release);
    }
  } else if (_drag.valid() && !_dragging) {
    // With no press target and no drag begun, the drag target still gets the end of its press.
    _drag.target->onPointerUp(release);
  }
  if (_dragging && _drag.valid()) {
    _drag.target->onEndDrag(release);
    _drag.target->onPointerUp(release);
  }
  _dragging = false;
  _press = {};
  _drag = {};
}
