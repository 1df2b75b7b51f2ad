/*
 * Turns pointer events into a pressed state and a click; showPressed() is the one place that
 * changes the state and swaps the sprite.
 */
#include "platform/ui/button.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

glm::vec4 Button::stateTint() const {
  if (!interactable) return disabledTint;
  if (_pressed) return pressedTint;
  return {1, 1, 1, 1};
}

void Button::showPressed(bool pressed) {
  // A repeated press would otherwise save the pressed sprite as the normal one.
  if (_pressed == pressed) return;
  _pressed = pressed;
  if (pressedSprite.empty()) return;
  if (Image* image = gameObject().getComponent<Image>()) {
    if (pressed) {
      _normalSprite = image->spriteName;
      image->spriteName = pressedSprite;
    } else {
      image->spriteName = _normalSprite;
    }
  }
}

void Button::cancelPress() { showPressed(false); }

void Button::onPointerDown(const PointerEvent&) {
  if (interactable) showPressed(true);
}

void Button::onPointerUp(const PointerEvent&) { showPressed(false); }

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::click() {
  // Checked here as well, because code can call click() directly.
  if (!interactable || !isActiveAndEnabled() || !CanvasGroup::allowsInteraction(gameObject())) return;
  onClick();
}
