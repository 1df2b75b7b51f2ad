// The computer's aim in a headless match without physics: a straight line at the head
// pin from a random start. The pins' fall comes from the roll script anyway.
#pragma once

#include "match/match_services.h"

class StraightComputer : public MatchComputer {
 public:
  std::vector<Vector3> getLine(bool isFirst, float positionY) override;
};
