// The replay's own camera: it draws only while a replay plays, over the match's cameras,
// and films the three shots of a replay: behind the ball as it runs down the lane, low
// in front of the rack as it hits, then from the side, over the gutter, while the pins
// fall. Each shot keeps the rack in the picture whatever the window's shape (it stands
// farther back in a tall, narrow window).
#pragma once

#include "lane/replay/replay_director.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class Camera;
class Scene;

class ReplayCamera : public Component, public ReplayDirector {
 public:
  /// Vertical field of view of every shot, degrees.
  static constexpr float FIELD_OF_VIEW = 50.0f;
  /// Half the width across the rack each shot keeps in view (units): the rack and the
  /// pins flying off it.
  static constexpr float RACK_HALF_VIEW = 3.2f;

  /// A camera object for replays in `scene`, drawing above `above` (the match's highest
  /// camera) with its sky.
  static ReplayCamera& install(Scene& scene, const Camera* above);

  /// The camera's pose for `shot` with the ball at `ball`, `seconds` into the shot, for
  /// a picture `aspect` wide per unit of height.
  static RecordedPose shotPose(Shot shot, const Vector3& ball, float seconds, float aspect);

  void beginReplay() override;
  void showShot(Shot shot, const RecordedPose& ball, float secondsIntoShot) override;
  void endReplay() override;

  Camera* camera() const { return _camera; }

 private:
  Camera* _camera = nullptr;
  const Camera* _above = nullptr;
};
