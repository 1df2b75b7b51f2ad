// Deterministic value noise for the procedural textures (wood grain, marbled balls, the
// walls): the same picture on every machine and every run.
#pragma once

#include "platform/core/math.h"

namespace Noise {

/// Hash of integer coordinates into [0, 1).
float hash(int x, int y, int z, int seed);
/// Smooth value noise in [0, 1].
float value3(const Vector3& p, int seed);
/// Sum of octaves of value noise, in [0, 1].
float fbm3(const Vector3& p, int octaves, int seed);

}  // namespace Noise
