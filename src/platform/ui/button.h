// A button: reacts to a press with a pressed look (darker, a little smaller, or its
// pressed picture), clicks when released over itself, and shows when it is disabled.
// Screens bind `onClick` to the operation the button is named after.
#pragma once

#include <string>

#include "platform/core/delegate.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_target.h"

class Button : public Component, public PointerTarget {
 public:
  bool interactable = true;
  Delegate<> onClick;
  /// The picture the button's image shows while pressed; empty: only the tint changes.
  std::string pressedSprite;
  glm::vec4 pressedTint{0.82f, 0.82f, 0.86f, 1.0f};
  glm::vec4 disabledTint{0.62f, 0.62f, 0.66f, 0.7f};
  /// Size while pressed, about the pivot.
  float pressedScale = 0.95f;

  bool isPressed() const { return _pressed && interactable; }
  /// The colour that multiplies the button and everything on it, in its current state.
  glm::vec4 stateTint() const;
  /// Releases the pressed look (the pointer went elsewhere, the button was hidden).
  void cancelPress();

  /// Presses and releases it as a tap would: runs `onClick` when it may be clicked.
  void click();

  bool takesPress() const override { return true; }
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onPointerClick(const PointerEvent&) override;
  void onDisable() override { cancelPress(); }

 private:
  void showPressed(bool pressed);

  bool _pressed = false;
  std::string _normalSprite;
};
