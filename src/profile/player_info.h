// The local player's persistent profile: currencies, items, balls, stage progress,
// versus statistics, settings, one-shot flags and achievement flags.
//
// Every setter follows its rule (raise-only, lower-only, only false to true, ...),
// marks the profile dirty when it changed something (and due for the cloud where the
// value matters there), and then calls save(), whether or not anything changed. Once the
// profile is dirty, every save rewrites "/player.dat" in the data folder:
//
//   int32 N (little-endian) | N bytes of compact UTF-8 JSON | int64 sum of those bytes
//
// The file is replaced atomically, so a crash or a full disk never costs the old one.
// The JSON members and their order are fixed (see kFileKeys in player_info.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/delegate.h"
#include "profile/constant_data.h"
#include "profile/date_time.h"

class PlayerInfo {
 public:
  /// What the last save() did with the file.
  enum class SaveResult {
    NONE,    ///< nothing written yet in this run (nothing changed)
    SAVED,   ///< the file holds the profile as it is now
    FAILED,  ///< the write failed; the last saved file is kept as it was
  };

  /// What load() found.
  enum class LoadSource {
    FRESH,    ///< no file: the start values
    FILE,     ///< the file's values
    DAMAGED,  ///< a file that could not be used (too short, wrong sum, not a profile)
  };

  /// The profile's file, relative to the data folder.
  static constexpr const char* SAVE_FILE = "/player.dat";

  static PlayerInfo& Instance();
  PlayerInfo();
  ~PlayerInfo();
  PlayerInfo(PlayerInfo&&) noexcept;
  PlayerInfo& operator=(PlayerInfo&&) noexcept;

  /// A fresh profile in memory (tests, a new run). Listeners and hooks stay.
  void resetToFresh();

  /// The stage being played now; in memory only.
  int level = 1;

  // ---- Settings and one-shot flags ----
  /// Raised by one on every serialisation; no setter.
  int saveVersion() const { return _saveVersion; }
  bool isAgreeInfo() const { return _isAgreeInfo; }
  void setAgreeInfo(bool agreed);  ///< only false -> true
  bool isSound() const { return _isSound; }
  /// Always stores; mutes or unmutes the sound and tells the running match.
  void setSound(bool on);
  int controlType() const { return _controlType; }  ///< 0 tilt, 1 touch
  void setControlType(int type);
  bool isControlTouchTutorial() const { return _isControlTouchTutorial; }
  void setControlTouchTutorial(bool shown);
  bool isControlTouchAlert() const { return _isControlTouchAlert; }
  void setControlTouchAlert(bool show);
  bool isFirstTime() const { return _isFirstTime; }
  void setFirstTime(bool first);  ///< only true -> false
  /// True the first time it is read in a profile's life; reading consumes it (and saves).
  bool isFirstIngame();
  int reviewGamePlayCount() const { return _reviewGamePlayCount; }
  void setReviewGamePlayCount(int count);  ///< raise-only
  int reviewVisibleCount() const { return _reviewVisibleCount; }
  void setReviewVisibleCount(int count);  ///< below 0 is 0; lower-only
  /// year * 365 + day of year of the last daily reward collected.
  int attendanceDay() const { return _attendanceDay; }
  void setAttendanceDay(int day);  ///< raise-only

  // ---- Currencies and items (cloud) ----
  int diamond() const { return _diamond; }
  void setDiamond(int diamond);  ///< raises diamondDelegate after storing
  std::int64_t gold() const { return _gold; }  ///< chips
  void setGold(std::int64_t gold);             ///< raises goldDelegate after storing
  int itemSizeUp() const { return _itemSizeUp; }
  void setItemSizeUp(int count);
  int itemBonusPin() const { return _itemBonusPin; }
  void setItemBonusPin(int count);
  int itemNoGutter() const { return _itemNoGutter; }
  void setItemNoGutter(int count);
  int itemTwinBall() const { return _itemTwinBall; }
  void setItemTwinBall(int count);
  int itemGhostBall() const { return _itemGhostBall; }
  void setItemGhostBall(int count);
  /// The count of an item kind; 0 for an unknown kind.
  int itemCount(ConstantData::ITEM_TYPE type) const;
  void setItemCount(ConstantData::ITEM_TYPE type, int count);

  // ---- Balls ----
  int equipBall() const { return _equipBall; }
  void setEquipBall(int index);  ///< raises ballDelegate when it changed
  /// Ball 0 is always owned; false outside 0..9.
  bool isOwnedBall(int index) const;
  /// Marks a ball owned (dirty and cloud when it was not); ignored outside 0..9.
  void setOwnedBall(int index);

  // ---- Device id ----
  /// The id's last 12 characters (the whole id when shorter than 13). An empty id is
  /// first replaced by a new one, kept in memory until the next write.
  std::string uuid();
  /// The stored id as it is.
  const std::string& storedUuid() const { return _uuid; }
  void setUuid(const std::string& uuid);

