// A whole autoplay match on the real physics lane: how many simulated seconds one wall
// second plays, per mode.
#include <benchmark/benchmark.h>

#include <chrono>

#include "lane/scene/physics_match_scene.h"
#include "match/headless/headless_run.h"
#include "match/game.h"
#include "match/headless/headless_popups.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "profile/game_manager.h"

namespace {

// The result is the clock's reading at the end, not a difference, so it is the match's length only
// if the clock starts from zero for each call. A match that does not finish is given up once the
// clock reaches 3600 simulated seconds.
double playOnce(GameManager::GameModeType mode, int frames) {
  HeadlessRunSetup setup;
  setup.mode = mode;
  prepareHeadlessRun(setup);
  Engine engine;
  PhysicsMatchOptions options;
  options.frames = frames;
  // The scene goes into the engine's active scene, so the engine is declared first and is
  // destroyed after the match.
  PhysicsMatch match = buildPhysicsMatchScene(engine.activeScene(), options);
  while (!match.popups->finished() && Time::time() < 3600.0) engine.runFrame();
  return Time::time();
}

void report(benchmark::State& state, GameManager::GameModeType mode, int frames) {
  Log::setLevel(Log::Level::ERROR);
  double simulated = 0.0;
  double wall = 0.0;
  for (auto _ : state) {
    // The timed span covers the whole call: preparation, scene building and teardown count as wall
    // time along with the frames.
    const auto start = std::chrono::steady_clock::now();
    simulated += playOnce(mode, frames);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["simSecondsPerMatch"] = simulated / static_cast<double>(state.iterations());
  // A ratio of the sums, so long matches weigh more: 100 simulated seconds in 1 s and 100 in 3 s
  // give 200 / 4 = 50, not the mean of 100 and 33.
  state.counters["simSecondsPerWallSecond"] = wall > 0 ? simulated / wall : 0.0;
}

void BM_AutoplayStageFiveFrames(benchmark::State& state) { report(state, GameManager::GameModeType::STAGE, 0); }
void BM_AutoplayVersusFiveFrames(benchmark::State& state) { report(state, GameManager::GameModeType::MULTI, 0); }
void BM_AutoplayHundredPins(benchmark::State& state) { report(state, GameManager::GameModeType::PIN_100, 0); }

}  // namespace

BENCHMARK(BM_AutoplayStageFiveFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayVersusFiveFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayHundredPins)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
