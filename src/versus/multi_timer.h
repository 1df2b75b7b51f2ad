// The versus turn timer: the local player has 20 s from the moment the ball becomes
// playable; the warning shows when 5 s remain, and at 20 s the turn ends without a
// throw (the ball is counted where it stands and the skip travels in the next throw
// record, so the opponent's device skips the same ball). It counts the game's scaled
// time, so it stands still while the match is paused.
//
// The match reaches it as its MatchTurnTimer; the timer display of the in-game screen
// reads isShown(), timeText() and isAlertShown() each frame and draws them.
#pragma once

#include <functional>
#include <string>

#include "match/match_services.h"
#include "platform/scene/component.h"

class MultiTimer : public Component, public MatchTurnTimer {
 public:
  /// Seconds the local player has for a throw.
  static constexpr float BALL_THROW_TIME_LIMIT = 20.0f;
  /// Seconds left when the warning shows.
  static constexpr float BALL_THROW_ALERT_TIME = 5.0f;

  /// `skipRound` ends the turn without a throw (the match's skipRound).
  explicit MultiTimer(std::function<void()> skipRound);

  // MatchTurnTimer.
  void show(bool visible) override;
  void startTimer() override { startCheck(); }
  void stopCheck() override;

  /// Counting starts from 0.
  void startCheck();
  /// Counts one displayed frame (the engine calls it).
  void update() override;
  /// Counts `deltaSeconds` of scaled game time.
  void advance(float deltaSeconds);

  bool isShown() const { return _shown; }
  bool isChecking() const { return _check; }
  bool isAlertShown() const { return _alertShown; }
  /// The remaining whole seconds as the display shows them ("20" ... "0").
  const std::string& timeText() const { return _txtTime; }
  /// Seconds counted in this turn.
  float elapsed() const { return _elapsed; }

 private:
  std::function<void()> _skipRound;
  bool _shown = false;
  bool _check = false;
  bool _alertShown = false;
  float _elapsed = 0.0f;
  std::string _txtTime;
};
