/*
 * Keeps an enabled flag per stake and turns a press into a match request or the not-enough-chips
 * choice. A request disables all buttons until onShown or the host's touch restore enables them.
 */
#include "versus/betting_choice.h"

#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/utils.h"

BettingChoice::BettingChoice(std::vector<std::int64_t> stakes, Hooks hooks)
    : _stakes(std::move(stakes)), _enabled(_stakes.size(), true), _hooks(std::move(hooks)) {
  // Only this hook gets a default, which is why press calls it unchecked but tests the others.
  if (!_hooks.requestQuickMatch) {
    _hooks.requestQuickMatch = [] {
      Adapter::Instance().send(MESSAGE::MULTIPLAY, GameManager::Instance().myMultiInfo());
    };
  }
}

void BettingChoice::enableAll(bool enabled) { _enabled.assign(_stakes.size(), enabled); }

void BettingChoice::onShown() {
  if (GameManager::Instance().isRealKorVer()) {
    _title = REGIONAL_TITLE;
  } else {
    _title.reset();
  }
  enableAll(true);
}

void BettingChoice::update() {
  GameManager& manager = GameManager::Instance();
  if (!manager.isNeedTouchRestore) return;
  manager.isNeedTouchRestore = false;
  enableAll(true);
}

// Chips equal to the stake are enough: with 500 chips a stake of 500 is open and 501 is locked.
bool BettingChoice::isLocked(std::size_t index) const { return PlayerInfo::Instance().gold() < _stakes.at(index); }

std::string BettingChoice::stakeText(std::size_t index) const { return Utils::getNumberUnit(_stakes.at(index)); }

bool BettingChoice::press(std::size_t index) {
  if (index >= _stakes.size() || !_enabled[index]) return false;
  if (_hooks.playButtonSound) _hooks.playButtonSound();
  GameManager::Instance().bettingPrice = _stakes[index];
  // The buttons stay enabled on this path, so another stake can be pressed afterwards.
  if (isLocked(index)) {
    if (_hooks.openChoice) _hooks.openChoice(PURCHASE_GOLD);
    return true;
  }
  // One request per choice: the buttons wait until the match starts (or the host asks
  // for them back with a touch restore).
  enableAll(false);
  _hooks.requestQuickMatch();
  return true;
}
