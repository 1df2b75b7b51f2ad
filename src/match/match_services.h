// The other parts the match calls: the computer bowler's aim, the versus turn timer, the
// popups, and the lane's item objects (gutter blocker, ground collider).
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

class MatchComputer {
 public:
  virtual ~MatchComputer() = default;
  /// A three-point route (start on the foul line, bend at z 50, end at z 100) at height
  /// `positionY`; `isFirst` when the rack is full.
  virtual std::vector<Vector3> getLine(bool isFirst, float positionY) = 0;
};

class MatchTurnTimer {
 public:
  virtual ~MatchTurnTimer() = default;
  virtual void show(bool visible) = 0;
  virtual void startTimer() = 0;
  virtual void stopCheck() = 0;
};

class MatchPopups {
 public:
  virtual ~MatchPopups() = default;
  /// Opens a popup by name ("GameOverPopup", "ContinuePopup", "MultiStartPopup").
  virtual void showPopup(const std::string& name, int param, bool swap) = 0;
};

class MatchLane {
 public:
  virtual ~MatchLane() = default;
  virtual void setGutterBlockerVisible(bool visible) = 0;
  /// Width of the lane's ground collider (height 1 and length 117 stay).
  virtual void setGroundWidth(float width) = 0;
};

/// The versus exchange: the remote peer's throws arrive as data, the local throws and
/// ball changes leave as data.
class MatchVersus {
 public:
  virtual ~MatchVersus() = default;
  /// The peer's turn begins: wait for its throw record and re-enact it.
  virtual void startPeerTurn() = 0;
  /// After the local player's ball: send the throw record.
  virtual void sendThrow() = 0;
  virtual void sendBallChanged(int index) = 0;
};
