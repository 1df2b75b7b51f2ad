// Spatial focus navigation among the buttons of a screen.
#include "platform/ui/ui_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"

namespace {
struct FocusState {
  Button* button = nullptr;
  std::weak_ptr<bool> alive;
  bool ringShown = false;
};
FocusState gFocus;

Vector2 centre(const UiRect& rect) { return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f}; }

Vector2 unit(NavDirection direction) {
  switch (direction) {
    case NavDirection::Up: return {0, 1};  // canvas y points up
    case NavDirection::Down: return {0, -1};
    case NavDirection::Left: return {-1, 0};
    case NavDirection::Right: return {1, 0};
    case NavDirection::None: break;
  }
  return {0, 0};
}

// A button inside a scrolled list is focusable only while its centre shows in the list.
bool shownThroughMasks(const Button& button, Vector2 point) {
  for (Transform* t = button.transform().parent(); t != nullptr; t = t->parent()) {
    GameObject& object = t->gameObject();
    if (object.getComponent<RectMask>() == nullptr) continue;
    const RectTransform* rt = object.getComponent<RectTransform>();
    if (rt != nullptr && !rt->worldRect().contains(point)) return false;
  }
  return true;
}

void collect(Transform& node, std::vector<Button*>& out) {
  GameObject& object = node.gameObject();
  if (!object.activeSelf() || object.isDestroyed()) return;
  if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group != nullptr && !group->blocksRaycasts) return;
  if (Button* button = object.getComponent<Button>()) {
    const UiRect rect = UiFocus::rectOf(*button);
    if (button->interactable && button->isActiveAndEnabled() && rect.width > 0 && rect.height > 0 &&
        CanvasGroup::allowsInteraction(object) && shownThroughMasks(*button, centre(rect))) {
      out.push_back(button);
    }
  }
  for (Transform* child : node.children()) collect(*child, out);
}

// Added to the score of a button that does not lie straight ahead: more than any distance.
constexpr float OFF_THE_LINE = 1.0e6f;

// The gap between two rectangles' extents along `across` (0 when they overlap).
float acrossGap(const UiRect& a, const UiRect& b, Vector2 across) {
  const bool horizontal = across.x != 0.0f;
  const float a0 = horizontal ? a.x : a.y, a1 = a0 + (horizontal ? a.width : a.height);
  const float b0 = horizontal ? b.x : b.y, b1 = b0 + (horizontal ? b.width : b.height);
  return std::max({0.0f, b0 - a1, a0 - b1});
}

bool inScope(const Button* button, const std::vector<Button*>& among) {
  return button != nullptr && std::find(among.begin(), among.end(), button) != among.end();
}
}  // namespace

UiRect UiFocus::rectOf(const Button& button) {
  const RectTransform* rt = button.gameObject().getComponent<RectTransform>();
  return rt != nullptr ? rt->worldRect() : UiRect{};
}

Button* UiFocus::focused() {
  if (gFocus.button == nullptr || gFocus.alive.expired() || !*gFocus.alive.lock()) return nullptr;
  return gFocus.button;
}

bool UiFocus::isFocused(const Button* button) { return button != nullptr && gFocus.ringShown && focused() == button; }

void UiFocus::focus(Button* button) {
  gFocus.button = button;
  gFocus.alive = button != nullptr ? button->aliveToken() : std::weak_ptr<bool>{};
  gFocus.ringShown = button != nullptr;
}

void UiFocus::clear() { gFocus = FocusState{}; }

void UiFocus::hide() { gFocus.ringShown = false; }

std::vector<Button*> UiFocus::candidates(Transform& scope) {
  std::vector<Button*> out;
  collect(scope, out);
  return out;
}

Button* UiFocus::first(const std::vector<Button*>& among) {
  Button* best = nullptr;
  Vector2 bestCentre{0, 0};
  for (Button* button : among) {
    const Vector2 c = centre(rectOf(*button));
    // Rows within a few units count as one row, read left to right.
    const bool higher = best == nullptr || c.y > bestCentre.y + 4.0f ||
                        (std::abs(c.y - bestCentre.y) <= 4.0f && c.x < bestCentre.x);
    if (higher) {
      best = button;
      bestCentre = c;
    }
  }
  return best;
}

Button* UiFocus::nearest(const std::vector<Button*>& among, const Button& from, NavDirection direction) {
  const Vector2 way = unit(direction);
  if (way == Vector2(0, 0)) return nullptr;
  const UiRect fromRect = rectOf(from);
  const Vector2 origin = centre(fromRect);
  Button* best = nullptr;
  float bestScore = 0.0f;
  for (Button* button : among) {
    if (button == &from) continue;
    const Vector2 offset = centre(rectOf(*button)) - origin;
    const float ahead = glm::dot(offset, way);
    // Ahead means past the middle of the button we leave, not just a hair to the side.
    if (ahead <= 1.0f) continue;
    const Vector2 across(way.y, -way.x);
    const float sideways = std::abs(glm::dot(offset, across));
    // Within 45 degrees of the way asked: Left from a column never drops to the row below.
    if (sideways > ahead) continue;
    // A button whose extent across overlaps ours lies straight ahead, and any such wins
    // over one off to the side: Right from the first of a row goes to the next in the
    // row, not to a nearer one half below; Down from a small button above a wide one
    // goes to the wide one, however far apart their centres.
    const float gap = acrossGap(fromRect, rectOf(*button), across);
    const float score = (gap > 0.0f ? OFF_THE_LINE : 0.0f) + ahead + 2.0f * gap + 0.01f * sideways;
    if (best == nullptr || score < bestScore) {
      best = button;
      bestScore = score;
    }
  }
  return best;
}

bool UiFocus::move(Transform& scope, NavDirection direction) {
  const std::vector<Button*> among = candidates(scope);
  Button* current = focused();
  if (!inScope(current, among)) {
    Button* start = first(among);
    const bool changed = start != current || !gFocus.ringShown;
    focus(start);
    return changed && start != nullptr;
  }
  if (!gFocus.ringShown) {
    // The first step after pointer play shows where the focus is before moving it.
    gFocus.ringShown = true;
    return true;
  }
  Button* next = nearest(among, *current, direction);
  if (next == nullptr) return false;
  focus(next);
  return true;
}

bool UiFocus::confirm(Transform& scope) {
  const std::vector<Button*> among = candidates(scope);
  Button* current = focused();
  if (!inScope(current, among)) return move(scope, NavDirection::Down);
  gFocus.ringShown = true;
  current->click();
  return true;
}
