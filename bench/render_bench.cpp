// Render benchmarks: a frame of the ten-pin lane and of the hundred-pin field with
// shadows at 720 x 1280, seen from the bowler's spot and from where the follow camera
// stops at the pins, timed to glFinish; draw calls and triangles per frame; start-up
// (window, GL, shaders, art, scene) to the first drawn frame; peak memory. Each frame
// is timed with the edge smoothing off and on (aa:0 / aa:1), and so is a frame whose
// only change is the UI, as the window draws it.
//
//   xvfb-run -a build/bench/render_bench
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "content/art/preview_scene.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/window/sdl_window.h"

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;

// CPU time of every thread of the process (the rasterizer's threads too), in seconds:
// steadier than the wall clock on a shared machine, and what a frame costs the machine.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Stage {
  SdlWindow window;
  GlRenderer renderer;
  std::unique_ptr<Scene> scene;
  bool ok = false;

  explicit Stage(bool hundredPins) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.hidden = true;
    options.vsync = false;
    if (!window.open(options) || !renderer.initialize()) return;
    scene = std::make_unique<Scene>("GameScene");
    PreviewOptions preview;
    preview.hundredPins = hundredPins;
    PreviewScene::build(*scene, preview);
    renderer.setScenes(scene.get(), nullptr);
    renderer.setViewport(window.drawableWidth(), window.drawableHeight());
    ok = true;
  }
};

// Where the ball's follow camera stops as the ball reaches the pins: 98 units past its
// resting spot. The pins are nearest and largest there, the costliest view of a throw.
constexpr float AT_THE_PINS_Z = -7.5f + 98.0f;

void frame(benchmark::State& state, bool hundredPins, bool atThePins = false) {
  Stage stage(hundredPins);
  if (!stage.ok) {
    state.SkipWithError("no GL window (run under xvfb-run)");
    return;
  }
  if (atThePins) {
    Transform& camera = stage.scene->find("MainCamera")->transform();
    camera.setPosition(Vector3(camera.position().x, camera.position().y, AT_THE_PINS_Z));
  }
  // Argument 0 draws without shadows, to show what the shadow map costs; the second
  // argument switches the edge smoothing, to show what it costs.
  for (Light* light : stage.scene->findComponents<Light>()) light->shadows = state.range(0) != 0;
  RenderSettings::setAntiAliasing(state.range(1) != 0);
  stage.renderer.render();  // uploads meshes and textures once
  stage.renderer.finish();
  const double cpuBefore = processCpuSeconds();
  for (auto _ : state) {
    stage.renderer.render();
    stage.renderer.finish();
  }
  state.counters["all_threads_cpu_ms"] =
      1000.0 * (processCpuSeconds() - cpuBefore) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["draw_calls"] = stage.renderer.stats().drawCalls;
  state.counters["instances"] = stage.renderer.stats().instances;
  state.counters["triangles"] = static_cast<double>(stage.renderer.stats().triangles);
  state.counters["width"] = stage.renderer.width();
  state.counters["height"] = stage.renderer.height();
  state.counters["peak_MB"] = peakMegabytes();
  // 0 off, 1 multisampling, 2 the post-process pass (software rasterizers).
  state.counters["aa_method"] = state.range(1) != 0 ? static_cast<double>(stage.renderer.antiAliasingMethod()) : 0.0;
  RenderSettings::setAntiAliasing(true);
}

// The smoothing's cost measured on a shared machine: frames with it off and on are
// interleaved, so a busy neighbour slows both alike. Reports each side's mean frame.
void smoothingCost(benchmark::State& state, bool hundredPins) {
  Stage stage(hundredPins);
  if (!stage.ok) {
    state.SkipWithError("no GL window (run under xvfb-run)");
    return;
  }
  double seconds[2] = {0, 0};
  long frames[2] = {0, 0};
  for (bool on : {false, true}) {  // both targets made before the timing
    RenderSettings::setAntiAliasing(on);
    stage.renderer.render();
    stage.renderer.finish();
  }
  for (auto _ : state) {
    for (int on = 0; on < 2; ++on) {
      RenderSettings::setAntiAliasing(on != 0);
      const auto start = std::chrono::steady_clock::now();
      stage.renderer.render();
      stage.renderer.finish();
      seconds[on] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++frames[on];
    }
  }
  state.counters["off_ms"] = 1000.0 * seconds[0] / static_cast<double>(std::max(frames[0], 1L));
  state.counters["on_ms"] = 1000.0 * seconds[1] / static_cast<double>(std::max(frames[1], 1L));
  state.counters["aa_method"] = static_cast<double>(stage.renderer.antiAliasingMethod());
  RenderSettings::setAntiAliasing(true);
}

