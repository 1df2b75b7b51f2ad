// Dresses the lane again when the match's stage builder places another background or
// lane (an offline match draws one at random, a versus match takes the agreed one, a
// stage takes its map's), so the room shown is the one the match chose.
#pragma once

#include "content/art/art_dressing.h"
#include "platform/scene/component.h"

class MatchStageBuilder;

class RoomSync : public Component {
 public:
  RoomSync(const MatchStageBuilder& builder, DressingOptions dressed) : _builder(builder), _dressed(dressed) {}
  void update() override;

 private:
  const MatchStageBuilder& _builder;
  DressingOptions _dressed;
};
