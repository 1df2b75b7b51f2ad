// The stage select's scroll list: up to 1000 rows of five stage buttons held by a few
// recycled row objects. Each iteration is one whole headless frame (input, canvas layout and
// pointer, the list's update) while the list moves:
//   BM_ScrollDragFrame     a finger dragging the list 100 layout units a frame, back and
//                          forth across all 1000 rows (a renumbering every other frame)
//   BM_ScrollFlingFrame    the list flinging on its own, thrown again when it slows
//   BM_ScrollPaintedFrame  the drag frame and the UI painted into the frame's draw list
//                          (the CPU side of the window's frame; texts are re-laid when
//                          the rows are renumbered)
//   BM_ScrollRenumberRows  renumbering every row object alone (init)
// Counters: objects_created (scene objects made while scrolling; the goal is 0),
// allocations per frame (heap allocations while the frames ran), renumbers per frame,
// draw commands (per frame and the most in a frame) and quads per frame (painted variant).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "platform/core/log.h"
#include "platform/input/scripted_input_source.h"
#include "platform/render/ui_draw_list.h"
#include "platform/resources/data_folder.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_builder.h"
#include "profile/player_info.h"
#include "ui/framework/scroll_controller.h"
#include "ui/framework/scroll_list_builder.h"

// ---- Counting heap allocations ----

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The benchmarks take the list's length as their argument: 5000 entries are 1000 rows of
// five (the first 1000 open, the rest locked), 1000 are the stage select's 200 rows, all
// open for a player who cleared every stage.
constexpr int ROWS_OF_FIVE_1000 = 5000;
constexpr int STAGE_SELECT = 1000;
constexpr float FINGER_STEP = 100.0f;
constexpr int STROKE_MOVES = 8;

