// The windowed game's main loop.
#include "window/window_app.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "content/art/preview_scene.h"
#include "platform/core/clock.h"
#include "platform/render/gl_renderer.h"
#include "platform/scene/engine.h"
#include "platform/window/png_writer.h"
#include "platform/window/sdl_window.h"

namespace {

PreviewOptions previewFor(const AppOptions& options) {
  PreviewOptions preview;
  const int stage = options.stage > 0 ? options.stage : 1;
  preview.bgType = options.bgType >= 0 ? options.bgType : (stage - 1) % 5;
  preview.laneType = options.laneType >= 0 ? options.laneType : (stage - 1) % 5;
  preview.ballType = options.ballType >= 0 ? options.ballType : 0;
  preview.hundredPins = options.mode == 3 || options.bonus;
  preview.obstacles = options.obstacles || (options.mode == 0 && stage > 1);
  return preview;
}

}  // namespace

int WindowApp::run() {
  const bool screenshot = !_options.screenshot.empty();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bowling: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SdlWindow window;
  WindowOptions windowOptions;
  windowOptions.width = _options.width;
  windowOptions.height = _options.height;
  windowOptions.hidden = screenshot;
  windowOptions.vsync = !screenshot;
  if (!window.open(windowOptions)) {
    std::fprintf(stderr, "bowling: %s\n", window.error().c_str());
    SDL_Quit();
    return 1;
  }
  int status = 0;
  {
    GlRenderer renderer;
    if (!renderer.initialize()) {
      std::fprintf(stderr, "bowling: the GL renderer cannot start on this display\n");
      return 1;
    }
    std::unique_ptr<Clock> clock;
    if (screenshot) clock = std::make_unique<VirtualClock>();
    else clock = std::make_unique<RealClock>();
    Engine engine(std::move(clock));
    const PreviewOptions preview = previewFor(_options);
    engine.scenes().registerScene("GameScene", [preview](Scene& scene) { PreviewScene::build(scene, preview); });
    engine.scenes().loadSceneNow("GameScene");

    if (screenshot) {
      engine.runFor(_options.afterSeconds);
      engine.addSystem(renderer);
      renderer.setViewport(window.drawableWidth(), window.drawableHeight());
      engine.runFrame();
      renderer.finish();
      std::string error;
      if (!PngWriter::write(_options.screenshot, renderer.width(), renderer.height(), renderer.readPixels(), error)) {
        std::fprintf(stderr, "bowling: %s\n", error.c_str());
        status = 1;
      }
      engine.removeSystem(renderer);
    } else {
      engine.addSystem(renderer);
      bool running = true;
      while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
          if (event.type == SDL_QUIT) running = false;
        }
        renderer.setViewport(window.drawableWidth(), window.drawableHeight());
        engine.runFrame();
        window.present();
      }
      engine.removeSystem(renderer);
    }
  }
  window.close();
  SDL_Quit();
  return status;
}
