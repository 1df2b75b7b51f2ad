// The match's popups opened by the screen manager, in every mode (a versus match's start
// and game-over popups too); a popup without a template falls back to the scene's own.
#pragma once

#include <string>

#include "match/match_services.h"
#include "platform/scene/component.h"

class MatchPopupsUi : public Component, public MatchPopups {
 public:
  explicit MatchPopupsUi(MatchPopups* fallback) : _fallback(fallback) {}
  void showPopup(const std::string& name, int param, bool swap) override;

 private:
  MatchPopups* _fallback;
};
