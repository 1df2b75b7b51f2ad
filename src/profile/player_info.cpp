#include "profile/player_info.h"

PlayerInfo& PlayerInfo::Instance() {
  static PlayerInfo instance;
  return instance;
}

void PlayerInfo::resetToFresh() {
  Delegate<int> listeners = std::move(ballDelegate);
  *this = PlayerInfo();
  ballDelegate = std::move(listeners);
}

void PlayerInfo::setControlType(int type) {
  if (_controlType != type) {
    _controlType = type;
    _isDirty = true;
  }
  save();
}

void PlayerInfo::setControlTouchTutorial(bool shown) {
  if (_isControlTouchTutorial != shown) {
    _isControlTouchTutorial = shown;
    _isDirty = true;
  }
  save();
}

bool PlayerInfo::isFirstIngame() {
  const bool first = _isFirstIngame;
  if (first) {
    _isFirstIngame = false;
    _isDirty = true;
    save();
  }
  return first;
}

void PlayerInfo::setEquipBall(int index) {
  if (_equipBall != index) {
    _equipBall = index;
    _isDirty = true;
    ballDelegate(index);
  }
  save();
}

namespace {
bool raise(int& field, int value) {
  if (value <= field) return false;
  field = value;
  return true;
}
}  // namespace

void PlayerInfo::setStageStrikeCount(int count) {
  _isDirty |= raise(_stageStrikeCount, count);
  save();
}
void PlayerInfo::setStageSpareCount(int count) {
  _isDirty |= raise(_stageSpareCount, count);
  save();
}
void PlayerInfo::setMultiStrikeCount(int count) {
  _isDirty |= raise(_multiStrikeCount, count);
  save();
}
void PlayerInfo::setMultiSpareCount(int count) {
  _isDirty |= raise(_multiSpareCount, count);
  save();
}

// The save file comes with the profile's own work; until then the profile lives in
// memory for the run.
void PlayerInfo::save() {}
