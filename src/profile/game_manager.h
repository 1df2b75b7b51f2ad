// State that lives for one run of the game and crosses scene changes, but is never
// saved: the mode, the current stage's targets and rewards, the versus set-up and the
// queues through which the host bridge hands versus data to the match, the player's
// nation and language, and one-run service flags.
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
#include "profile/player_notices.h"

class GameManager {
 public:
  /// PRACTICE is the spare practice of one leave, thrown at again and again.
  enum class GameModeType { STAGE = 0, OFFLINE = 1, MULTI = 2, PIN_100 = 3, PRACTICE = 4 };

  /// One pin's result in a versus throw.
  struct PIN_INFO {
    float _delayTime = 0.0f;    ///< seconds from the ball entering the rack to the pin's first contact
    bool _isKinematic = true;   ///< still standing
  };

  /// Size of the player info record sent to a versus peer.
  static constexpr std::size_t MULTI_INFO_SIZE = 12;

  static GameManager& Instance();
  /// Back to start values (a new run; tests). Listeners and pending notices stay.
  void resetForNewRun();

  /// What the player is to be told on the next main menu (a damaged file kept aside, a
  /// save that failed); the menu shows them once with takeAll().
  PlayerNotices playerNotices;

  // ---- Mode and stage ----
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
  int continueCount = 0;  ///< continues bought in the current match
  int isWin = 0;          ///< WIN 1, LOSE -1, DRAW 0 of the last finished match

  // ---- Spare practice ----
  int practiceLeave = 0;          ///< the leave practised: bit n - 1 set while pin n stands
  bool isPracticeRandom = false;  ///< a leave of the table drawn anew for every ball

  // ---- Versus set-up ----
  bool isComputer = false;
  int startPlayer = 1;  ///< PLAYER_1 or PLAYER_MULTI
  std::int64_t bettingPrice = 0;  ///< chips staked
  std::string enemyNational = "none";
  int enemyWin = 0;
  int enemyTotalPlay = 0;
  int multiBGInfo = 0;  ///< background and lane variant 0..4
  bool isReadyForStart = false;
  bool isSkipRound = false;
  int pingDelayTime = 0;
  std::deque<std::vector<std::uint8_t>> multiData;  ///< received throw records, oldest first
  std::deque<int> _multiMessage;                    ///< received quick-message numbers
  std::vector<Vector3> _sendVector;
  std::vector<Vector3> _receiveVector;
  std::array<PIN_INFO, 10> _sendPinInfo{};
  std::array<PIN_INFO, 10> _receivePinInfo{};

  /// Opponent's ball index; the setter stores, then raises enemyBallChange (always).
  int enemyBallType() const { return _enemyBallType; }
  void setEnemyBallType(int index);
  Delegate<int> enemyBallChange;  ///< enemyBallEquip(int index)

  /// Display names; the setters ignore an empty name.
  const std::string& myName() const { return _myName; }
  void setMyName(const std::string& name);
  const std::string& enemyName() const { return _enemyName; }
  void setEnemyName(const std::string& name);

  /// The local player's 12-byte record for the peer: nation (2 bytes, 0 0 for "none"),
  /// wins and matches played (int32 little-endian), equipped ball, a random lane 0..4.
  std::vector<std::uint8_t> myMultiInfo();

  // ---- Services and one-run flags ----
  bool isSignin() const { return _isSignin; }
  /// Stores; on true also checks achievements, submits the leaderboards and asks the
  /// host for the cloud copy of the profile.
  void setSignin(bool signedIn);
  /// Stores false without any other effect (the host's sign-out message).
  void storeSignedOut() { _isSignin = false; }
  bool isCloudSaveAble = false;
  bool isNeedTouchRestore = false;
  bool isAdmobInit = false;
  bool isRewardContinue = false;
  bool isRewardContinueReady = false;
  bool isCheckSpecialPackage = false;
  bool isYoutubeButton = false;
  /// The application's version text, asked of the host once ("1.0.0" when it has none).
  const std::string& versionName();

  /// The nation code, asked of the host on first read ("none" when it has none); a
  /// longer stored code is returned cut to 2 characters ("none" stays "none").
  std::string myNational();
  void setMyNational(const std::string& code) { _myNational = code; }
  /// The language, the device's on first read. Stored in lower case ("" becomes "en");
  /// setting it chooses the text table's language.
  const std::string& myLanguage();
  void setMyLanguage(const std::string& code);
  /// Whether the language begins with `languageCode` (case-sensitive).
  bool isLanguage(const std::string& languageCode) const;
  /// Always false (it still reads the language and the nation).
  bool isKorVer();
  /// Language "ko", or nation "none" or "kr".
  bool isRealKorVer();
  /// Language "ko".
  bool isKorLan();

  /// Credits a completed in-app purchase by its product id (unknown ids: 15 diamonds).
  void rewardInappPurchase(const std::string& pid);

 private:
  int _enemyBallType = 0;
  std::string _myName = "ME";
  std::string _enemyName = "Opponent";
  bool _isSignin = false;
  std::string _versionName;
  std::string _myNational;
  std::string _myLanguage;
};
