// State that lives for one run of the game and crosses scene changes, but is never
// saved: the mode, the current stage's targets, the versus set-up and its queues.
//
// Plain properties are public fields; properties whose setters do more than store have
// a getter and a setter.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/core/math.h"
#include "profile/constant_data.h"

class GameManager {
 public:
  enum class GameModeType { STAGE = 0, OFFLINE = 1, MULTI = 2, PIN_100 = 3 };

  /// One pin's result in a versus throw.
  struct PIN_INFO {
    float _delayTime = 0.0f;    ///< seconds from release to the pin's first contact
    bool _isKinematic = true;   ///< still standing
  };

  static GameManager& Instance();
  /// Back to start values (a new run; tests).
  void resetForNewRun();

  // Mode and stage.
  GameModeType gameMode = GameModeType::STAGE;
  bool isBonusStage = false;
  int stageScore1 = 0;
  int stageScore2 = 0;
  int stageScore3 = 0;
  int stageScorePerfect = 0;
  int stageReward1 = 0;
  int stageReward2 = 0;
  int stageReward3 = 0;
  int stageRewardPerfect = 0;
  int bonusRewardChip = 0;  ///< a bonus stage's chip figure; read by no screen
  RewardType bonusRewardType1 = RewardType::ITEM_SIZE_UP;
  RewardType bonusRewardType2 = RewardType::ITEM_SIZE_UP;
  RewardType bonusRewardType3 = RewardType::ITEM_SIZE_UP;
  RewardType bonusRewardTypePerfect = RewardType::ITEM_SIZE_UP;
  int continueCount = 0;
  int isWin = 0;

  // Versus set-up.
  bool isComputer = false;
  int startPlayer = 1;
  std::int64_t bettingPrice = 0;
  int multiBGInfo = 0;
  bool isSkipRound = false;
  std::deque<std::vector<std::uint8_t>> multiData;
  std::vector<Vector3> _sendVector;
  std::vector<Vector3> _receiveVector;
  std::array<PIN_INFO, 10> _sendPinInfo{};
  std::array<PIN_INFO, 10> _receivePinInfo{};

  /// Opponent's ball index; the setter raises enemyBallChange after storing.
  int enemyBallType() const { return _enemyBallType; }
  void setEnemyBallType(int index);
  Delegate<int> enemyBallChange;

 private:
  int _enemyBallType = 0;
};
