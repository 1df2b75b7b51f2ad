// Small animations of UI elements: move, scale and fade over a time, shaped by an easing
// curve (the game passes its own; linear by default), on scaled time (stops while a
// match is paused) or real time (popups over a paused match). Each tween is a routine of
// the element it moves, so it stops when the element is hidden or destroyed. A new tween
// of the same kind does not stop an older one: stop it through the handle.
#pragma once

#include "platform/core/math.h"
#include "platform/routine/routine_scheduler.h"

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTween {
 public:
  using Ease = float (*)(float);
  static float linear(float p) { return p; }

  /// Moves the element's anchored position to `to`.
  static RoutineHandle move(RectTransform& target, Vector2 to, float seconds, Ease ease = linear, bool realTime = false);
  /// Scales the element (its transform's x and y) to `to`.
  static RoutineHandle scale(RectTransform& target, Vector2 to, float seconds, Ease ease = linear, bool realTime = false);
  /// Fades a whole branch to alpha `to`.
  static RoutineHandle fade(CanvasGroup& target, float to, float seconds, Ease ease = linear, bool realTime = false);
  /// Fades one picture or text to alpha `to`.
  static RoutineHandle fade(Graphic& target, float to, float seconds, Ease ease = linear, bool realTime = false);
};
