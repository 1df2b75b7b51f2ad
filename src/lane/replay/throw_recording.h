// A throw as it was simulated: the poses of the ball and the pins at every physics step,
// packed small (a position to 1/256 of a ball's width, a rotation as its three smallest
// quaternion parts), so a replay shows exactly what happened without simulating again.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/math.h"

struct RecordedPose {
  Vector3 position{0, 0, 0};
  Quaternion rotation{1, 0, 0, 0};
  bool operator==(const RecordedPose&) const = default;
};

class ThrowRecording {
 public:
  /// Seconds between two frames: the physics step.
  static constexpr float FRAME_SECONDS = 0.02f;
  /// Bytes one body takes in one frame.
  static constexpr std::size_t BYTES_PER_POSE = 13;
  /// Positions are kept to this fraction of a scene unit; farther than 127 units from
  /// the lane's origin is held at that distance.
  static constexpr float POSITION_STEP = 1.0f / 256.0f;

  explicit ThrowRecording(int bodyCount = 0) : _bodyCount(bodyCount) {}

  int bodyCount() const { return _bodyCount; }
  int frameCount() const { return _bodyCount > 0 ? static_cast<int>(_bytes.size() / (BYTES_PER_POSE * _bodyCount)) : 0; }
  float seconds() const { return static_cast<float>(frameCount()) * FRAME_SECONDS; }
  std::size_t byteSize() const { return _bytes.size(); }

  /// Appends one frame: a pose per body, in the order the recording was made for.
  void addFrame(const std::vector<RecordedPose>& poses);
  /// The poses of frame `index` as they will be shown (the packed values, unpacked).
  std::vector<RecordedPose> frame(int index) const;
  /// One body's pose in frame `index`.
  RecordedPose pose(int index, int body) const;
  void clear() { _bytes.clear(); }

  /// Which bodies were on the lane when the throw began (a pin cleared away by an
  /// earlier ball of the frame was not); every body counts as shown until this is set.
  void setShown(std::vector<bool> shown) { _shown = std::move(shown); }
  bool shown(int body) const {
    return body < 0 || body >= static_cast<int>(_shown.size()) || _shown[static_cast<std::size_t>(body)];
  }

  /// What packing and unpacking make of a pose (its shown form).
  static RecordedPose packed(const RecordedPose& pose);

 private:
  int _bodyCount = 0;
  std::vector<std::uint8_t> _bytes;
  std::vector<bool> _shown;
};
