// The popups a headless match opens. The versus start popup is ready at once (the
// computer is always ready); the continue popup buys continues while the run allows
// them; the game-over popup ends the run.
#pragma once

#include <string>
#include <vector>

#include "match/match_services.h"
#include "platform/scene/component.h"

class HeadlessPopups : public Component, public MatchPopups {
 public:
  /// How long the scripted player looks at the continue offer before buying.
  static constexpr float CONTINUE_DECISION_SECONDS = 0.5f;

  explicit HeadlessPopups(int continuesToBuy) : _continuesLeft(continuesToBuy) {}

  void showPopup(const std::string& name, int param, bool swap) override;

  /// Every popup opened, in order.
  std::vector<std::string> opened;
  /// The match is over and nothing more will be bought.
  bool finished() const { return _finished; }
  const std::string& endPopup() const { return _endPopup; }
  int continuesBought() const { return _continuesBought; }

 private:
  Routine buyContinue();
  Routine startVersus();

  int _continuesLeft;
  int _continuesBought = 0;
  bool _finished = false;
  std::string _endPopup;
};
