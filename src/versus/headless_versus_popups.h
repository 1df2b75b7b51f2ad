// The versus popups of a headless match (bowling-sim versus, tests): the start popup's
// flow (stakes into the pot, ready, waiting for the other side, the stake taken) and
// the result's settling, with no drawing. Every other popup goes to the scene's own
// headless popups.
#pragma once

#include <memory>
#include <string>

#include "match/match_services.h"
#include "platform/scene/component.h"
#include "versus/multi_start_flow.h"
#include "versus/versus_result.h"

class Game;

class HeadlessVersusPopups : public Component, public MatchPopups {
 public:
  HeadlessVersusPopups(Game& game, MatchPopups& others);

  void showPopup(const std::string& name, int param, bool swap) override;
  void update() override;

  const VersusResult& result() const { return _result; }
  /// The start flow, null before the start popup opened.
  const MultiStartFlow* startFlow() const { return _start.get(); }

 private:
  Game& _game;
  MatchPopups& _others;
  std::unique_ptr<MultiStartFlow> _start;
  VersusResult _result;
};
