// Vectors, rotations and the Euler convention every part of the game shares.
//
// Axes: x across the lane (+x to the bowler's right), y up, z down the lane from the
// foul line. Angles are degrees at API boundaries and quaternions inside.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace math {

/// Rotation of Euler angles in degrees, applied about z first, then x, then y
/// (q = qy * qx * qz).
Quaternion fromEuler(const Vector3& degrees);

/// Euler angles in degrees of `rotation` under the same convention, each wrapped into
/// [0, 360).
Vector3 toEuler(const Quaternion& rotation);

/// Rotation whose +z axis points along `forward`, with +y as close to `up` as it can be.
Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

/// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

float clamp(float value, float low, float high);
float lerp(float from, float to, float t);

}  // namespace math
