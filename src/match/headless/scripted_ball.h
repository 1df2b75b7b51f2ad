// A ball whose throws end as a roll script says: it rolls for a while, then the pins
// named by the next roll fall and the throw ends at the finish line. Headless matches
// without physics use it; everything the match sees is as with the real ball.
#pragma once

#include <string>
#include <vector>

#include "match/headless/roll_script.h"
#include "match/headless/scripted_pin_rack.h"
#include "match/match_ball.h"
#include "platform/scene/component.h"

class ScriptedBall : public Component, public MatchBall {
 public:
  /// Seconds from release to the finish line.
  static constexpr float ROLL_SECONDS = 3.0f;
  /// The computer's swing before release, and its wait on the first ball of a frame.
  static constexpr float COMPUTER_SWING_SECONDS = 1.0f;
  static constexpr float COMPUTER_FIRST_BALL_WAIT_SECONDS = 5.0f;

  ScriptedBall(RollScript& script, std::vector<ScriptedPinRack*> racks);

  void setEvents(MatchBallEvents* events) override { _events = events; }
  BallStatus ballStatus() const override { return _status; }
  void setBallStatus(BallStatus status) override { _status = status; }
  void reset(bool isResetCamera) override;
  void stopBall() override;
  void ballChanged(int index) override { _ballType = index; }
  void startBall(float moveX) override;
  void startAi(const std::vector<Vector3>& route) override;
  void replay(const std::vector<Vector3>& path) override;
  bool hasBezierData() const override { return !_route.empty(); }
  float size() const override { return _size; }
  void setSize(float scale) override { _size = scale; }
  bool isGutter() const override { return _isGutter; }
  void setTwinBall(bool enable) override { _twin = enable; }
  void setGhostBall(bool enable) override { _ghost = enable; }
  void setMute(bool mute) override { _mute = mute; }

  /// The first problem met while playing the script ("" while none).
  const std::string& error() const { return _error; }
  /// The ball waits for a thrower but the script has no roll left.
  bool isOutOfRolls() const { return !_script.hasNext(); }
  int ballType() const { return _ballType; }
  bool twinBall() const { return _twin; }
  bool ghostBall() const { return _ghost; }
  int throwsStarted() const { return _throws; }

 private:
  Routine roll(float delaySeconds);
  bool applyNextRoll();
  int standingCount() const;

  RollScript& _script;
  std::vector<ScriptedPinRack*> _racks;
  MatchBallEvents* _events = nullptr;
  BallStatus _status = BallStatus::STOP;
  std::vector<Vector3> _route;
  RoutineHandle _rolling;
  std::string _error;
  float _size = 1.0f;
  int _ballType = 0;
  int _throws = 0;
  bool _isGutter = false;
  bool _twin = false;
  bool _ghost = false;
  bool _mute = false;
};
