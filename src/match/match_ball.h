// What the match asks of the ball: its status, throwing it (by hand, by the computer's
// route, by re-enacting a peer's path), stopping and resetting it, its skin and items.
// The lane's ball controller implements it; headless scripted runs use a scripted ball.
#pragma once

#include <vector>

#include "platform/core/math.h"

/// Where the ball is in its throw.
enum class BallStatus { STAND_BY = 0, MOVE = 1, STOP = 2 };

/// What the ball tells the match. The match controller listens.
class MatchBallEvents {
 public:
  virtual ~MatchBallEvents() = default;
  /// The ball left the finish-line volume, or a rolling ball slowed below forward speed 8.
  virtual void onFinishLine() = 0;
  /// The ball was released (by hand, by the computer or by a replay).
  virtual void onBallThrown() = 0;
};

class MatchBall {
 public:
  virtual ~MatchBall() = default;

  virtual void setEvents(MatchBallEvents* events) = 0;

  virtual BallStatus ballStatus() const = 0;
  /// Also shows the on-screen steering buttons only while MOVE and touch control is on.
  virtual void setBallStatus(BallStatus status) = 0;
  /// Back to the start position, status STOP; with `isResetCamera` the follow camera too.
  virtual void reset(bool isResetCamera) = 0;
  /// Stops the ball (status STOP) and hands its recorded path to the versus send path.
  virtual void stopBall() = 0;
  /// Re-skins the ball to ball type `index` (0..9).
  virtual void ballChanged(int index) = 0;
  /// Throws with sideways start speed `moveX`; the forward speed is the ball's own.
  virtual void startBall(float moveX) = 0;
  /// The computer's throw along a three-point route (start, bend at z 50, end at z 100).
  virtual void startAi(const std::vector<Vector3>& route) = 0;
  /// Re-enacts a recorded path (the versus peer's throw).
  virtual void replay(const std::vector<Vector3>& path) = 0;
  virtual bool hasBezierData() const = 0;
  /// Scale of the ball (1.0 normal, 1.5 with the size item).
  virtual float size() const = 0;
  virtual void setSize(float scale) = 0;
  /// True once the ball entered a gutter in this throw.
  virtual bool isGutter() const = 0;
  virtual void setTwinBall(bool enable) = 0;
  virtual void setGhostBall(bool enable) = 0;
  virtual void setMute(bool mute) = 0;
};
