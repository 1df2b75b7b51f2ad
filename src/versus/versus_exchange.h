// The match side of a versus match against a remote player: after each local ball the
// throw record goes to the opponent; on the opponent's turn the exchange waits for its
// record and re-enacts it (items, pin results, the path), strictly in arrival order.
// Ball changes, the start handshake, items used and quick messages go out as small
// payloads. When the host reports the opponent missing, the throws that already
// arrived are still played, then the computer throws the opponent's remaining balls.
//
// One exchange lives in the match scene beside Game, which reaches it as its
// MatchVersus. Every received record is checked before anything of it is used; a
// malformed one is dropped with one log line.
#pragma once

#include "match/match_services.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"
#include "versus/throw_record.h"

class Game;

class VersusExchange : public Component, public MatchVersus {
 public:
  explicit VersusExchange(Game& game);

  void awake() override;
  void onDestroy() override;
  void update() override;

  // MatchVersus.
  void startPeerTurn() override;
  void sendThrow() override;
  void sendBallChanged(int index) override;

  /// The versus start popup is ready (its stake animation ended).
  static void sendReady();
  /// An item from stock was used for the local ball (ITEM_TYPE value).
  static void sendItemUsed(int itemType);
  /// A quick message (id 0..7) from the message box.
  static void sendQuickMessage(int messageId);
  /// The player leaves the match for the main menu.
  static void leaveRoom();

  /// The host said the opponent is gone (the computer takes over, or has taken over).
  bool isOpponentMissing() const { return _opponentMissing; }
  /// The computer threw at least one of the opponent's balls (it was gone before the end).
  bool hasComputerTakenOver() const { return _computerBalls > 0; }
  /// Received records that were malformed and dropped.
  int droppedRecords() const { return _droppedRecords; }
  /// The record the last local ball sent.
  const ThrowRecord& lastSent() const { return _lastSent; }

 private:
  Routine waitForPeerThrow();
  void startReplay(const ThrowRecord& record);
  void handOverToComputerWhenDue();

  Game& _game;
  RoutineHandle _waiting;
  bool _opponentMissing = false;
  bool _replayInFlight = false;  ///< a received throw is being re-enacted and not yet counted
  int _droppedRecords = 0;
  int _computerBalls = 0;
  ThrowRecord _lastSent;
  Delegate<int>::Id _countListener = 0;
};