// A frame whose only change is the UI (a counter or a tween over a still lane), as the
// window draws it: with the smoothing on, the last smoothed scene is put on the window
// again instead of drawing the scene; with it off, the scene is drawn.
void uiOnlyChange(benchmark::State& state, bool hundredPins) {
  Stage stage(hundredPins);
  if (!stage.ok) {
    state.SkipWithError("no GL window (run under xvfb-run)");
    return;
  }
  RenderSettings::setAntiAliasing(state.range(0) != 0);
  stage.renderer.setSkipUnchangedFrames(true);
  UiDrawList marks[2];
  for (int i = 0; i < 2; ++i) {
    marks[i].use(nullptr, {0, 0, 0, 0});
    marks[i].quad(20.0f + 40.0f * static_cast<float>(i), 20, 60.0f + 40.0f * static_cast<float>(i), 60, 0, 0, 1, 1, 0xFFFFFFFFu);
  }
  int frame = 0;
  auto draw = [&] {
    stage.renderer.setUi(&marks[frame++ % 2]);
    stage.renderer.render();
    stage.renderer.finish();
  };
  draw();
  for (auto _ : state) draw();
  state.counters["draw_calls"] = stage.renderer.stats().drawCalls;
  stage.renderer.setUi(nullptr);
  RenderSettings::setAntiAliasing(true);
}

void BM_UiOnlyChangeTenPinLane(benchmark::State& state) { uiOnlyChange(state, false); }
void BM_UiOnlyChangeHundredPinField(benchmark::State& state) { uiOnlyChange(state, true); }

void BM_SmoothingCostTenPinLane(benchmark::State& state) { smoothingCost(state, false); }
void BM_SmoothingCostHundredPinField(benchmark::State& state) { smoothingCost(state, true); }

void BM_FrameTenPinLane(benchmark::State& state) { frame(state, false); }
void BM_FrameHundredPinField(benchmark::State& state) { frame(state, true); }
void BM_FrameTenPinLaneAtThePins(benchmark::State& state) { frame(state, false, true); }
void BM_FrameHundredPinFieldAtThePins(benchmark::State& state) { frame(state, true, true); }

// What a frame costs on this machine with nothing in it but the clear and the swap-free
// read-back wait: the floor the frames above stand on.
void BM_FrameEmpty(benchmark::State& state) {
  Stage stage(false);
  if (!stage.ok) {
    state.SkipWithError("no GL window");
    return;
  }
  Scene empty("Empty");
  empty.createObject("Camera").addComponent<Camera>();
  stage.renderer.setScenes(&empty, nullptr);
  for (auto _ : state) {
    stage.renderer.render();
    stage.renderer.finish();
  }
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError("SDL cannot start");
      return;
    }
    {
      Stage stage(false);
      if (!stage.ok) {
        state.SkipWithError("no GL window");
        return;
      }
      stage.renderer.render();
      stage.renderer.finish();
      const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      state.SetIterationTime(seconds);
    }
    SDL_Quit();
  }
  state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

BENCHMARK(BM_FrameTenPinLane)->ArgNames({"shadows", "aa"})->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FrameHundredPinField)->ArgNames({"shadows", "aa"})->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FrameTenPinLaneAtThePins)->ArgNames({"shadows", "aa"})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_FrameHundredPinFieldAtThePins)->ArgNames({"shadows", "aa"})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_UiOnlyChangeTenPinLane)->ArgName("aa")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_UiOnlyChangeHundredPinField)->ArgName("aa")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_SmoothingCostTenPinLane)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(BM_SmoothingCostHundredPinField)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

BENCHMARK_MAIN();
