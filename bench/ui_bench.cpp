// UI benchmarks: what the main menu (assets/Prefab/Scene/MainMenuUI.xml, built as the game
// builds a screen, under the scene's canvas) costs a frame on a 720 x 1280 window: the
// layout pass, the paint into the draw list (layout and paint, as UiSystem runs them),
// the draw commands that makes, and under GL the time the UI adds to a frame (each frame
// drawn with the UI and again without it, timed to glFinish); and a layout pass of
// 1,000 elements. The summary at the end holds the figures against the goal: the menu
// adds at most 1.5 ms and 8 draw calls to a frame.
//
//   xvfb-run -a -s "-screen 0 1280x1400x24" build/bench/ui_bench
//
// Without the game's UI art in the build, the menu's pictures are missing and draw as
// untextured quads; the summary says so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_library.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "platform/window/sdl_window.h"
#include "ui/framework/ui_root.h"
#include "ui/framework/ui_text_binding.h"
#if BOWLING_UI_ART
#include "content/ui/ui_art.h"
#endif

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr const char* MENU = "Prefab/Scene/MainMenuUI";

// What the summary reports, filled in by the benchmarks that measure it.
struct Figures {
  double layoutMs = -1, paintMs = -1, glWithUiMs = -1, glWithoutUiMs = -1, glWorkWithUiMs = -1, glWorkWithoutUiMs = -1;
  double layout1000Ms = -1;
  int commands = -1, glDrawCalls = -1, elements = 0, images = 0, missingSprites = 0;
  std::string glError;
};
Figures gFigures;

double milliseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time of every thread of the process so far.
double processMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// Pictures and texts as the game has them: the UI art by name, the localization table.
void installArtAndTexts() {
  static const bool installed = [] {
#if BOWLING_UI_ART
    UiArt::registerAll();
#endif
    UiTextBinding::install();
    return true;
  }();
  (void)installed;
}

// The main menu in a scene of its own, on a 720 x 1280 screen.
struct MenuScreen {
  Engine engine;
  Canvas* canvas = nullptr;
  bool ok = false;
  std::string error;

  MenuScreen() {
    installArtAndTexts();
    Scene& scene = engine.activeScene();
    GameObject& canvasObject = UiRoot::build(scene);
    canvas = canvasObject.getComponent<Canvas>();
    canvas->setScreenSize(WIDTH, HEIGHT);
    const UiTemplate* menu = UiTemplates::load(MENU, error);
    GameObject* container = scene.find("UIScreen");
    if (menu == nullptr || container == nullptr) return;
    // As the screen manager places a screen: the container's last child, filling it.
    GameObject& screen = UiBuilder::build(menu->root, scene, &container->transform());
    screen.transform().setLocalScale({1, 1, 1});
    RectTransform& rect = *screen.getComponent<RectTransform>();
    rect.setOffsetMin({0, 0});
    rect.setOffsetMax({0, 0});
    canvas->layout();
    ok = true;
  }

  Scene& scene() { return engine.activeScene(); }

  /// Images of the menu whose picture the sprite library does not know.
  int missingSprites(int& images) {
    images = 0;
    int missing = 0;
    for (Image* image : scene().findComponents<Image>()) {
      ++images;
      if (!image->spriteName.empty() && !SpriteLibrary::instance().get(image->spriteName, 1.0f).valid()) ++missing;
    }
    return missing;
  }
};

// A hidden 720 x 1280 GL window with the game's renderer.
struct GlStage {
  SdlWindow window;
  GlRenderer renderer;
  bool ok = false;

  GlStage() {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.hidden = true;
    options.vsync = false;
    if (!window.open(options)) {
      gFigures.glError = window.error();
      return;
    }
    if (!renderer.initialize()) {
      gFigures.glError = "the GL renderer cannot start on this display";
      return;
    }
    renderer.setViewport(window.drawableWidth(), window.drawableHeight());
    ok = true;
  }
};

void BM_MenuLayout(benchmark::State& state) {
  MenuScreen menu;
  if (!menu.ok) {
    state.SkipWithError(("the main menu does not build: " + menu.error).c_str());
    return;
  }
  for (auto _ : state) menu.canvas->layout();
  state.counters["elements"] = menu.canvas->elementCount();
  gFigures.elements = menu.canvas->elementCount();
}

