// Smoothed edges in a real window (run under Xvfb): the lane's edge against the gutter
// steps less sharply with the smoothing on, the wood away from edges is left as it is,
// and switching it off gives back the plain picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/render_settings.h"
#include "preview_window.h"

namespace {

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;

struct Picture {
  std::vector<std::uint8_t> rgba;
  float luma(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * WIDTH + static_cast<std::size_t>(x)) * 4;
    return 0.299f * rgba[i] + 0.587f * rgba[i + 1] + 0.114f * rgba[i + 2];
  }
};

class AntiAliasingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!preview.open(WIDTH, HEIGHT)) GTEST_SKIP() << "no GL window here";
  }
  void TearDown() override { RenderSettings::setAntiAliasing(true); }
  Picture draw(bool smoothing) {
    RenderSettings::setAntiAliasing(smoothing);
    renderer.render();
    renderer.finish();
    return Picture{renderer.readPixels()};
  }
  PreviewWindow preview;
  GlRenderer& renderer = preview.renderer;
};

// Across the near left edge of the lane (the wood against the gutter), the largest jump
// from one pixel to the next in each row.
float edgeSteepness(const Picture& picture) {
  float total = 0.0f;
  for (int y = HEIGHT * 62 / 100; y < HEIGHT * 72 / 100; ++y) {
    float steepest = 0.0f;
    for (int x = 1; x < WIDTH / 3; ++x) steepest = std::max(steepest, std::abs(picture.luma(x, y) - picture.luma(x - 1, y)));
    total += steepest;
  }
  return total;
}

TEST_F(AntiAliasingTest, TheLaneEdgeStepsLessWithSmoothingAndTheWoodStaysSharp) {
  const Picture plain = draw(false);
  const Picture smooth = draw(true);
  EXPECT_NE(renderer.antiAliasingMethod(), GlAntiAliasing::Method::Off);
  EXPECT_LT(edgeSteepness(smooth), edgeSteepness(plain) * 0.9f)
      << "plain " << edgeSteepness(plain) << ", smoothed " << edgeSteepness(smooth);
  // The middle of the lane near the foul line: wood grain, no geometric edge. Nearly all
  // of it is left untouched.
  int changed = 0, looked = 0;
  for (int y = HEIGHT * 88 / 100; y < HEIGHT * 95 / 100; ++y) {
    for (int x = WIDTH * 40 / 100; x < WIDTH * 60 / 100; ++x) {
      ++looked;
      if (std::abs(smooth.luma(x, y) - plain.luma(x, y)) > 6.0f) ++changed;
    }
  }
  EXPECT_LT(changed, looked / 20) << changed << " of " << looked << " wood pixels changed";
}

TEST_F(AntiAliasingTest, SwitchedOffThePictureIsThePlainOneAgain) {
  const Picture before = draw(false);
  draw(true);
  const Picture after = draw(false);
  EXPECT_EQ(before.rgba, after.rgba);
}

}  // namespace
