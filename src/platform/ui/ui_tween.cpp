/*
 * Each tween reads its start value at the call, wraps the change in a lambda and hands it to one
 * shared coroutine that the target element runs. The lambdas hold plain pointers to what they
 * change, so running the routine on the target itself is what keeps them from outliving it.
 */
#include "platform/ui/ui_tween.h"

#include <algorithm>
#include <functional>

#include "platform/core/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

// Runs `apply(eased progress)` every frame until `seconds` have passed, ending exactly at 1.
Routine animate(float seconds, UiTween::Ease ease, bool realTime, std::function<void(float)> apply) {
  float elapsed = 0.0f;
  // A duration of zero or less skips the loop, and the division with it, and goes straight to the
  // end value.
  while (elapsed < seconds) {
    apply(ease(std::clamp(elapsed / seconds, 0.0f, 1.0f)));
    co_await NextFrame{};
    // Time is added after the wait, so the first step shows progress 0.
    elapsed += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  }
  // The last frame usually overshoots `seconds`; this lands on `to`, provided the curve gives 1 at
  // 1.
  apply(ease(1.0f));
}

}  // namespace

RoutineHandle UiTween::move(RectTransform& target, Vector2 to, float seconds, Ease ease, bool realTime) {
  const Vector2 from = target.anchoredPosition;
  RectTransform* rect = &target;
  return target.startRoutine(animate(seconds, ease, realTime, [=](float p) { rect->anchoredPosition = glm::mix(from, to, p); }));
}

RoutineHandle UiTween::scale(RectTransform& target, Vector2 to, float seconds, Ease ease, bool realTime) {
  Transform* transform = &target.transform();
  const Vector2 from{transform->localScale().x, transform->localScale().y};
  return target.startRoutine(animate(seconds, ease, realTime, [=](float p) {
    const Vector2 s = glm::mix(from, to, p);
    // z is read afresh each frame, so a change made to it meanwhile survives.
    transform->setLocalScale({s.x, s.y, transform->localScale().z});
  }));
}

RoutineHandle UiTween::fade(CanvasGroup& target, float to, float seconds, Ease ease, bool realTime) {
  const float from = target.alpha;
  CanvasGroup* group = &target;
  return target.startRoutine(animate(seconds, ease, realTime, [=](float p) { group->alpha = glm::mix(from, to, p); }));
}

RoutineHandle UiTween::fade(Graphic& target, float to, float seconds, Ease ease, bool realTime) {
  const float from = target.color.a;
  Graphic* graphic = &target;
  return target.startRoutine(animate(seconds, ease, realTime, [=](float p) { graphic->color.a = glm::mix(from, to, p); }));
}
