// The finish-line volume beyond the pins: a ball leaving it has finished its throw, and
// the match is told so.
#pragma once

#include "platform/scene/component.h"

class MatchBallEvents;

class FinishLine : public Component {
 public:
  /// Who hears of the finished throw (the match controller).
  void setEvents(MatchBallEvents* events) { _events = events; }
  void onTriggerExit(Collider& other) override;

 private:
  MatchBallEvents* _events = nullptr;
};
