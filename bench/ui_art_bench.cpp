// The UI's pictures are drawn by code when a screen first asks for them at a window's
// scale, and again after a resize changes the scale; this is what that costs.
//   BM_MakeAll/P       every picture at P pixels per unit (1: 720 x 1280 window, 2: twice)
//   BM_MakeFamily/F/P  one family: 0 icons, 1 nine-slice pictures, 2 effects and emblem,
//                      3 backdrops
//   BM_MakeBackdrop/P  bg/menu alone, the largest picture
// Counters: pictures made per run and the texture megapixels they fill.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/ui/ui_art.h"

namespace {

const std::vector<std::vector<std::string>>& families() {
  static const std::vector<std::vector<std::string>> grouped = [] {
    const std::vector<std::vector<std::string>> prefixes = {
        {"icon/"}, {"panel/", "button/", "bar/", "frame/", "badge/"}, {"fx/", "logo/"}, {"bg/"}};
    std::vector<std::vector<std::string>> out(prefixes.size());
    for (const std::string& name : UiArt::names()) {
      for (std::size_t f = 0; f < prefixes.size(); ++f) {
        for (const std::string& prefix : prefixes[f]) {
          if (name.rfind(prefix, 0) == 0) out[f].push_back(name);
        }
      }
    }
    return out;
  }();
  return grouped;
}

void makeEach(benchmark::State& state, const std::vector<std::string>& names, float ppu) {
  double pixels = 0.0;
  for (auto _ : state) {
    pixels = 0.0;
    for (const std::string& name : names) {
      const Sprite sprite = UiArt::make(name, ppu);
      benchmark::DoNotOptimize(sprite.texture.get());
      pixels += static_cast<double>(sprite.rect.z) * sprite.rect.w;
    }
  }
  state.counters["pictures"] = static_cast<double>(names.size());
  state.counters["megapixels"] = pixels / 1e6;
}

void BM_MakeAll(benchmark::State& state) {
  makeEach(state, UiArt::names(), static_cast<float>(state.range(0)));
}
BENCHMARK(BM_MakeAll)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_MakeFamily(benchmark::State& state) {
  makeEach(state, families()[static_cast<std::size_t>(state.range(0))], static_cast<float>(state.range(1)));
}
BENCHMARK(BM_MakeFamily)->ArgsProduct({{0, 1, 2, 3}, {1, 2}})->Unit(benchmark::kMillisecond);

void BM_MakeBackdrop(benchmark::State& state) {
  makeEach(state, {"bg/menu"}, static_cast<float>(state.range(0)));
}
BENCHMARK(BM_MakeBackdrop)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
