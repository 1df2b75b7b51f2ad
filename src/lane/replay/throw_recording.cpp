/*
 * Packs body poses into one flat byte vector and reads them back. putPose and getPose must mirror
 * each other: three 16-bit position steps, three 16-bit rotation parts and a byte naming the
 * dropped part, 13 bytes in all. Frames follow one another with the bodies in a fixed order, so a
 * pose is found by arithmetic alone.
 */
#include "lane/replay/throw_recording.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float ROTATION_SCALE = 32767.0f / 0.70710678f;  // the three smallest parts lie within ±1/√2

std::int16_t packPosition(float value) {
  const float steps = std::round(value / ThrowRecording::POSITION_STEP);
  // Non-finite values become 0, since clamp would let a NaN through to the integer cast. A
  // position of 1.5 packs to 384; 200 is held at 32767, just under 128 units.
  return static_cast<std::int16_t>(std::clamp(std::isfinite(steps) ? steps : 0.0f, -32767.0f, 32767.0f));
}

void putInt16(std::vector<std::uint8_t>& out, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

std::int16_t getInt16(const std::uint8_t* at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

void putPose(std::vector<std::uint8_t>& out, const RecordedPose& pose) {
  for (int axis = 0; axis < 3; ++axis) putInt16(out, packPosition(pose.position[axis]));
  // Smallest three: drop the largest part (its sign made positive), keep the others.
  Quaternion q = glm::normalize(pose.rotation);
  const float parts[4] = {q.w, q.x, q.y, q.z};
  int largest = 0;
  for (int i = 1; i < 4; ++i) {
    if (std::abs(parts[i]) > std::abs(parts[largest])) largest = i;
  }
  // q and -q are the same rotation, so the signs may be flipped together; getPose can then take
  // the positive root.
  const float sign = parts[largest] < 0.0f ? -1.0f : 1.0f;
  for (int i = 0; i < 4; ++i) {
    if (i == largest) continue;
    putInt16(out, static_cast<std::int16_t>(std::clamp(std::round(parts[i] * sign * ROTATION_SCALE), -32767.0f, 32767.0f)));
  }
  out.push_back(static_cast<std::uint8_t>(largest));
}

RecordedPose getPose(const std::uint8_t* at) {
  RecordedPose pose;
  for (int axis = 0; axis < 3; ++axis) pose.position[axis] = static_cast<float>(getInt16(at + 2 * axis)) * ThrowRecording::POSITION_STEP;
  float parts[4] = {0, 0, 0, 0};
  const int largest = at[12] & 3;
  float sum = 0.0f;
  for (int i = 0, k = 0; i < 4; ++i) {
    if (i == largest) continue;
    parts[i] = static_cast<float>(getInt16(at + 6 + 2 * k++)) / ROTATION_SCALE;
    sum += parts[i] * parts[i];
  }
  parts[largest] = std::sqrt(std::max(0.0f, 1.0f - sum));
  pose.rotation = glm::normalize(Quaternion(parts[0], parts[1], parts[2], parts[3]));
  return pose;
}

}  // namespace

void ThrowRecording::addFrame(const std::vector<RecordedPose>& poses) {
  for (int body = 0; body < _bodyCount; ++body) {
    // A short list is padded with default poses, because frameCount and pose rely on equal frame
    // lengths.
    putPose(_bytes, body < static_cast<int>(poses.size()) ? poses[static_cast<std::size_t>(body)] : RecordedPose{});
  }
}

RecordedPose ThrowRecording::pose(int index, int body) const {
  // With 11 bodies, frame 2 and body 3 start at (2 * 11 + 3) * 13 = byte 325. The caller keeps
  // both indices in range.
  const std::size_t at = (static_cast<std::size_t>(index) * _bodyCount + static_cast<std::size_t>(body)) * BYTES_PER_POSE;
  return getPose(_bytes.data() + at);
}

std::vector<RecordedPose> ThrowRecording::frame(int index) const {
  std::vector<RecordedPose> poses;
  poses.reserve(static_cast<std::size_t>(_bodyCount));
  for (int body = 0; body < _bodyCount; ++body) poses.push_back(pose(index, body));
  return poses;
}

RecordedPose ThrowRecording::packed(const RecordedPose& pose) {
  std::vector<std::uint8_t> bytes;
  putPose(bytes, pose);
  return getPose(bytes.data());
}
