// A push volume of an obstacle (ramps, speed pads): while the player's ball stays
// inside, every physics step its body gets the obstacle's push as a velocity change at
// the obstacle's position (so it can spin the ball too). Other balls pass untouched.
#pragma once

#include "platform/scene/component.h"

class Obstacle;

class ObstaclePushVolume : public Component {
 public:
  void onTriggerStay(Collider& other) override;

  /// Pushes given so far (tools and tests).
  int pushCount() const { return _pushCount; }

 private:
  Obstacle* owner() const;
  int _pushCount = 0;
};
