// The profile's games-service reports: achievements from its statistics and the four
// leaderboard scores, sent through the bridge to the games-service client.
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/message.h"

// The sums of two counters are held at the top of the int range: each may be near it
// after years of play or a damaged file.
void PlayerInfo::checkAchievements() {
  namespace C = ConstantData;
  Adapter& bridge = Adapter::Instance();
  const int stars = totalStar();
  if (stars >= 600) {
    if (!_achiStar600) bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_STAR_600));
    if (stars >= 900) {
      if (!_achiStar900) bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_STAR_900));
      if (stars >= 1200 && !_achiStar1200) {
        bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_STAR_1200));
      }
    }
  }
  if (_gold >= 100000000LL) {
    if (!_achiChip100m) bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_CHIP_100M));
    if (_gold >= 5000000000LL && !_achiChip5b) {
      bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_CHIP_5B));
    }
  }
  if (_win >= 500 && !_achiWin500) bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_WIN_500));
  if (_lose >= 100 && !_achiLose100) bridge.send(MESSAGE::ACHI_UNLOCK, std::string(C::ACHI_LOSE_100));
  if (!_achiStrike1000) {
    bridge.send(MESSAGE::ACHI_STEP, std::string(C::ACHI_STRIKE_1000),
                plusSaturated(_multiStrikeCount, _stageStrikeCount));
  }
  if (!_achiSpare1000) {
    bridge.send(MESSAGE::ACHI_STEP, std::string(C::ACHI_SPARE_1000),
                plusSaturated(_multiSpareCount, _stageSpareCount));
  }
  if (!_achiPerfect1000) {
    bridge.send(MESSAGE::ACHI_STEP, std::string(C::ACHI_PERFECT_1000),
                plusSaturated(_multiPerfectCount, _stagePerfectCount));
  }
}

void PlayerInfo::submitAllLeaderboards() {
  namespace C = ConstantData;
  Adapter& bridge = Adapter::Instance();
  bridge.send(MESSAGE::LEADER_UPLOAD, std::string(C::LEADER_STAGE), _clearLevel);
  bridge.send(MESSAGE::LEADER_UPLOAD, std::string(C::LEADER_MULTI), _win);
  bridge.send(MESSAGE::LEADER_UPLOAD, std::string(C::LEADER_STRIKE),
              plusSaturated(_stageStrikeCount, _multiStrikeCount));
  bridge.send(MESSAGE::LEADER_UPLOAD, std::string(C::LEADER_SPARE),
              plusSaturated(_stageSpareCount, _multiSpareCount));
}
