// The profile is saved on every change, so save() must stay cheap. A full profile:
// every stage graded and scored (1000 each), every ball owned, all cooldowns set.
//   BM_ProfileSave       save() as a setter does it: serialise, write atomically
//   BM_ProfileSaveBehind the same save with the window's writer thread: the frame pays
//                        the serialising and a copy; the disk work happens beside it
//   BM_ProfileSerialise  the text alone (getJsonSaveData)
//   BM_ProfileLoad       load() at start-up: read, check the sum, parse
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/resources/background_saves.h"
#include "platform/resources/data_folder.h"
#include "profile/player_info.h"

namespace {

void fillProfile(PlayerInfo& profile) {
  for (int stage = 1; stage <= 1000; ++stage) {
    profile.setClearGrade(stage, 1 + stage % 4);
    profile.setBestScore(stage, 100 + (stage * 37) % 200);
  }
  for (int ball = 1; ball < 10; ++ball) profile.setOwnedBall(ball);
  for (int i = 0; i < 6; ++i) profile.setInappCooldown(i, *DateTime::fromParts(2024, 5, 1 + i, 12, 0, 0));
  profile.setGold(9876543210LL);
  profile.setUuid("0E1F2A3B-4C5D-1E6F-8A9B-0C1D2E3F4A5B");
}

struct Folder {
  Folder() {
    path = std::filesystem::temp_directory_path() / ("bowling-bench-profile-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    DataFolder::configure(path.string());
    Log::setLevel(Log::Level::ERROR);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

void BM_ProfileSave(benchmark::State& state) {
  Folder folder;
  PlayerInfo profile;
  fillProfile(profile);
  for (auto _ : state) profile.save();
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.path / "player.dat"));
}

void BM_ProfileSaveBehind(benchmark::State& state) {
  Folder folder;
  PlayerInfo profile;
  fillProfile(profile);
  BackgroundSaves::start();
  for (auto _ : state) profile.save();
  BackgroundSaves::finish();
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.path / "player.dat"));
}

void BM_ProfileSerialise(benchmark::State& state) {
  Folder folder;
  PlayerInfo profile;
  fillProfile(profile);
  for (auto _ : state) benchmark::DoNotOptimize(profile.getJsonSaveData());
}

void BM_ProfileLoad(benchmark::State& state) {
  Folder folder;
  {
    PlayerInfo profile;
    fillProfile(profile);
  }
  for (auto _ : state) {
    PlayerInfo profile;
    benchmark::DoNotOptimize(profile.load());
  }
}

}  // namespace

BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileSaveBehind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileSerialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
