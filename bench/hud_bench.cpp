// The in-game screen's frame cost over the dressed ten-pin lane at 720 x 1280: the stage
// panel with a full board, the pin diagram and the gauges, a pin-state notice and the
// buttons, drawn every frame as a match shows them. Prints the frame time to glFinish,
// the UI's own paint time and the draw calls, against the lane alone.
//
//   xvfb-run -a build/bench/hud_bench [frames]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/art/preview_scene.h"
#include "content/ui/ui_art.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_system.h"
#include "platform/window/sdl_window.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_root.h"
#include "ui/framework/ui_text_binding.h"
#include "ui/hud/ingame_hud.h"
#include "ui/hud/ui_ingame.h"

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int ROUNDS = 5;

struct Figures {
  double frameMs = 0;
  double paintMs = 0;
  int drawCalls = 0;
  int uiDrawCalls = 0;
};

/// A stage board as it stands in the fourth frame of a ten-frame game.
void fillHud() {
  UIIngame* hud = UIIngame::Instance();
  if (hud == nullptr) return;
  GameManager& manager = GameManager::Instance();
  manager.stageScore1 = 100;
  manager.stageScore2 = 150;
  manager.stageScore3 = 200;
  hud->currentPanel()->reset(10, 100, 150, 200, 0);
  const std::vector<Score> scores = {{10, 0, 0, 0}, {7, 1, 0, 0}, {3, 1, 1, 0}, {9, 2, 0, 0}, {0, 2, 1, 0}, {10, 3, 0, 0}};
  hud->setScore(ConstantData::PLAYER_1, scores);
  hud->setVisibleFrame(3);
  hud->setPinVisualizer(0b1000100001);
  hud->setPinStateNotice(SPLIT_TYPE::TURKEY, nullptr, {10, 3, 0, 0}, 0, 3);
}

Figures measure(Engine& engine, GlRenderer& renderer, UiSystem& ui, int frames) {
  Figures figures;
  for (int i = 0; i < 10; ++i) {  // uploads and first layouts
    engine.runFrame();
    renderer.finish();
  }
  double paint = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    engine.runFrame();
    renderer.finish();
    paint += ui.lastPaintMilliseconds();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.frameMs = seconds * 1000.0 / frames;
  figures.paintMs = paint / frames;
  figures.drawCalls = renderer.stats().drawCalls;
  figures.uiDrawCalls = renderer.stats().uiDrawCalls;
  return figures;
}

void print(const char* what, const Figures& f) {
  std::printf("%-28s %7.2f ms/frame  UI paint %5.2f ms  %3d draw calls (%d of the UI)\n", what, f.frameMs, f.paintMs,
              f.drawCalls, f.uiDrawCalls);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 50) : 500;
  if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlWindow window;
  WindowOptions options;
  options.width = WIDTH;
  options.height = HEIGHT;
  options.hidden = true;
  options.vsync = false;
  if (!window.open(options)) {
    std::fprintf(stderr, "hud_bench: %s\n", window.error().c_str());
    return 1;
  }
  int status = 0;
  {
    GlRenderer renderer;
    if (!renderer.initialize()) {
      std::fprintf(stderr, "hud_bench: no GL\n");
      return 1;
    }
    renderer.setSkipUnchangedFrames(false);
    renderer.setViewport(window.drawableWidth(), window.drawableHeight());
    UiArt::registerAll();
    UiTextBinding::install();
    IngameHud::registerAll();
    Engine engine;
    GameManager::Instance().gameMode = GameManager::GameModeType::STAGE;
    bool withHud = false;
    engine.scenes().registerScene("GameScene", [&withHud](Scene& scene) {
      PreviewScene::build(scene, PreviewOptions{});
      UiRoot::build(scene);
      if (!withHud) return;
      UIManager& manager = UIManager::Instance();
      if (UIScreen* screen = manager.instantiate(ConstantData::UI_INGAME, false)) {
        manager.registScreen(ConstantData::UI_INGAME, screen);
      }
    });
    UiSystem ui(renderer);
    engine.addSystem(ui);
    engine.addSystem(renderer);

    // With the picture smoothed and without: the two scenes take turns, five rounds
    // each, and the best round of each counts: a shared machine's noise only ever adds time.
    std::printf("720 x 1280, best of %d rounds of %d frames each\n", ROUNDS, frames / ROUNDS);
    for (const bool smoothed : {false, true}) {
      RenderSettings::setAntiAliasing(smoothed);
      Figures lane, hud;
      lane.frameMs = hud.frameMs = 1e9;
      for (int round = 0; round < ROUNDS; ++round) {
        for (bool shown : {false, true}) {
          withHud = shown;
          engine.scenes().loadSceneNow("GameScene");
          engine.runFrame();
          if (shown) fillHud();
          const Figures measured = measure(engine, renderer, ui, frames / ROUNDS);
          Figures& best = shown ? hud : lane;
          if (measured.frameMs < best.frameMs) best = measured;
        }
      }
      std::printf("anti-aliasing %s\n", smoothed ? "on" : "off");
      print("ten-pin lane alone", lane);
      print("lane with the in-game HUD", hud);
      std::printf("HUD adds %.2f ms and %d draw calls\n", hud.frameMs - lane.frameMs, hud.drawCalls - lane.drawCalls);
    }
    if (UIIngame::Instance() == nullptr) {
      std::fprintf(stderr, "hud_bench: the in-game screen did not load\n");
      status = 1;
    }
    engine.removeSystem(renderer);
    engine.removeSystem(ui);
  }
  window.close();
  SDL_Quit();
  return status;
}
