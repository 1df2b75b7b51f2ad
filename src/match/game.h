// The match controller of the match scene: whose turn it is, which frame and ball, both
// sides' throw records, and the road of every throw from the playable ball through the
// settling and counting to the next ball, the next turn or the end of the match.
//
// One Game exists per match scene, reached through Game::Instance(). It drives the
// parts it is given (ball, pin racks, stage builder, screen, cameras, computer, turn
// timer, popups, lane items) only through the narrow interfaces of match_*.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/match_ball.h"
#include "match/match_cameras.h"
#include "match/match_pin_rack.h"
#include "match/match_screen.h"
#include "match/match_services.h"
#include "match/match_stage_builder.h"
#include "match/score.h"
#include "match/split_type.h"
#include "platform/core/delegate.h"
#include "platform/scene/component.h"
#include "profile/game_manager.h"
#include "services/adapter_match.h"

class AdapterMatch;
struct TempData;
class InputManager;

/// The scene parts a match drives. Scene builders fill it; absent optional parts
/// (turn timer, cameras, lane items) are null and their steps are skipped.
struct MatchParts {
  MatchBall* ball = nullptr;
  std::vector<MatchPinRack*> pinControls;
  MatchStageBuilder* mapTools = nullptr;
  MatchScreen* ingameUI = nullptr;
  MatchCameras* cameras = nullptr;
  MatchComputer* computer = nullptr;
  MatchTurnTimer* multiTimer = nullptr;
  MatchPopups* popups = nullptr;
  MatchLane* lane = nullptr;
  MatchVersus* versus = nullptr;
};

class Game : public Component, public MatchBallEvents {
 public:
  using GameModeType = GameManager::GameModeType;

  /// Seconds the match waits for the pins to settle after a throw (plus the extra in
  /// bonus stages and the hundred-pin mode).
  static constexpr float SETTLE_SECONDS = 2.0f;
  static constexpr float BONUS_EXTRA_SETTLE_SECONDS = 1.0f;
  /// The live pin view: this many updates, this far apart.
  static constexpr int PIN_VIEW_UPDATES = 20;
  static constexpr float PIN_VIEW_INTERVAL = 0.1f;
  /// Backgrounds and lanes an offline match (and a practice) draws from.
  static constexpr int OFFLINE_LAYOUTS = 5;
  /// Seconds a practice ball's result stays in view before the leave is set again.
  static constexpr float PRACTICE_RESULT_SECONDS = 1.0f;

  /// The scene's match controller (found and cached; null outside a match scene).
  static Game* Instance();

  explicit Game(MatchParts parts);
  ~Game() override;

  // Life cycle.
  void awake() override;
  void onEnable() override;
  void start() override;
  void onDisable() override;
  void onDestroy() override;

  // The road of a throw.
  void onFinishLine() override;
  void onBallThrown() override;
  void skipRound();
  void setNextRound();
  void setPlayableBall();
  void AIStart();
  void startMultiPlayer();
  void turnOver();
  void resetPins();
  void resetItems();
  void continueGame();
  void setFrameNotice();
  void startCamMove();
  void skipCamMove();
  void resetSubCam();
  void setLookSubcam(bool isLookAt);
  void showTutorial();
  void showTiltTutorial();
  void startBall();
  void hideItemBox();
  /// Stops the versus turn timer (the ball was thrown in time).
  void stopAlertTimer();
  bool isItemUseable() const;
  void changedBall(int index);
  void changedEnemyBall(int index);
  void changedSound(bool isSound);

  // Scoring and names.
  int getTotalScore(int player) const;
  int getStrikeCount(int player) const;
  bool isPerfectGame(int player) const;
  int getBonusTotalPin() const;
  void checkPinState();

  // Items.
  void item_SizeUp(bool enable);
  void item_gutterBlocker(bool enable);
  void item_randomBonusPin(bool enable);
  void setRandomBonusPin();
  void item_twinBall(bool enable);
  void item_ghostBall(bool enable);
  void item_pinSize(bool enable);
  int getBonusAblePinBitmask() const;
  bool isBonusScorePinAble() const;

  // Spare practice: one leave thrown at again and again, one ball per attempt.
  bool isPracticeMode() const;
  /// Sets the racks to the leave practised (drawn anew when practising at random) and
  /// makes it the standing pins of the match.
  void setPracticeRack();
  /// The leave on the lane now (bit n - 1 set while pin n stands); 0 outside practice.
  int practiceLeave() const { return _practiceLeave; }

