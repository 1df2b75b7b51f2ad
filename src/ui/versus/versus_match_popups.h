// The popups of a versus match in a game with screens: the start popup is the real
// screen; everything else (the game-over popup with its versus result panel among them)
// goes on to the popups the match had before (the scene's own).
#pragma once

#include <string>

#include "match/match_services.h"
#include "platform/scene/component.h"

class VersusMatchPopups : public Component, public MatchPopups {
 public:
  explicit VersusMatchPopups(MatchPopups& others) : _others(others) {}

  void showPopup(const std::string& name, int param, bool swap) override;

 private:
  MatchPopups& _others;
};
