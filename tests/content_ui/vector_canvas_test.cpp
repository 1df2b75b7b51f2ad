// The canvas composes fills, gradients, clips, erasing and shadows; its texture must not
// grow dark fringes when the UI tints and magnifies it.
#include "content/ui/vector_canvas.h"

#include <gtest/gtest.h>

namespace {

const Paint WHITE = Paint::solid({1, 1, 1, 1});

TEST(VectorCanvas, DrawsInLayoutUnitsThroughItsTransform) {
  VectorCanvas canvas(64, 64);
  canvas.setTransform(Affine::scale(2.0f));  // 32 units across
  canvas.fill(Path().addRect({4, 4}, {8, 8}), Paint::solid({1, 0, 0, 1}));
  EXPECT_EQ(canvas.pixel(8, 8), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(canvas.pixel(23, 23), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(canvas.pixel(24, 24).a, 0.0f);
}

TEST(VectorCanvas, ClearPixelsBesideAnEdgeTakeTheEdgesColour) {
  // Filtering a texture mixes a clear neighbour's colour into the edge: it must be white too.
  VectorCanvas canvas(32, 32);
  canvas.fill(Path().addRect({10, 10}, {12, 12}), WHITE);
  const Texture texture = canvas.toTexture();
  const glm::vec4 beside = texture.get(9, 16);
  EXPECT_EQ(beside.a, 0.0f);
  EXPECT_EQ(glm::vec3(beside), glm::vec3(1.0f));
  EXPECT_EQ(texture.get(0, 0), glm::vec4(0.0f));
  EXPECT_FALSE(texture.repeat);
}

TEST(VectorCanvas, GradientsRunBetweenTheirStops) {
  VectorCanvas canvas(100, 4);
  canvas.fill(Path().addRect({0, 0}, {100, 4}),
              Paint::linear({0, 0}, {100, 0}, {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 1}}}));
  EXPECT_GT(canvas.pixel(1, 2).r, 0.95f);
  EXPECT_GT(canvas.pixel(98, 2).b, 0.95f);
  EXPECT_NEAR(canvas.pixel(50, 2).r, 0.5f, 0.02f);
  // A fade to transparent keeps its colour (premultiplied blending never darkens it).
  VectorCanvas fade(100, 4);
  fade.fill(Path().addRect({0, 0}, {100, 4}), Paint::linear({0, 0}, {100, 0}, {{0.0f, {1, 1, 1, 1}},
                                                                                {1.0f, {1, 1, 1, 0}}}));
  EXPECT_NEAR(fade.pixel(75, 2).r, 1.0f, 1e-4);
  EXPECT_NEAR(fade.pixel(75, 2).a, 0.25f, 0.02f);
}

TEST(VectorCanvas, ClipsEraseAndShadowsShapeWhatIsDrawn) {
  VectorCanvas canvas(64, 64);
  canvas.save();
  canvas.clip(Path().addRect({0, 0}, {32, 64}));
  canvas.fill(Path().addRect({8, 8}, {48, 48}), WHITE);
  canvas.restore();
  EXPECT_EQ(canvas.pixel(20, 20).a, 1.0f);
  EXPECT_EQ(canvas.pixel(40, 20).a, 0.0f);
  canvas.erase(Path().addCircle({20, 32}, 6));
  EXPECT_EQ(canvas.pixel(20, 32).a, 0.0f);
  EXPECT_EQ(canvas.pixel(10, 32).a, 1.0f);

  VectorCanvas lifted(64, 64);
  lifted.shadow(Path().addRect({16, 16}, {32, 32}), 4.0f, {0, 6}, {0, 0, 0, 0.5f});
  EXPECT_GT(lifted.pixel(32, 52).a, lifted.pixel(32, 12).a);  // the shadow falls below
  EXPECT_NEAR(lifted.pixel(32, 32).a, 0.5f, 0.01f);
}

}  // namespace
