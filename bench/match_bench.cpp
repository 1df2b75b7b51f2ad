// A whole scripted match headless: how many simulated seconds one wall second plays.
#include <benchmark/benchmark.h>

#include <chrono>

#include "match/game.h"
#include "match/headless/headless_match_scene.h"
#include "match/headless/headless_run.h"
#include "match/headless/headless_popups.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "profile/game_manager.h"

namespace {

// The rolls are parsed anew on each call, so no match starts with a script that an earlier one has
// partly used; the parsing counts in the wall time.
double playOnce(GameManager::GameModeType mode, const std::string& rolls, int frames) {
  HeadlessRunSetup setup;
  setup.mode = mode;
  prepareHeadlessRun(setup);
  std::string error;
  RollScript script = *RollScript::parse(rolls, error);
  Engine engine;
  HeadlessMatchOptions options;
  options.frames = frames;
  HeadlessMatch match = buildHeadlessMatch(engine.activeScene(), script, options);
  while (!match.popups->finished() && Time::time() < 3600.0) engine.runFrame();
  return Time::time();
}

void report(benchmark::State& state, GameManager::GameModeType mode, const std::string& rolls, int frames) {
  // Set before the loop, so messages below errors cost the timed matches no output.
  Log::setLevel(Log::Level::ERROR);
  double simulated = 0.0;
  double wall = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    simulated += playOnce(mode, rolls, frames);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // The sum covers every iteration, hence the division: matches of 100, 110 and 120 s give 110.
  state.counters["simSecondsPerMatch"] = simulated / static_cast<double>(state.iterations());
  state.counters["simSecondsPerWallSecond"] = wall > 0 ? simulated / wall : 0.0;
}

void BM_OfflineMatchFiveFrames(benchmark::State& state) {
  // Read as two players taking turns, the 18 rolls fill five frames each: the first ends on 5, 5
  // and a bonus 9, the second on 10, 10, 9.
  report(state, GameManager::GameModeType::OFFLINE, "9,1,10,7,2,10,8,2,6,3,10,10,5,5,9,10,10,9", 0);
}

void BM_StageMatchTenFrames(benchmark::State& state) {
  // The 17 rolls make exactly ten frames, the last being 10, 10, 9, for a total of 187 by the
  // usual ten-pin scoring. Changing a roll can shift every frame after it.
  report(state, GameManager::GameModeType::STAGE, "9,1,10,7,2,10,8,2,6,3,10,10,5,5,10,10,9", 10);
}

}  // namespace

BENCHMARK(BM_OfflineMatchFiveFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageMatchTenFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
