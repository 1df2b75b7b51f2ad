/*
 * Produces a repeatable stream of 64-bit numbers from one seed and maps it onto integer and float
 * ranges. Seeding fills the four state words through splitMix, nextBits advances them, and the
 * range methods draw from nextBits. Results therefore depend on the seed and on the order of
 * draws, so an added or removed draw shifts what follows.
 */
#include "platform/core/random.h"

namespace {

// splitmix64 spreads a small seed over the generator's whole state.
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// k must stay within 1 to 63, because shifting a 64-bit value by 64 is undefined.
std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seedValue) { seed(seedValue); }

void Random::seed(std::uint64_t seedValue) {
  std::uint64_t x = seedValue;
  for (auto& word : _state) {
    // splitMix advances x by reference, so the four words differ and the state cannot be all zero,
    // from which xoshiro would never leave.
    word = splitMix(x);
  }
}

// xoshiro256**: small, fast and identical everywhere.
std::uint64_t Random::nextBits() {
  const std::uint64_t result = rotateLeft(_state[1] * 5, 7) * 9;
  const std::uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = rotateLeft(_state[3], 45);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  // Returns without a draw, so an empty range leaves the sequence where it was.
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // Widened before subtracting, as a span such as INT_MIN to INT_MAX does not fit an int.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t bits = nextBits();
  while (bits >= limit) {
    bits = nextBits();
  }
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float Random::value() {
  // 24 random bits map exactly onto floats in [0, 1].
  return static_cast<float>(nextBits() >> 40) / static_cast<float>((1 << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

Random& Random::global() {
  static Random generator(1);
  return generator;
}