  // Resume snapshots (stage and offline) and the versus exchange.
  void saveTemp();
  /// Reads the snapshot at `path` into the match and rebuilds the lane; false (and a
  /// fresh match) when it is missing or damaged, or of a stage of the other kind (a
  /// bonus stage's snapshot in an ordinary stage's scene, or the reverse).
  bool loadTemp(const std::string& path);
  /// The snapshot file of the current mode in the data folder; null for versus and
  /// hundred-pin matches.
  static const char* snapshotFile();
  void sendMultiData();

  // Input handlers registered with the input dispatcher; the match itself ignores them.
  void onTouch(int phase, int id, float x, float y, float dx, float dy);
  void onKey(int keyCode);

  // State (read by the screens, snapshots and versus play).
  int currentPlayer = 1;
  int currentFrame = 0;
  int defaultMaxFrame = 5;
  int currentMaxFrame = 5;
  int currentRound = 0;
  int currentTurn = 0;
  int myBonusScore = 0;
  int enemyBonusScore = 0;
  int pinBitmask = 1023;
  int bonusPinBitmask = 0;
  bool isTutorial = false;

  const ScoreList& myScore() const { return _myScore; }
  const ScoreList& enemyScore() const { return _enemyScore; }
  SPLIT_TYPE lastSplitState() const { return _lastSplitState; }
  bool isOrganizing() const { return _isOrganizing; }
  int strikeChains(int player) const { return player == 1 ? _myStrikeChains : _enemyStrikeChains; }
  int spareChains(int player) const { return player == 1 ? _mySpareChains : _enemySpareChains; }
  /// True once the match has ended (until a continue adds a frame).
  bool isMatchOver() const { return currentFrame >= currentMaxFrame; }
  const MatchParts& parts() const { return _parts; }
  /// Items on for this ball, bits as the versus throw record and the snapshot carry them
  /// (size-up, gutter blocker, bonus pin, twin ball, ghost ball).
  int itemFlags() const { return _itemFlags; }
  /// A versus scene hands over its exchange and its versus popups (start, result)
  /// before the match starts; a null popups keeps the builder's.
  void setVersusParts(MatchVersus* versus, MatchPopups* popups);
  /// A scene with screens hands over its in-game screen, popups and the cameras as the
  /// screen sees them before the match starts; a null part keeps the builder's.
  void setScreenParts(MatchScreen* screen, MatchPopups* popups, MatchCameras* cameras);

  /// Raised once each time a ball has been counted (after naming), with the thrower.
  Delegate<int> ballCounted;
  /// Raised once each time a practice ball has been counted, with whether it was made
  /// (every pin of the leave down); the practice counters are saved by then.
  Delegate<bool> practiceCounted;
  /// Raised when the match has ended, with the popup it opened.
  Delegate<const std::string&> matchEnded;

 private:
  friend class GameSnapshotAccess;

  Routine checkPinClear();
  Routine organizeRound();
  void startMatch();
  bool resumeFromSnapshot();
  /// Takes a decoded snapshot into the match; false when it breaks a snapshot rule or
  /// belongs to the other kind of stage.
  bool applyTemp(const TempData& data);
  void buildLaneForMode();
  bool isFrameOver(int frame, int round);
  int pinsDownBeforeThisBall(const ScoreList& scores) const;
  void versusPeerTurn();
  void sendBallChanged(int index);
  void playSound(const char* clipName);
  bool isOnePlayerMode() const;
  bool isBonusMode() const;
  int nextPlayerAfter(int player) const;
  ScoreList& throwerScores();
  int combinedPinBitmask() const;
  void endMatch();
  int drawPracticeLeave();
  void countPracticeBall();
  void setNextPracticeBall();
  void linkProcessParts();
  void unlinkProcessParts();

  MatchParts _parts;
  ScoreList _myScore;
  ScoreList _enemyScore;
  bool _isOrganizing = false;
  SPLIT_TYPE _lastSplitState = SPLIT_TYPE::ERROR;
  int _mySpareChains = 0;
  int _enemySpareChains = 0;
  int _myStrikeChains = 0;
  int _enemyStrikeChains = 0;
  int _myStrikeCount = 0;
  int _enemyStrikeCount = 0;
  int _itemFlags = 0;  ///< items on for this ball, as the snapshot stores them
  int _practiceLeave = 0;
  Delegate<int>::Id _ballListener = 0;
  Delegate<int>::Id _enemyBallListener = 0;
  Delegate<bool>::Id _soundListener = 0;
  int _touchListener = 0;
  int _keyListener = 0;
  InputManager* _input = nullptr;
  std::unique_ptr<AdapterMatch> _adapterLink;
};
