// Following the stage builder's background and lane.
#include "window/room_sync.h"

#include "match/match_stage_builder.h"
#include "platform/scene/game_object.h"

void RoomSync::update() {
  const int bg = _builder.bgType();
  const int lane = _builder.laneType();
  // Only types the art knows: 0..4 and the bonus hall and lane (5).
  if (bg < 0 || bg > 5 || lane < 0 || lane > 5) return;
  if (bg == _dressed.bgType && lane == _dressed.laneType) return;
  _dressed.bgType = bg;
  _dressed.laneType = lane;
  ArtDressing::dressScene(gameObject().scene(), _dressed);
}
