/*
 * Fills the texts of the versus info panel once, when it is shown, and afterwards refreshes only
 * the opponent's link state.
 */
#include "versus/versus_info.h"

#include <algorithm>
#include <cmath>

#include "profile/game_manager.h"
#include "profile/player_info.h"

// Multiplying by 100.0 first makes the division a floating one: 2 of 3 gives 66.67, shown as 67%.
std::string VersusInfo::winRateText(int wins, int played) {
  // Outside figures (the opponent's record) may be anything: clamp to 0..100.
  const double rate = played > 0 ? std::clamp(100.0 * wins / played, 0.0, 100.0) : 0.0;
  return "WIN%\n" + std::to_string(std::lround(rate)) + "%";
}

void VersusInfo::onShown() {
  const GameManager& manager = GameManager::Instance();
  const PlayerInfo& profile = PlayerInfo::Instance();
  _shown = true;
  _sinceCheck = 0.0f;
  _myName = manager.myName();
  _enemyName = manager.enemyName();
  _myWinrate = winRateText(profile.win(), profile.totalPlay());
  _enemyWinrate = winRateText(manager.enemyWin, manager.enemyTotalPlay);
  // Taken as good until the first check, one second after showing.
  _enemyNetworkOk = true;
}

void VersusInfo::update(float deltaSeconds) {
  if (!_shown) return;
  _sinceCheck += std::max(deltaSeconds, 0.0f);
  if (_sinceCheck < LINK_CHECK_SECONDS) return;
  // Carries the remainder over, so the checks do not drift: 0.98 + 0.05 s leaves 0.03 s.
  _sinceCheck -= LINK_CHECK_SECONDS;
  checkLink();
}

void VersusInfo::checkLink() {
  const GameManager& manager = GameManager::Instance();
  _enemyNetworkOk = manager.pingDelayTime < GOOD_LINK_BELOW || manager.isComputer;
}
