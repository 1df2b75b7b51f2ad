// Items: each changes the ball, the lane or the pins for one ball and is cleared after
// every counted ball.
#include "match/game.h"
#include "match/temp_data.h"
#include "profile/constant_data.h"

namespace {
// Clearing masks out just the given bit, so items switched on earlier for the same ball keep
// theirs.
void setFlag(int& flags, int bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
}  // namespace

void Game::item_SizeUp(bool enable) {
  setFlag(_itemFlags, TempData::ITEM_SIZE_UP_BIT, enable);
  if (_parts.ball != nullptr) {
    _parts.ball->setSize(enable ? ConstantData::BALL_SIZE_BIG : ConstantData::BALL_SIZE_DEFAULT);
  }
}

void Game::item_gutterBlocker(bool enable) {
  // Set before the null check, so the snapshot records the item even in a scene without a lane.
  setFlag(_itemFlags, TempData::ITEM_GUTTER_BIT, enable);
  if (_parts.lane == nullptr) return;
  _parts.lane->setGutterBlockerVisible(enable);
  float width = enable ? ConstantData::GROUND_WIDTH_BLOCKER : ConstantData::GROUND_WIDTH_DEFAULT;
  if (isBonusMode()) width = ConstantData::GROUND_WIDTH_BONUS;  // the wide lane keeps its width
  _parts.lane->setGroundWidth(width);
}

void Game::item_randomBonusPin(bool enable) {
  if (!enable) {
    bonusPinBitmask = 0;
  } else if (getBonusAblePinBitmask() != 0) {
    setRandomBonusPin();
  }
  // The flag follows the mask, not the request: enabling with no pin standing and none marked
  // leaves it off.
  setFlag(_itemFlags, TempData::ITEM_BONUS_PIN_BIT, bonusPinBitmask != 0);
  if (_parts.ingameUI != nullptr) _parts.ingameUI->setBonusPinVisualizer(bonusPinBitmask);
  for (MatchPinRack* rack : _parts.pinControls) rack->setBonusPin(bonusPinBitmask);
}

void Game::setRandomBonusPin() {
  // Every standing pin that is not yet a bonus pin becomes one.
  const int unmarked = getBonusAblePinBitmask();
  if (unmarked == 0) return;
  // OR keeps the earlier marks: with standing pins 7 and mark 1, unmarked is 6 and the mask
  // becomes 7.
  bonusPinBitmask |= unmarked;
  if (_parts.ingameUI != nullptr) _parts.ingameUI->setBonusPinVisualizer(bonusPinBitmask);
}

void Game::item_twinBall(bool enable) {
  setFlag(_itemFlags, TempData::ITEM_TWIN_BALL_BIT, enable);
  if (_parts.ball != nullptr) _parts.ball->setTwinBall(enable);
}

void Game::item_ghostBall(bool enable) {
  setFlag(_itemFlags, TempData::ITEM_GHOST_BALL_BIT, enable);
  if (_parts.ball != nullptr) _parts.ball->setGhostBall(enable);
}

// Unlike the other items, this one sets no bit in _itemFlags, so a snapshot does not carry the pin
// size.
void Game::item_pinSize(bool enable) {
  for (MatchPinRack* rack : _parts.pinControls) {
    rack->setScale(enable ? ConstantData::PIN_SIZE_BIG : ConstantData::PIN_SIZE_DEFAULT);
  }
}

int Game::getBonusAblePinBitmask() const { return pinBitmask & ConstantData::FULL_RACK & ~bonusPinBitmask; }

bool Game::isBonusScorePinAble() const { return getBonusAblePinBitmask() != 0; }

// Each item goes through its own setter, so its flag and its effect on the scene are cleared
// together; the last call also empties bonusPinBitmask and passes the empty mask to the screen and
// racks.
void Game::resetItems() {
  item_SizeUp(false);
  item_twinBall(false);
  item_ghostBall(false);
  item_gutterBlocker(false);
  item_randomBonusPin(false);
}
