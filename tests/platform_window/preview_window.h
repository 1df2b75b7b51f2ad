// A hidden window with the game's GL renderer drawing the lane's preview scene, for the
// picture tests (under Xvfb, or SDL's offscreen driver when there is no display).
#pragma once

#include <cstdlib>
#include <memory>

#include "content/art/preview_scene.h"
#include "platform/render/gl_renderer.h"
#include "platform/scene/scene.h"
#include "platform/window/sdl_window.h"

struct PreviewWindow {
  SdlWindow window;
  GlRenderer renderer;
  std::unique_ptr<Scene> scene;

  /// False when no GL window opens here (the test is then skipped).
  bool open(int width, int height) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    if (!window.open(options) || !renderer.initialize()) return false;
    scene = std::make_unique<Scene>("GameScene");
    PreviewScene::build(*scene, PreviewOptions{});
    renderer.setScenes(scene.get(), nullptr);
    renderer.setViewport(window.drawableWidth(), window.drawableHeight());
    return true;
  }
};
