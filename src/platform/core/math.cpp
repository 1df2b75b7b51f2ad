#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace math {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;
}  // namespace

Quaternion fromEuler(const Vector3& degrees) {
  const Quaternion qx = glm::angleAxis(degrees.x * kDegreesToRadians, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(degrees.y * kDegreesToRadians, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(degrees.z * kDegreesToRadians, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 toEuler(const Quaternion& rotation) {
  // With R = Ry * Rx * Rz the matrix element m[2][1] (row 1, column 2 in math terms)
  // is -sin(x); the other angles follow from the remaining terms of that row and column.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // glm is column-major: m[column][row].
  const float sinX = -m[2][1];
  float x, y, z;
  if (std::abs(sinX) > 0.99999f) {
    // Gimbal lock: x is +-90 and only y - z (or y + z) is defined; put it all in y.
    x = std::copysign(90.0f, sinX);
    y = std::atan2(-m[0][2], m[0][0]) * kRadiansToDegrees;
    z = 0.0f;
  } else {
    x = std::asin(sinX) * kRadiansToDegrees;
    y = std::atan2(m[2][0], m[2][2]) * kRadiansToDegrees;
    z = std::atan2(m[0][1], m[1][1]) * kRadiansToDegrees;
  }
  return Vector3(wrapDegrees(x), wrapDegrees(y), wrapDegrees(z));
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) {
    return Quaternion(1, 0, 0, 0);
  }
  Vector3 f = forward / length;
  Vector3 u = up;
  if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) {
    // Looking straight along `up`: any perpendicular will do as the new up.
    u = std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
  }
  const Vector3 right = glm::normalize(glm::cross(u, f));
  const Vector3 trueUp = glm::cross(f, right);
  glm::mat3 basis;
  basis[0] = right;
  basis[1] = trueUp;
  basis[2] = f;
  return glm::normalize(glm::quat_cast(basis));
}

float wrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) {
    wrapped += 360.0f;
  }
  // fmod of a tiny negative number can round back up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

float clamp(float value, float low, float high) { return std::clamp(value, low, high); }

float lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace math
