// Showing the gutter blocker and sizing the ground collider.
#include "lane/scene/lane_items.h"

#include "content/lane/lane_builder.h"
#include "platform/scene/game_object.h"

void LaneItems::setGutterBlockerVisible(bool visible) {
  if (_gutterBlocker != nullptr) _gutterBlocker->setActive(visible);
}

void LaneItems::setGroundWidth(float width) {
  if (_ground != nullptr) LaneBuilder::setGroundWidth(*_ground, width);
}
