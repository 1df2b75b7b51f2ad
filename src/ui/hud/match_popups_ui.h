// The match's popups opened by the screen manager; the versus start popup falls back to
// the headless one (both sides ready at once) while the game has no template for it.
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
