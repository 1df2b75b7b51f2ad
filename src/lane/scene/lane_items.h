// The lane's side of the gutter-blocker item: the blocker object is shown or hidden and
// the ground collider widened over the gutters (or to the wide bonus lane).
#pragma once

#include "match/match_services.h"

class GameObject;

class LaneItems : public MatchLane {
 public:
  LaneItems(GameObject* gutterBlocker, GameObject* ground) : _gutterBlocker(gutterBlocker), _ground(ground) {}

  void setGutterBlockerVisible(bool visible) override;
  void setGroundWidth(float width) override;

 private:
  GameObject* _gutterBlocker;
  GameObject* _ground;
};
