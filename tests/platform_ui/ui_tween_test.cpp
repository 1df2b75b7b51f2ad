// Tweens move, scale and fade over their time on the game's clock (frames of 1/60 s):
// scaled time stops with a paused match, real time goes on.
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tween.h"
#include "platform_ui/ui_fixture.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct TweenUi : UiFixture {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  TweenUi() {
    object = &panel("popup", {0.5f, 0.5f}, {0, 0}, {400, 300});
    rect = object->getComponent<RectTransform>();
  }
  ~TweenUi() { Time::setTimeScale(1.0f); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame();
  }
};

float easeIn(float p) { return p * p; }

}  // namespace

TEST(UiTween, MovesOverItsTimeAndEndsExactlyThere) {
  TweenUi ui;
  const RoutineHandle move = UiTween::move(*ui.rect, {0, -600}, 0.5f);
  EXPECT_TRUE(move.isRunning());
  ui.frames(15);  // a quarter of a second: half way
  EXPECT_NEAR(ui.rect->anchoredPosition.y, -300, 600 * FRAME / 0.5f);
  ui.frames(16);
  EXPECT_FALSE(move.isRunning());
  EXPECT_EQ(ui.rect->anchoredPosition, Vector2(0, -600));
}

TEST(UiTween, FollowsItsEasing) {
  TweenUi ui;
  UiTween::move(*ui.rect, {100, 0}, 1.0f, easeIn);
  ui.frames(30);
  EXPECT_NEAR(ui.rect->anchoredPosition.x, 25, 100 * 2 * FRAME);
}

TEST(UiTween, ScaledTimeStopsWithThePauseAndRealTimeGoesOn) {
  // A popup over a paused match fades in on real time; the match's own animations wait.
  TweenUi ui;
  CanvasGroup& group = ui.object->addComponent<CanvasGroup>();
  group.alpha = 0;
  Image& badge = *ui.object->getComponent<Image>();
  Time::setTimeScale(0.0f);
  const RoutineHandle scaled = UiTween::scale(*ui.rect, {2, 2}, 0.25f);
  const RoutineHandle real = UiTween::fade(group, 1.0f, 0.25f, UiTween::linear, true);
  const RoutineHandle scaledFade = UiTween::fade(badge, 0.0f, 0.25f);
  ui.frames(30);
  EXPECT_FALSE(real.isRunning());
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  EXPECT_TRUE(scaled.isRunning());
  EXPECT_FLOAT_EQ(ui.object->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(badge.color.a, 1.0f);
  // The match goes on: the scaled ones run their course.
  Time::setTimeScale(1.0f);
  ui.frames(16);
  EXPECT_FALSE(scaled.isRunning());
  EXPECT_FALSE(scaledFade.isRunning());
  EXPECT_EQ(ui.object->transform().localScale(), Vector3(2, 2, 1));
  EXPECT_FLOAT_EQ(badge.color.a, 0.0f);
}

TEST(UiTween, HalfSpeedTakesTwiceAsLong) {
  TweenUi ui;
  Time::setTimeScale(0.5f);
  const RoutineHandle move = UiTween::move(*ui.rect, {100, 0}, 0.5f);
  ui.frames(31);
  EXPECT_TRUE(move.isRunning());
  ui.frames(31);
  EXPECT_FALSE(move.isRunning());
}

TEST(UiTween, ATweenOfNoTimeLandsAtOnce) {
  TweenUi ui;
  const RoutineHandle move = UiTween::move(*ui.rect, {10, 20}, 0.0f);
  EXPECT_FALSE(move.isRunning());
  EXPECT_EQ(ui.rect->anchoredPosition, Vector2(10, 20));
}

TEST(UiTween, StopsWhenStoppedOrWhenItsElementIsHidden) {
  TweenUi ui;
  const RoutineHandle stopped = UiTween::move(*ui.rect, {0, 600}, 1.0f);
  ui.frames(6);
  ui.rect->stopRoutine(stopped);
  const float where = ui.rect->anchoredPosition.y;
  ui.frames(60);
  EXPECT_FALSE(stopped.isRunning());
  EXPECT_FLOAT_EQ(ui.rect->anchoredPosition.y, where);

  const RoutineHandle hidden = UiTween::scale(*ui.rect, {0, 0}, 1.0f);
  ui.frames(6);
  ui.object->setActive(false);
  ui.frames(60);
  EXPECT_FALSE(hidden.isRunning());
  EXPECT_GT(ui.object->transform().localScale().x, 0.5f);
  // Hidden, an element cannot start one either.
  EXPECT_FALSE(UiTween::move(*ui.rect, {0, 0}, 1.0f).isRunning());
}