/// A data folder of the benchmark's own: the profile it sets up is saved there, never
/// over the player's.
struct BenchDataFolder {
  BenchDataFolder() {
    path = std::filesystem::temp_directory_path() / ("bowling-bench-scroll-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    DataFolder::configure(path.string());
  }
  ~BenchDataFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

/// The list as the stage select holds it, at 720 x 1280.
struct ScrollScene {
  BenchDataFolder folder;
  Engine engine;
  ScriptedInputSource input{engine};
  Canvas* canvas = nullptr;
  ScrollController* list = nullptr;
  int frame = 0;
  float direction = 1.0f;
  int renumbers = 0;
  int lastIndex = 0;

  explicit ScrollScene(int entries) {
    Log::setLevel(Log::Level::ERROR);
    PlayerInfo::Instance().resetToFresh();
    // Every stage cleared: the first 200 rows show their numbers, the rest their locks.
    PlayerInfo::Instance().setClearLevel(1000);
    Scene& scene = engine.activeScene();
    GameObject& canvasObject = scene.createObject("Canvas");
    canvasObject.addComponent<RectTransform>();
    canvasObject.addComponent<CanvasScaler>();
    canvas = &canvasObject.addComponent<Canvas>();
    GameObject& viewport = UiBuilder::element(scene, &canvasObject.transform(), "viewport");
    RectTransform* rect = viewport.getComponent<RectTransform>();
    rect->fillParent();
    rect->setOffsetMin({0, 100});
    rect->setOffsetMax({0, -180});
    list = &ScrollListBuilder::build(viewport, {});
    list->setScroll(entries, 5);
    engine.runFrame();
  }

  /// Queues this frame's finger: strokes of eight moves, turning at either end of the list.
  void queueDrag() {
    const int step = frame % (STROKE_MOVES + 2);
    if (step == 0) {
      if (list->_index >= list->_maxIndex) direction = -1.0f;
      if (list->_index <= 0) direction = 1.0f;
    }
    const float startY = direction > 0 ? 250.0f : 1050.0f;
    const float y = startY + direction * FINGER_STEP * static_cast<float>(std::min(step, STROKE_MOVES));
    const TouchPhase phase = step == 0 ? TouchPhase::Began : step <= STROKE_MOVES ? TouchPhase::Moved : TouchPhase::Ended;
    input.queueTouch(phase, 360.0f, y);
  }

  void runFrame() {
    engine.runFrame();
    ++frame;
    if (list->_index != lastIndex) ++renumbers;
    lastIndex = list->_index;
  }

  int objects() { return engine.activeScene().objectCount(); }
};

/// Runs one frame an iteration: `before` sets up the frame's input (untimed by the
/// allocation count), `frame` runs it; then reports the counters every variant shares.
template <typename Before, typename Frame>
void measureFrames(benchmark::State& state, ScrollScene& scene, Before before, Frame frame) {
  const int objectsBefore = scene.objects();
  long long allocations = 0;
  for (auto _ : state) {
    before();
    const long long start = gAllocations.load();
    frame();
    allocations += gAllocations.load() - start;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["objects_created"] = static_cast<double>(scene.objects() - objectsBefore);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["renumbers_per_frame"] = static_cast<double>(scene.renumbers) / frames;
  state.counters["row_objects"] = static_cast<double>(scene.list->_indexManager.size());
}

void BM_ScrollDragFrame(benchmark::State& state) {
  ScrollScene scene(static_cast<int>(state.range(0)));
  measureFrames(state, scene, [&] { scene.queueDrag(); }, [&] { scene.runFrame(); });
}

void BM_ScrollFlingFrame(benchmark::State& state) {
  ScrollScene scene(static_cast<int>(state.range(0)));
  ScrollController& list = *scene.list;
  const auto throwAgain = [&] {
    // Thrown again whenever it slows down or stops at an end.
    if (std::abs(list._deltaValue) >= 5.0f || list._isSpringBackZero || list._isSpringBackMax) return;
    if (list._index >= list._maxIndex) scene.direction = -1.0f;
    if (list._index <= 0) scene.direction = 1.0f;
    list._deltaValue = scene.direction * 120.0f;
  };
  measureFrames(state, scene, throwAgain, [&] { scene.runFrame(); });
}

void BM_ScrollPaintedFrame(benchmark::State& state) {
  ScrollScene scene(static_cast<int>(state.range(0)));
  UiDrawList drawList;
  UiAtlas atlas;
  double quads = 0.0, commands = 0.0, mostCommands = 0.0;
  const auto paintedFrame = [&] {
    scene.runFrame();
    drawList.clear();
    atlas.beginFrame();
    scene.canvas->layout();
    scene.canvas->paint(drawList, &atlas, 720.0f, 1280.0f);
    quads += static_cast<double>(drawList.indices.size() / 6);
    commands += static_cast<double>(drawList.commands.size());
    mostCommands = std::max(mostCommands, static_cast<double>(drawList.commands.size()));
  };
  measureFrames(state, scene, [&] { scene.queueDrag(); }, paintedFrame);
  state.counters["draw_commands_per_frame"] = commands / static_cast<double>(state.iterations());
  state.counters["draw_commands_most"] = mostCommands;
  state.counters["quads_per_frame"] = quads / static_cast<double>(state.iterations());
}

void BM_ScrollRenumberRows(benchmark::State& state) {
  ScrollScene scene(static_cast<int>(state.range(0)));
  int index = 0;
  for (auto _ : state) {
    scene.list->_index = index;
    scene.list->init();
    index = (index + 1) % (scene.list->_maxIndex + 1);
  }
  state.counters["rows_per_call"] = static_cast<double>(scene.list->_indexManager.size());
}

}  // namespace

BENCHMARK(BM_ScrollDragFrame)->Arg(ROWS_OF_FIVE_1000)->Arg(STAGE_SELECT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFlingFrame)->Arg(ROWS_OF_FIVE_1000)->Arg(STAGE_SELECT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollPaintedFrame)->Arg(ROWS_OF_FIVE_1000)->Arg(STAGE_SELECT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollRenumberRows)->Arg(ROWS_OF_FIVE_1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
