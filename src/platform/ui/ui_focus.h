// The focused button of the menus, for play with a game controller or the keyboard: the
// d-pad, stick or arrow keys move the focus to the nearest button in that direction
// inside a scope (the front-most popup or screen), confirm taps it, and the canvas draws
// the focused button with a ring. A mouse press or a touch hides the ring until the next
// step, so pointer play looks as it always did.
#pragma once

#include <memory>
#include <vector>

#include "platform/input/input_source.h"
#include "platform/ui/rect_transform.h"

class Button;
class Transform;

class UiFocus {
 public:
  /// The focused button, or null (none yet, destroyed, or hidden by a pointer press).
  static Button* focused();
  /// True when `button` is focused and the ring shows.
  static bool isFocused(const Button* button);
  /// Focuses `button` (null: nothing) and shows the ring.
  static void focus(Button* button);
  /// Forgets the focus.
  static void clear();
  /// The ring stops showing (a pointer took over); the focus is kept for the next step.
  static void hide();

  /// Moves the focus one step inside `scope`. With nothing focused there yet, focuses the
  /// first button (top first, then left). Returns whether the focus or its ring changed.
  static bool move(Transform& scope, NavDirection direction);
  /// Taps the focused button of `scope` as a click would. With nothing focused there it
  /// focuses the first button instead. Returns whether anything happened.
  static bool confirm(Transform& scope);

  /// Buttons below `scope` that can take the focus now: active, enabled, interactable,
  /// with a rectangle, and not clipped out of a list.
  static std::vector<Button*> candidates(Transform& scope);
  /// The button of `among` nearest to `from` in `direction` (null when none lies that
  /// way, within 45 degrees of it). Buttons straight ahead (overlapping `from` across the
  /// direction) come first, nearest first; then the others, by distance along the
  /// direction plus twice the gap sideways.
  static Button* nearest(const std::vector<Button*>& among, const Button& from, NavDirection direction);
  /// The first of `among` in reading order: highest on the screen, then leftmost.
  static Button* first(const std::vector<Button*>& among);

  /// The ring's width in canvas units, outside the button's rectangle.
  static constexpr float RING_WIDTH = 6.0f;
  /// The ring's colour: the house gold, opaque enough to read on every background.
  static constexpr glm::vec4 RING_COLOR{1.0f, 0.82f, 0.25f, 0.95f};
  /// The rectangle a button is focused by, in canvas units.
  static UiRect rectOf(const Button& button);
};