  // ---- Stage progress (cloud) ----
  int clearLevel() const { return _clearLevel; }
  void setClearLevel(int level);  ///< raise-only; a raise submits the leaderboards
  int clearBonusLevel() const { return _clearBonusLevel; }
  void setClearBonusLevel(int level);  ///< raise-only
  int bonusRewardLevel() const { return _bonusRewardLevel; }
  void setBonusRewardLevel(int level);  ///< raise-only
  /// 0 outside 1..1000.
  int getClearGrade(int stage) const;
  /// Raise-only per stage; ignored (no save) outside 1..1000.
  void setClearGrade(int stage, int grade);
  int getBestScore(int stage) const;
  /// True for a new best. False without saving outside 1..1000.
  bool setBestScore(int stage, int score);
  /// Stars of all stages, a perfect grade (4) counting 3.
  int totalStar() const;

  // ---- Versus statistics ----
  int win() const { return _win; }
  void setWin(int count);  ///< raise-only, cloud; a raise submits the leaderboards
  int draw() const { return _draw; }
  void setDraw(int count);  ///< raise-only, cloud
  int lose() const { return _lose; }
  void setLose(int count);  ///< raise-only, cloud
  /// win + draw + lose, held at the top of the int range.
  int totalPlay() const { return plusSaturated(plusSaturated(_win, _draw), _lose); }
  int multiTotalScore() const { return _multiTotalScore; }
  void setMultiTotalScore(int score);  ///< raise-only
  int multiBestScore() const { return _multiBestScore; }
  void setMultiBestScore(int score);  ///< raise-only
  int multiStrikeCount() const { return _multiStrikeCount; }
  void setMultiStrikeCount(int count);  ///< raise-only; a raise submits the leaderboards
  int multiSpareCount() const { return _multiSpareCount; }
  void setMultiSpareCount(int count);  ///< raise-only; a raise submits the leaderboards
  int multiPerfectCount() const { return _multiPerfectCount; }
  void setMultiPerfectCount(int count);  ///< raise-only
  int stageStrikeCount() const { return _stageStrikeCount; }
  void setStageStrikeCount(int count);  ///< raise-only; a raise submits the leaderboards
  int stageSpareCount() const { return _stageSpareCount; }
  void setStageSpareCount(int count);  ///< raise-only; a raise submits the leaderboards
  int stagePerfectCount() const { return _stagePerfectCount; }
  void setStagePerfectCount(int count);  ///< raise-only

  // ---- Achievement flags (only false -> true); a set flag stops its report ----
  bool achiStar600() const { return _achiStar600; }
  void setAchiStar600(bool done);
  bool achiStar900() const { return _achiStar900; }
  void setAchiStar900(bool done);
  bool achiStar1200() const { return _achiStar1200; }
  void setAchiStar1200(bool done);
  bool achiChip100m() const { return _achiChip100m; }
  void setAchiChip100m(bool done);
  bool achiChip5b() const { return _achiChip5b; }
  void setAchiChip5b(bool done);
  bool achiWin500() const { return _achiWin500; }
  void setAchiWin500(bool done);
  bool achiLose100() const { return _achiLose100; }
  void setAchiLose100(bool done);
  bool achiStrike1000() const { return _achiStrike1000; }
  void setAchiStrike1000(bool done);
  bool achiSpare1000() const { return _achiSpare1000; }
  void setAchiSpare1000(bool done);
  bool achiPerfect1000() const { return _achiPerfect1000; }
  void setAchiPerfect1000(bool done);

  // ---- In-app cooldowns (index 0..5 = INAPP_DIA_3000 .. INAPP_DIA_100000) ----
  /// The minimum date-time until set, and outside 0..5.
  DateTime getInappCooldown(int index) const;
  void setInappCooldown(int index, DateTime time);  ///< ignored outside 0..5

  // ---- Achievements and leaderboards ----
  /// Unlocks or advances the achievements the statistics have earned (flags suppress).
  void checkAchievements();
  /// Posts the stage, versus, strike and spare leaderboard scores.
  void submitAllLeaderboards();

  // ---- Saving ----
  /// Writes the file when the profile is dirty, then sends a cloud copy when one is due.
  /// The first write over a file that did not load first moves that file aside (see
  /// DataFolder::keepAside) and tells the player; a failed write is logged, tells the
  /// player once and leaves the last saved file as it was.
  void save();
  /// Reads the file once at start-up; a missing or damaged file keeps the start values.
  LoadSource load();
  LoadSource lastLoadSource() const { return _lastLoadSource; }
  SaveResult lastSaveResult() const { return _lastSaveResult; }
  /// Why the last save failed ("could not write '...' (write): No space left on
  /// device"), or "" after a save that went through.
  const std::string& lastSaveError() const { return _lastSaveError; }
  /// The name the damaged file was kept as, once the first save moved it aside.
  const std::string& keptDamagedCopy() const { return _keptDamagedCopy; }

