// Frame pacing on a clock the test turns by hand.
#include <gtest/gtest.h>

#include "platform/core/frame_pacer.h"

namespace {

struct Paced {
  double now = 100.0;
  FramePacer pacer{[this] { return now; }};
  double waited = -1.0;

  // One frame: wait as the window would (the clock jumps by the wait), then draw.
  void frame(bool changed) {
    waited = 0.0;
    pacer.waitForNextFrame([&](int ms) {
      waited = ms / 1000.0;
      now += waited;
    });
    pacer.takeRedrawRequest();
    if (changed) pacer.noteChangedFrame();
  }
};

}  // namespace

TEST(FramePacer, FullRateWhileTheSceneChangesThenIdleRate) {
  Paced p;
  p.pacer.setActiveRate(60.0);
  p.frame(true);
  p.frame(true);
  EXPECT_NEAR(p.waited, 1.0 / 60.0, 0.002);
  // Nothing changes: the full rate lingers a moment, then frames come at the idle rate.
  for (int i = 0; i < 40; ++i) p.frame(false);
  p.frame(false);
  EXPECT_NEAR(p.waited, FramePacer::IDLE_INTERVAL, 0.002);
}

TEST(FramePacer, AnimationsInputAndRedrawsBringTheFullRateBack) {
  struct Case {
    const char* what;
    void (*wake)(FramePacer&);
  };
  const Case cases[] = {
      {"a tween", [](FramePacer& f) { f.markAnimating(0.3f); }},
      {"input", [](FramePacer& f) { f.noteInput(); }},
      {"a redraw", [](FramePacer& f) { f.requestRedraw(); }},
  };
  for (const Case& c : cases) {
    Paced p;
    for (int i = 0; i < 60; ++i) p.frame(false);
    ASSERT_NEAR(p.waited, FramePacer::IDLE_INTERVAL, 0.002) << c.what;
    c.wake(p.pacer);
    EXPECT_LT(p.pacer.secondsUntilNextFrame(), 1.0 / 60.0 + 0.001) << c.what;
  }
}

TEST(FramePacer, AHiddenWindowDrawsNothingAndWakesRarely) {
  Paced p;
  p.pacer.setHidden(true);
  p.frame(false);
  p.frame(true);
  EXPECT_NEAR(p.waited, FramePacer::HIDDEN_INTERVAL, 0.002);
  EXPECT_FALSE(p.pacer.drawingWanted());
  p.pacer.setHidden(false);
  EXPECT_TRUE(p.pacer.drawingWanted());
  EXPECT_TRUE(p.pacer.takeRedrawRequest());  // shown again: draw what is there now
}
