// The window's renderer under Xvfb: the 3D scene's programs are made on first need when
// nobody prepared them; a frame whose only change is the UI puts the smoothed scene of
// the last frame on the window again, and looks exactly like a frame drawn whole; a UI
// that covers the window with an opaque backdrop shows the backdrop alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/render_settings.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/game_object.h"
#include "preview_window.h"

namespace {

constexpr int WIDTH = 180;
constexpr int HEIGHT = 320;

class SceneReuseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!preview.open(WIDTH, HEIGHT)) GTEST_SKIP() << "no GL window here";
    RenderSettings::setAntiAliasing(true);
  }
  void TearDown() override {
    renderer.setUi(nullptr);
    RenderSettings::setAntiAliasing(true);
  }
  std::vector<std::uint8_t> draw(const UiDrawList* ui) {
    renderer.setUi(ui);
    renderer.render();
    renderer.finish();
    return renderer.readPixels();
  }
  /// A small marker in the UI's corner, shifted by `x`: a UI that changes each frame.
  static UiDrawList marker(float x) {
    UiDrawList list;
    list.use(nullptr, {0, 0, 0, 0});
    list.quad(x, 4, x + 12, 16, 0, 0, 1, 1, 0xFF2040F0u);
    return list;
  }
  PreviewWindow preview;
  GlRenderer& renderer = preview.renderer;
  Scene* scene() { return preview.scene.get(); }
};

TEST_F(SceneReuseTest, TheSceneDrawsBeforeItsProgramsWerePrepared) {
  const std::vector<std::uint8_t> picture = draw(nullptr);
  EXPECT_GT(renderer.stats().drawCalls, 3);  // the lane, pins and room, not just the UI
  bool varied = false;
  for (std::size_t i = 4; i < picture.size() && !varied; i += 4) varied = picture[i] != picture[0];
  EXPECT_TRUE(varied);
  EXPECT_TRUE(renderer.prepareScenePrograms());
}

TEST_F(SceneReuseTest, AFrameThatOnlyChangesTheUiLooksLikeOneDrawnWhole) {
  const UiDrawList first = marker(4), second = marker(40);
  // The reference: every frame drawn whole, as benchmarks and screenshots do.
  const std::vector<std::uint8_t> whole = draw(&second);
  const int wholeCalls = renderer.stats().drawCalls;

  renderer.setSkipUnchangedFrames(true);
  draw(&first);
  const std::vector<std::uint8_t> reused = draw(&second);
  EXPECT_TRUE(renderer.drewLastFrame());
  EXPECT_LT(renderer.stats().drawCalls, wholeCalls);  // the scene was not drawn again
  EXPECT_EQ(reused, whole);

  // The camera moves: the scene is drawn afresh.
  Transform& camera = scene()->find("MainCamera")->transform();
  camera.setPosition(camera.position() + Vector3(0, 0, 3));
  const std::vector<std::uint8_t> moved = draw(&first);
  EXPECT_EQ(renderer.stats().drawCalls, wholeCalls);
  renderer.setSkipUnchangedFrames(false);
  EXPECT_EQ(draw(&first), moved);
}

TEST_F(SceneReuseTest, WithoutSmoothingTheSceneIsAlwaysDrawn) {
  RenderSettings::setAntiAliasing(false);
  const UiDrawList first = marker(4), second = marker(40);
  const std::vector<std::uint8_t> whole = draw(&second);
  const int wholeCalls = renderer.stats().drawCalls;
  renderer.setSkipUnchangedFrames(true);
  draw(&first);
  EXPECT_EQ(draw(&second), whole);
  EXPECT_EQ(renderer.stats().drawCalls, wholeCalls);
  renderer.setSkipUnchangedFrames(false);
}

TEST_F(SceneReuseTest, AnOpaqueBackdropOverTheWindowShowsAloneAndExactly) {
  auto backdrop = std::make_shared<Texture>(WIDTH, HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) backdrop->set(x, y, {x / float(WIDTH), y / float(HEIGHT), 0.5f, 1.0f});
  }
  backdrop->mipmaps = false;
  backdrop->repeat = false;
  UiDrawList list;
  list.use(backdrop, {0, 0, 0, 0});
  list.quad(0, 0, WIDTH, HEIGHT, 0, 0, 1, 1, 0xFFFFFFFFu);
  const std::vector<std::uint8_t> picture = draw(&list);
  EXPECT_EQ(renderer.stats().drawCalls, 1);  // the scene under it is left out
  EXPECT_EQ(picture, backdrop->pixels);      // texel for pixel
}

}  // namespace