  /// a + b, held at the ends of the int range: counters read from a file or a cloud
  /// copy may already sit at the top, and one more strike must not wrap them around.
  static int plusSaturated(int a, int b);
  /// Sends `jsonData` (or, when empty, a new serialisation) as the cloud copy, if a
  /// cloud-relevant change is pending and cloud saving is allowed.
  void saveCloud(const std::string& jsonData);
  /// Sends the current profile to the cloud now, changed or not.
  void saveCloudForce();
  /// Raises saveVersion and returns the profile as compact JSON.
  std::string getJsonSaveData();
  /// Takes the values of a profile text unless its save_version is older than ours.
  /// Returns true when it was applied. Never marks the profile dirty.
  bool jsonParse(const std::string& json);

  /// The stored values under their file keys, in file order, without raising the
  /// version (the support tool's view).
  std::string storedValuesJson() const;
  /// The file keys in file order.
  static const std::vector<std::string>& fileKeys();
  /// The file bytes of a profile text: length, text, sum.
  static std::string encodeFile(const std::string& json);
  /// The text of file bytes into `json`; false when too short or the sum is wrong.
  static bool decodeFile(const std::string& bytes, std::string& json);

  bool isDirty() const { return _isDirty; }
  bool isCloud() const { return _isCloud; }

  // ---- Notifications ----
  Delegate<int> diamondDelegate;          ///< refreshDiamond(int diamond)
  Delegate<std::int64_t> goldDelegate;    ///< refreshChip(long chip)
  Delegate<int> ballDelegate;             ///< changeBallEquip(int ballIndex)
  /// The sound system's switch, called with true to mute (set by the sound manager).
  std::function<void(bool muted)> muteHook;
  /// Raised when the sound setting was set, for the running match (changedSound).
  Delegate<bool> soundDelegate;

 private:
  void fillDocument(nlohmann::ordered_json& document) const;
  void setCounter(int& field, int value, bool cloud);
  void raiseOnly(int& field, int value, bool cloud, bool submit);
  void onlyTrue(bool& field, bool value);
  static std::string joinedText(const std::vector<int>& values);
  bool writeFile(const std::string& bytes);
  LoadSource readFile();

  int _saveVersion = 0;
  bool _isAgreeInfo = false;
  bool _isSound = true;
  int _controlType = 0;
  bool _isControlTouchTutorial = false;
  bool _isControlTouchAlert = true;
  int _diamond = 0;
  std::int64_t _gold = 5000;
  int _equipBall = 0;
  std::array<bool, ConstantData::BALL_PRODUCT_COUNT> _ownedBall{};
  std::string _uuid;
  bool _isFirstTime = true;
  int _reviewGamePlayCount = 0;
  int _reviewVisibleCount = 2;
  int _attendanceDay = 0;
  int _itemSizeUp = 2;
  int _itemBonusPin = 2;
  int _itemNoGutter = 2;
  int _itemTwinBall = 2;
  int _itemGhostBall = 2;
  int _clearLevel = 0;
  int _clearBonusLevel = 0;
  int _bonusRewardLevel = 0;
  std::vector<int> _clearGrade;
  std::vector<int> _bestScore;
  int _win = 0;
  int _draw = 0;
  int _lose = 0;
  int _multiTotalScore = 0;
  int _multiBestScore = 0;
  int _multiStrikeCount = 0;
  int _multiSpareCount = 0;
  int _multiPerfectCount = 0;
  int _stageStrikeCount = 0;
  int _stageSpareCount = 0;
  int _stagePerfectCount = 0;
  bool _achiStar600 = false;
  bool _achiStar900 = false;
  bool _achiStar1200 = false;
  bool _achiChip100m = false;
  bool _achiChip5b = false;
  bool _achiWin500 = false;
  bool _achiLose100 = false;
  bool _achiStrike1000 = false;
  bool _achiSpare1000 = false;
  bool _achiPerfect1000 = false;
  bool _isFirstIngame = true;
  std::array<DateTime, ConstantData::INAPP_COOLDOWN_COUNT> _inappCooldown{};

  bool _isDirty = false;
  bool _isCloud = false;
  LoadSource _lastLoadSource = LoadSource::FRESH;
  SaveResult _lastSaveResult = SaveResult::NONE;
  std::string _lastSaveError;
  /// A file that did not load sits where the next save writes: keep it aside first.
  bool _damagedFileInTheWay = false;
  std::string _keptDamagedCopy;
  /// The serialisation document; its member order is fixed by the first serialisation.
  std::unique_ptr<nlohmann::ordered_json> _data;
  // The "|" texts of the two 1000-entry arrays, rebuilt only after a change (every
  // setter saves, so these would otherwise be joined again on every call).
  mutable std::string _clearGradeText;
  mutable std::string _bestScoreText;
  mutable bool _clearGradeTextValid = false;
  mutable bool _bestScoreTextValid = false;
};
