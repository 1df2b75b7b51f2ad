// Value noise.
#include "content/art/noise.h"

#include <cmath>
#include <cstdint>

namespace Noise {

// Turns lattice coordinates into repeatable pseudo-random values: hash() mixes the coordinates and
// seed in wrapping unsigned arithmetic, value3() blends the hashes of the eight corners round a
// point, and fbm3() sums value3() at rising frequency and falling weight.
float hash(int x, int y, int z, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(z) * 2147483647u + static_cast<std::uint32_t>(seed) * 144665u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

float value3(const Vector3& p, int seed) {
  const Vector3 cell = glm::floor(p);
  const Vector3 f = p - cell;
  // This weight has zero slope at 0 and 1, so neighbouring cells join without a crease; 0.25
  // becomes 0.15625.
  const Vector3 s = f * f * (3.0f - 2.0f * f);
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y), z = static_cast<int>(cell.z);
  auto h = [&](int dx, int dy, int dz) { return hash(x + dx, y + dy, z + dz, seed); };
  const float x00 = glm::mix(h(0, 0, 0), h(1, 0, 0), s.x), x10 = glm::mix(h(0, 1, 0), h(1, 1, 0), s.x);
  const float x01 = glm::mix(h(0, 0, 1), h(1, 0, 1), s.x), x11 = glm::mix(h(0, 1, 1), h(1, 1, 1), s.x);
  return glm::mix(glm::mix(x00, x10, s.y), glm::mix(x01, x11, s.y), s.z);
}

float fbm3(const Vector3& p, int octaves, int seed) {
  float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
  Vector3 q = p;
  for (int i = 0; i < octaves; ++i) {
    sum += value3(q, seed + i * 31) * amplitude;
    // Dividing by the summed weights keeps the range: three octaves total 0.875.
    total += amplitude;
    amplitude *= 0.5f;
    q *= 2.03f;
  }
  return sum / total;
}

}  // namespace Noise
