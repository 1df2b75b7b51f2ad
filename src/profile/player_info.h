// The local player's persistent profile. Setters follow their rule (raise-only and the
// like), mark the profile dirty and save at once.
#pragma once

#include "platform/core/delegate.h"

class PlayerInfo {
 public:
  static PlayerInfo& Instance();
  /// A fresh profile in memory (tests, a new run).
  void resetToFresh();

  /// The stage being played now; in memory only.
  int level = 1;

  int controlType() const { return _controlType; }
  void setControlType(int type);
  bool isControlTouchTutorial() const { return _isControlTouchTutorial; }
  void setControlTouchTutorial(bool shown);
  /// True the first time it is read in a profile's life; reading consumes it.
  bool isFirstIngame();
  int equipBall() const { return _equipBall; }
  void setEquipBall(int index);

  int stageStrikeCount() const { return _stageStrikeCount; }
  void setStageStrikeCount(int count);  ///< raise-only
  int stageSpareCount() const { return _stageSpareCount; }
  void setStageSpareCount(int count);  ///< raise-only
  int multiStrikeCount() const { return _multiStrikeCount; }
  void setMultiStrikeCount(int count);  ///< raise-only
  int multiSpareCount() const { return _multiSpareCount; }
  void setMultiSpareCount(int count);  ///< raise-only

  /// Raised with the new index when the equipped ball changes.
  Delegate<int> ballDelegate;

  void save();

 private:
  int _controlType = 0;
  bool _isControlTouchTutorial = false;
  bool _isFirstIngame = true;
  int _equipBall = 0;
  int _stageStrikeCount = 0;
  int _stageSpareCount = 0;
  int _multiStrikeCount = 0;
  int _multiSpareCount = 0;
  bool _isDirty = false;
};
