// Seeded randomness. One generator per run (`--seed`), so the same seed and inputs give
// the same game on every machine: the ranges are computed here rather than by the
// standard distributions, whose results differ between standard libraries.
#pragma once

#include <cstdint>

class Random {
 public:
  explicit Random(std::uint64_t seed = 1);

  void seed(std::uint64_t seed);
  /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  /// Uniform float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  /// Uniform float in [0, 1].
  float value();
  std::uint64_t nextBits();

  /// The run's generator.
  static Random& global();

 private:
  std::uint64_t _state[4];
};
