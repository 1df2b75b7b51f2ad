/*
 * Carries a versus match between the local Game and the remote player. Outgoing events become
 * payloads handed to the Adapter; incoming throw records wait in GameManager's multiData until
 * startPeerTurn() starts a routine that takes them in order. That routine, the missing-opponent
 * handler and update() share the flags that decide when the computer may take over. awake()
 * registers the callbacks this relies on, and onDestroy() removes them.
 */
#include "versus/versus_exchange.h"

#include "match/game.h"
#include "platform/core/log.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "services/adapter.h"

namespace {

// These payloads all travel as MESSAGE::DATA, so their first byte has to tell the receiver which
// kind it is.
void sendPayload(const std::vector<std::uint8_t>& payload) { Adapter::Instance().send(MESSAGE::DATA, payload); }

}  // namespace

VersusExchange::VersusExchange(Game& game) : _game(game) {}

void VersusExchange::awake() {
  GameManager& manager = GameManager::Instance();
  // Nothing of the opponent's can arrive before both sides passed the start handshake,
  // so whatever waits now belongs to an earlier match.
  manager.multiData.clear();
  manager._multiMessage.clear();
  Adapter::Instance().setEnemyMissingHandler([this] {
    if (!_opponentMissing) Log::warning("versus: the opponent is gone; the computer plays on for them");
    _opponentMissing = true;
    handOverToComputerWhenDue();
    return true;
  });
  _countListener = _game.ballCounted.add([this](int player) {
    if (player != ConstantData::PLAYER_MULTI) return;
    // Tested before the flag is cleared below, or a replayed ball could be counted as the
    // computer's.
    if (!_replayInFlight && GameManager::Instance().isComputer) ++_computerBalls;
    _replayInFlight = false;
  });
}

// Both callbacks capture this, so they have to go before the object does.
void VersusExchange::onDestroy() {
  Adapter::Instance().setEnemyMissingHandler(nullptr);
  _game.ballCounted.remove(_countListener);
}

// Asks again every frame, because the missing report may come while a throw is still queued or
// being replayed.
void VersusExchange::update() { handOverToComputerWhenDue(); }

void VersusExchange::handOverToComputerWhenDue() {
  GameManager& manager = GameManager::Instance();
  // A throw being re-enacted keeps the opponent's own pin results to the end.
  if (_opponentMissing && !manager.isComputer && manager.multiData.empty() && !_replayInFlight) {
    manager.isComputer = true;
  }
}

// ---- Sending ---------------------------------------------------------------------------

void VersusExchange::sendThrow() {
  const GameManager& manager = GameManager::Instance();
  ThrowRecord record;
  // Keeps only the five item bits, so that bit 5 is set by isSkipRound alone: items 0x09 on a
  // skipped ball give 0x29.
  record.itemFlags = static_cast<std::uint8_t>(_game.itemFlags() & 0x1F);
  if (manager.isSkipRound) record.itemFlags |= ThrowRecord::SKIPPED;
  record.pins = manager._sendPinInfo;
  for (const Vector3& point : manager._sendVector) record.path.push_back({point.x, point.z});
  _lastSent = record;
  sendPayload(record.encode());
}

void VersusExchange::sendBallChanged(int index) {
  sendPayload({static_cast<std::uint8_t>(MESSAGE::BALL_CHANGED), static_cast<std::uint8_t>(index)});
}

void VersusExchange::sendReady() { sendPayload({static_cast<std::uint8_t>(MESSAGE::READY_FOR_START)}); }

void VersusExchange::sendItemUsed(int itemType) {
  sendPayload({static_cast<std::uint8_t>(MESSAGE::USE_ITEM), static_cast<std::uint8_t>(itemType)});
}

void VersusExchange::sendQuickMessage(int messageId) {
  sendPayload({static_cast<std::uint8_t>(MESSAGE::SOCIAL_MESSAGE), static_cast<std::uint8_t>(messageId)});
}

void VersusExchange::leaveRoom() { Adapter::Instance().send(MESSAGE::LEFT_ROOM); }

// ---- The opponent's turn ---------------------------------------------------------------

void VersusExchange::startPeerTurn() {
  // A wait left from before must end first, or two routines could take records from the same
  // queue.
  stopRoutine(_waiting);
  _waiting = startRoutine(waitForPeerThrow());
}

// Ends in one of three ways: the ball already has a path, a valid record starts a replay, or the
// computer throws. The queue is looked at before the computer, so throws that have arrived are
// played first.
Routine VersusExchange::waitForPeerThrow() {
  GameManager& manager = GameManager::Instance();
  while (true) {
    const MatchBall* ball = _game.parts().ball;
    if (ball != nullptr && ball->hasBezierData()) co_return;  // a replay or a computer throw is on
    if (!manager.multiData.empty()) {
      const std::vector<std::uint8_t> data = std::move(manager.multiData.front());
      manager.multiData.pop_front();
      if (const auto record = ThrowRecord::decode(data)) {
        startReplay(*record);
        co_return;
      }
      ++_droppedRecords;
      Log::warning("versus: dropped a malformed throw record of " + std::to_string(data.size()) + " bytes");
      continue;
    }
    handOverToComputerWhenDue();
    if (manager.isComputer) {
      _game.AIStart();  // now the computer's throw
      co_return;
    }
    co_await NextFrame{};
  }
}

void VersusExchange::startReplay(const ThrowRecord& record) {
  GameManager& manager = GameManager::Instance();
  const std::uint8_t flags = record.itemFlags;
  // Each item is set either way, so one left on from an earlier ball is switched off.
  _game.item_SizeUp((flags & ThrowRecord::SIZE_UP) != 0);
  _game.item_gutterBlocker((flags & ThrowRecord::GUTTER_BLOCKER) != 0);
  _game.item_randomBonusPin((flags & ThrowRecord::BONUS_PIN) != 0);
  _game.item_twinBall((flags & ThrowRecord::TWIN_BALL) != 0);
  _game.item_ghostBall((flags & ThrowRecord::GHOST_BALL) != 0);
  manager._receivePinInfo = record.pins;
  // Set before skipRound() and replay(), so that a count raised inside either call would already
  // find it.
  _replayInFlight = true;
  if ((flags & ThrowRecord::SKIPPED) != 0) {
    // The opponent's timer ran out: the ball is counted where it stands, from the
    // opponent's pin reports.
    _game.skipRound();
    return;
  }
  MatchBall* ball = _game.parts().ball;
  // The record has no height, so the points are lifted by half the local ball's size, or by 0.5
  // when there is no ball.
  const float height = ball != nullptr ? ball->size() * 0.5f : 0.5f;
  manager._receiveVector.clear();
  for (const ThrowRecord::Point& point : record.path) manager._receiveVector.emplace_back(point.x, height, point.z);
  if (manager._receiveVector.empty()) {
    _game.skipRound();  // a record without a path: nothing to roll, the pins count as reported
    return;
  }
  if (ball != nullptr) ball->replay(manager._receiveVector);
}