// Layout and paint into the frame's draw list, as UiSystem does every frame.
void BM_MenuPaint(benchmark::State& state) {
  MenuScreen menu;
  if (!menu.ok) {
    state.SkipWithError(("the main menu does not build: " + menu.error).c_str());
    return;
  }
  NullRenderer renderer;
  renderer.setViewport(WIDTH, HEIGHT);
  UiSystem ui(renderer);
  ui.render();  // makes the pictures and text textures once
  for (auto _ : state) ui.render();
  const UiDrawList& list = ui.drawList();
  state.counters["draw_commands"] = static_cast<double>(list.commands.size());
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
  state.counters["atlas_pages"] = ui.atlas().pageCount();
  gFigures.commands = static_cast<int>(list.commands.size());
  gFigures.missingSprites = menu.missingSprites(gFigures.images);
}

// The GL time of a frame with the menu and of the same frame without it.
void BM_MenuGlFrame(benchmark::State& state) {
  GlStage gl;
  if (!gl.ok) {
    state.SkipWithError(("no GL window (" + gFigures.glError + "); run under xvfb-run").c_str());
    return;
  }
  MenuScreen menu;
  if (!menu.ok) {
    state.SkipWithError(("the main menu does not build: " + menu.error).c_str());
    return;
  }
  // Argument 1 leaves the backdrop out, 2 the texts: what each part of the look costs.
  const int without = static_cast<int>(state.range(0));
  if (without == 1) menu.scene().find("background")->setActive(false);
  if (without == 2) {
    for (Text* text : menu.scene().findComponents<Text>()) text->setEnabled(false);
  }
  UiSystem ui(gl.renderer);
  gl.renderer.setScenes(&menu.scene(), nullptr);
  // Wall time to glFinish, and the processor time all of the process's threads spent
  // (llvmpipe draws on several): on a busy machine the wall time grows with the load,
  // the work much less.
  struct Sample {
    double wall = 0, work = 0;
  };
  auto frame = [&](bool withUi) {
    ui.render();
    if (!withUi) gl.renderer.setUi(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const double workStart = processMilliseconds();
    gl.renderer.render();
    gl.renderer.finish();
    const Sample sample{milliseconds(std::chrono::steady_clock::now() - start), processMilliseconds() - workStart};
    gl.renderer.endFrame();
    return sample;
  };
  for (int i = 0; i < 3; ++i) frame(true);  // uploads the atlas pages and textures once
  // Frames with and without the UI take turns, so both meet the same load on the machine;
  // the medians keep a busy moment from counting for more than one frame.
  std::vector<double> withUi, withoutUi, workWithUi, workWithoutUi;
  for (auto _ : state) {
    const Sample with = frame(true);
    state.SetIterationTime(with.wall / 1000.0);
    const Sample without = frame(false);
    withUi.push_back(with.wall);
    workWithUi.push_back(with.work);
    withoutUi.push_back(without.wall);
    workWithoutUi.push_back(without.work);
  }
  frame(true);
  const double added = median(withUi) - median(withoutUi), work = median(workWithUi) - median(workWithoutUi);
  state.counters["ui_draw_calls"] = gl.renderer.stats().uiDrawCalls;
  state.counters["frame_without_ui_ms"] = median(withoutUi);
  state.counters["ui_adds_ms"] = added;
  state.counters["ui_work_ms"] = work;
  if (without != 0) return;
  gFigures.glDrawCalls = gl.renderer.stats().uiDrawCalls;
  gFigures.glWithUiMs = median(withUi);
  gFigures.glWithoutUiMs = median(withoutUi);
  gFigures.glWorkWithUiMs = median(workWithUi);
  gFigures.glWorkWithoutUiMs = median(workWithoutUi);
}

// 1,000 elements: a list of 100 rows, each a card with an icon, a title, a line of
// detail, a price tag with its text, a button (pressed, so scaled) with its label, a
// badge and a divider.
void BM_Layout1000Elements(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject& canvasObject = UiRoot::build(scene);
  Canvas& canvas = *canvasObject.getComponent<Canvas>();
  canvas.setScreenSize(WIDTH, HEIGHT);
  Transform* content = &scene.find("UIScreen")->transform();
  auto add = [&](Transform* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) -> RectTransform& {
    GameObject& object = UiBuilder::element(scene, parent, name);
    RectTransform& rect = *object.getComponent<RectTransform>();
    rect.place(anchor, position, size);
    return rect;
  };
  canvas.layout();
  const int containers = canvas.elementCount();  // the canvas's own two
  for (int row = 0; row < 100; ++row) {
    Transform* card = &add(content, "row", {0.5f, 1}, {0, -120.0f * row}, {680, 110}).transform();
    add(card, "icon", {0, 0.5f}, {20, 0}, {80, 80});
    add(card, "title", {0, 1}, {120, -12}, {360, 40}).anchorMax = {1, 1};
    add(card, "detail", {0, 0}, {120, 12}, {360, 32});
    Transform* price = &add(card, "price", {1, 1}, {-20, -12}, {140, 40}).transform();
    add(price, "priceText", {0.5f, 0.5f}, {0, 0}, {0, 0}).fillParent();
    Transform* buy = &add(card, "buy", {1, 0}, {-20, 12}, {140, 48}).transform();
    buy->setLocalScale({0.95f, 0.95f, 1});
    add(buy, "label", {0.5f, 0.5f}, {0, 0}, {0, 0}).fillParent();
    add(card, "badge", {1, 1}, {4, 4}, {28, 28});
    RectTransform& divider = add(card, "divider", {0, 0}, {0, 0}, {0, 2});
    divider.anchorMax = {1, 0};
  }
  canvas.layout();
  for (auto _ : state) canvas.layout();
  state.counters["elements"] = canvas.elementCount() - containers;
}

double loadAverage() {
  double load[1] = {0};
  return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void printSummary() {
  std::printf("\nThe UI of the main menu at %d x %d:\n", WIDTH, HEIGHT);
#if BOWLING_UI_ART
  if (gFigures.missingSprites > 0) {
    std::printf("  pictures: %d of %d images name a picture the UI art does not have (drawn untextured)\n", gFigures.missingSprites,
                gFigures.images);
  } else {
    std::printf("  pictures: the game's UI art, all %d images\n", gFigures.images);
  }
#else
  std::printf("  pictures: MISSING - the UI art is not in this build; %d images draw as untextured quads\n", gFigures.images);
#endif
  std::printf("  elements laid out: %d\n", gFigures.elements);
  // A frame lays the canvas out in its update and again, with the paint, in UiSystem.
  const double cpu = std::max(gFigures.layoutMs, 0.0) + std::max(gFigures.paintMs, 0.0);  // 0 when not run
  std::printf("  CPU per frame %.3f ms: layout %.3f ms (the canvas's update), layout and paint %.3f ms (UiSystem)\n", cpu,
              gFigures.layoutMs, gFigures.paintMs);
  std::printf("  UI draw commands: %d (goal at most 8: %s)\n", gFigures.commands, gFigures.commands <= 8 ? "met" : "NOT met");
  if (gFigures.glWithUiMs >= 0) {
    const double adds = gFigures.glWithUiMs - gFigures.glWithoutUiMs;
    std::printf("  GL frame (median) with the UI %.3f ms, without it %.3f ms: the UI adds %.3f ms, %d draw calls\n", gFigures.glWithUiMs,
                gFigures.glWithoutUiMs, adds, gFigures.glDrawCalls);
    std::printf("  the GL work the UI adds, all llvmpipe threads together: %.3f ms (%.3f with it, %.3f without)\n",
                gFigures.glWorkWithUiMs - gFigures.glWorkWithoutUiMs, gFigures.glWorkWithUiMs, gFigures.glWorkWithoutUiMs);
    std::printf("  the menu adds CPU + GL %.3f ms to a frame (goal at most 1.5 ms: %s)\n", adds + cpu,
                adds + cpu <= 1.5 ? "met" : "NOT met");
    std::printf("  machine load (1 min average) %.1f on %ld processors: wall times grow with it\n", loadAverage(),
                sysconf(_SC_NPROCESSORS_ONLN));
  } else {
    std::printf("  GL: not measured (%s)\n", gFigures.glError.empty() ? "skipped" : gFigures.glError.c_str());
  }
  std::printf("  (BM_MenuGlFrame/without:1 and :2 show the frame without the backdrop and without the texts)\n");
  std::printf("A layout pass of 1,000 elements: %.4f ms\n", gFigures.layout1000Ms);
}

// Reports the paint time per frame to the summary (Google Benchmark keeps its own figures).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  static double milliseconds(const Run& run) {
    return run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      if (name.rfind("BM_MenuPaint", 0) == 0 && !run.error_occurred) gFigures.paintMs = milliseconds(run);
      if (name.rfind("BM_MenuLayout", 0) == 0 && !run.error_occurred) gFigures.layoutMs = milliseconds(run);
      if (name.rfind("BM_Layout1000Elements", 0) == 0 && !run.error_occurred) gFigures.layout1000Ms = milliseconds(run);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

BENCHMARK(BM_MenuLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_MenuPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_MenuGlFrame)->ArgName("without")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_Layout1000Elements)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printSummary();
  return 0;
}
