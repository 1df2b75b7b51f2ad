// A fling through the whole stage select, as the player sees it: the real "StageScene"
// with its template, drawn by the GL renderer at 720 x 1280, the list thrown from stage 1
// up to stage 1000 and back down (thrown again whenever it slows). Prints, for the frames
// while the list moves: frame time to glFinish (mean, 95th percentile, worst), heap
// allocations per frame (mean, and how many frames allocated at all), scene objects made,
// and row renumberings.
//
//   xvfb-run -a -s "-screen 0 1280x1400x24" build/bench/stage_select_bench
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/ui/ui_art.h"
#include "allocation_counter.h"
#include "platform/core/log.h"
#include "platform/input/scripted_input_source.h"
#include "platform/render/gl_renderer.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/window/sdl_window.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "services/agree_manager.h"
#include "ui/framework/scroll_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/menus/game_scenes.h"

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
/// Layout units per frame a throw starts with.
constexpr float THROW_SPEED = 140.0f;
/// Frames that settle the first pictures and texts before measuring.
constexpr int WARM_UP_FRAMES = 120;

struct Figures {
  // Room made up front, so the figures themselves are not counted as the frames' allocations.
  Figures() {
    ms.reserve(20000);
    allocations.reserve(20000);
  }
  std::vector<double> ms;
  std::vector<long long> allocations;
};

void print(const char* what, Figures figures, int objectsMade, int renumbers) {
  if (figures.ms.empty()) return;
  std::vector<double> sorted = figures.ms;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double v : sorted) sum += v;
  long long allocations = 0;
  int allocatingFrames = 0;
  for (long long a : figures.allocations) {
    allocations += a;
    allocatingFrames += a > 0 ? 1 : 0;
  }
  const double frames = static_cast<double>(sorted.size());
  std::printf("%-22s frames %5zu  ms mean %.2f  p95 %.2f  max %.2f  allocations/frame %.2f (frames allocating %d)  objects made %d  renumbers %d\n",
              what, sorted.size(), sum / frames, sorted[static_cast<std::size_t>(frames * 0.95)], sorted.back(),
              static_cast<double>(allocations) / frames, allocatingFrames, objectsMade, renumbers);
}

}  // namespace

int main() {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Log::setLevel(Log::Level::ERROR);
  const auto folder = std::filesystem::temp_directory_path() / ("bowling-bench-stage-select-" + std::to_string(::getpid()));
  DataFolder::configure(folder.string());
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "stage_select_bench: SDL cannot start\n");
    return 1;
  }
  int status = 0;
  {
    SdlWindow window;
    WindowOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.hidden = true;
    options.vsync = false;
    GlRenderer renderer;
    if (!window.open(options) || !renderer.initialize()) {
      std::fprintf(stderr, "stage_select_bench: no GL window (run under xvfb-run)\n");
      SDL_Quit();
      return 1;
    }
    UiArt::registerAll();
    // A player who cleared every stage: all thousand buttons show numbers and stars.
    PlayerInfo::Instance().resetToFresh();
    for (int stage = 1; stage <= ConstantData::MAX_STAGE; ++stage) PlayerInfo::Instance().setClearGrade(stage, stage % 5);
    AgreeManager::setAgreed();
    Engine engine;
    ScriptedInputSource input(engine);
    input.setScreenSize(WIDTH, HEIGHT);
    GameScenes::registerAll(engine.scenes(), nullptr);
    engine.scenes().loadSceneNow(ConstantData::SCENE_STAGE);
    UiSystem ui(renderer);
    engine.addSystem(ui);
    engine.addSystem(renderer);
    renderer.setViewport(window.drawableWidth(), window.drawableHeight());
    for (int i = 0; i < WARM_UP_FRAMES; ++i) engine.runFrame();

    ScrollController* list = engine.activeScene().findComponent<ScrollController>();
    if (list == nullptr) {
      std::fprintf(stderr, "stage_select_bench: the stage select has no list\n");
      status = 1;
    } else {
      // One frame drawn to glFinish, its time and allocations noted.
      const auto measuredFrame = [&](Figures& figures) {
        const long long allocationsBefore = AllocationCounter::now();
        const auto start = std::chrono::steady_clock::now();
        engine.runFrame();
        renderer.finish();
        figures.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        figures.allocations.push_back(AllocationCounter::now() - allocationsBefore);
      };
      {
        // The list standing still: what a frame costs with nothing moving.
        Figures still;
        for (int frame = 0; frame < 300; ++frame) measuredFrame(still);
        print("standing still", still, 0, 0);
      }
      for (int leg = 0; leg < 2; ++leg) {
        // Up to the last stage, then back down to the first.
        const float direction = leg == 0 ? -1.0f : 1.0f;
        const int target = leg == 0 ? list->_maxIndex : 0;
        list->scrollToIndex(leg == 0 ? 0 : list->_maxIndex);
        engine.runFrame();
        Figures figures;
        const int objectsBefore = engine.activeScene().objectCount();
        int renumbers = 0, lastIndex = list->_index;
        for (int frame = 0; frame < 20000 && list->_index != target; ++frame) {
          if (std::abs(list->_deltaValue) < 5.0f) list->_deltaValue = direction * THROW_SPEED;
          measuredFrame(figures);
          if (list->_index != lastIndex) ++renumbers;
          lastIndex = list->_index;
        }
        print(leg == 0 ? "fling stage 1 -> 1000" : "fling stage 1000 -> 1", figures,
              engine.activeScene().objectCount() - objectsBefore, renumbers);
      }
      std::printf("window %dx%d, %zu row objects for %d rows\n", renderer.width(), renderer.height(), list->_indexManager.size(),
                  list->rowTotal());
    }
    engine.removeSystem(renderer);
    engine.removeSystem(ui);
  }
  SDL_Quit();
  std::filesystem::remove_all(folder);
  return status;
}
