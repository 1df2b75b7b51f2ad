// The profile's properties and their setter rules. The file and the JSON text are in
// player_info_file.cpp, the games-service reports in player_info_reports.cpp.
#include "profile/player_info.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "services/uuid.h"

PlayerInfo& PlayerInfo::Instance() {
  static PlayerInfo instance;
  return instance;
}

// Both stage vectors get one zero per stage, so stage n sits at index n - 1 from the start. The
// JSON begins as an empty object, not as a null value.
PlayerInfo::PlayerInfo()
    : _clearGrade(ConstantData::MAX_STAGE, 0),
      _bestScore(ConstantData::MAX_STAGE, 0),
      _data(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {
  _inappCooldown.fill(DateTime::minValue());
}

// Destroying or move-assigning the owned JSON needs its complete type, which the json.hpp include
// provides here.
PlayerInfo::~PlayerInfo() = default;
PlayerInfo::PlayerInfo(PlayerInfo&&) noexcept = default;
PlayerInfo& PlayerInfo::operator=(PlayerInfo&&) noexcept = default;

void PlayerInfo::resetToFresh() {
  // The listeners and hooks belong to the screens and systems, not to the profile.
  Delegate<int> diamondListeners = std::move(diamondDelegate);
  // Each is moved out before the assignment, which replaces the whole object, and moved back after
  // it. A new delegate or hook needs the same two moves, or a reset would drop it. None of them is
  // called, so a screen sees the fresh values only when it reads them or a later setter announces
  // one.
  Delegate<std::int64_t> goldListeners = std::move(goldDelegate);
  Delegate<int> ballListeners = std::move(ballDelegate);
  Delegate<bool> soundListeners = std::move(soundDelegate);
  std::function<void(bool)> mute = std::move(muteHook);
  *this = PlayerInfo();
  diamondDelegate = std::move(diamondListeners);
  goldDelegate = std::move(goldListeners);
  ballDelegate = std::move(ballListeners);
  soundDelegate = std::move(soundListeners);
  muteHook = std::move(mute);
}

// ---- Rule helpers ----

void PlayerInfo::setCounter(int& field, int value, bool cloud) {
  // For counts that may go up or down. The comparison has to come before the assignment, or no
  // change would ever be seen.
  if (field != value) {
    _isDirty = true;
    // The |= keeps a mark left by an earlier change; a call with cloud false does not clear it.
    _isCloud |= cloud;
  }
  field = value;
  save();
}

void PlayerInfo::raiseOnly(int& field, int value, bool cloud, bool submit) {
  // For values that only grow: with 12 stored, 9 and 12 are ignored and 15 is taken. A caller
  // therefore cannot lower such a value through its setter.
  if (value > field) {
    field = value;
    _isDirty = true;
    _isCloud |= cloud;
    // Runs after the field is stored, so the submission can read the new value, and before save().
    if (submit) submitAllLeaderboards();
  }
  save();
}

void PlayerInfo::onlyTrue(bool& field, bool value) {
  // A latch: once the flag is true, passing false changes nothing.
  if (!field && value) {
    field = true;
    _isDirty = true;
  }
  save();
}

// ---- Settings and one-shot flags ----

void PlayerInfo::setAgreeInfo(bool agreed) { onlyTrue(_isAgreeInfo, agreed); }

void PlayerInfo::setSound(bool on) {
  _isSound = on;
  // Unlike most setters here, this one marks the profile and notifies even when the value is the
  // same, so calling it again reapplies the current setting.
  _isDirty = true;
  // The hook takes the opposite sense, true for silence. It is tested first because calling an
  // empty std::function throws.
  if (muteHook) muteHook(!on);
  soundDelegate(on);
  save();
}

void PlayerInfo::setControlType(int type) {
  if (_controlType != type) {
    _controlType = type;
    _isDirty = true;
  }
  save();
}

void PlayerInfo::setControlTouchTutorial(bool shown) {
  if (_isControlTouchTutorial != shown) {
    _isControlTouchTutorial = shown;
    _isDirty = true;
  }
  save();
}

void PlayerInfo::setControlTouchAlert(bool show) {
  if (_isControlTouchAlert != show) {
    _isControlTouchAlert = show;
    _isDirty = true;
  }
  save();
}

void PlayerInfo::setFirstTime(bool first) {
  // Goes from true to false only; passing true never brings the first time back.
  if (_isFirstTime && !first) {
    _isFirstTime = false;
    _isDirty = true;
  }
  save();
}

// Reading uses the flag up: the first call returns true and clears it, later calls return false. A
// caller that needs the answer twice must keep it.
bool PlayerInfo::isFirstIngame() {
  if (!_isFirstIngame) return false;
  _isFirstIngame = false;
  _isDirty = true;
  save();
  return true;
}

void PlayerInfo::setReviewGamePlayCount(int count) { raiseOnly(_reviewGamePlayCount, count, false, false); }

void PlayerInfo::setReviewVisibleCount(int count) {
  // The count only falls, and not below 0: with 3 stored, 5 is ignored, 2 is taken and -1 becomes
  // 0.
  count = std::max(count, 0);
  if (count < _reviewVisibleCount) {
    _reviewVisibleCount = count;
    _isDirty = true;
  }
  save();
}

void PlayerInfo::setAttendanceDay(int day) { raiseOnly(_attendanceDay, day, false, false); }

// ---- Currencies and items ----

void PlayerInfo::setDiamond(int diamond) {
  // The amount is stored as given, with no lower limit, so the caller must check that a price can
  // be paid.
  if (_diamond != diamond) {
    _isDirty = true;
    _isCloud = true;
  }
  _diamond = diamond;
  // Called even when the amount is unchanged, and after the field is stored, so a listener that
  // reads diamond() gets the new amount.
  diamondDelegate(diamond);
  save();
}

void PlayerInfo::setGold(std::int64_t gold) {
  if (_gold != gold) {
    _isDirty = true;
    _isCloud = true;
  }
  _gold = gold;
  // Same order as for diamonds: store, notify, save. Listeners receive the full 64-bit amount.
  goldDelegate(gold);
  save();
}

// The item counts may fall as well as rise, hence setCounter() rather than raiseOnly(); true marks
// the change for the cloud.
void PlayerInfo::setItemSizeUp(int count) { setCounter(_itemSizeUp, count, true); }
void PlayerInfo::setItemBonusPin(int count) { setCounter(_itemBonusPin, count, true); }
void PlayerInfo::setItemNoGutter(int count) { setCounter(_itemNoGutter, count, true); }
void PlayerInfo::setItemTwinBall(int count) { setCounter(_itemTwinBall, count, true); }
void PlayerInfo::setItemGhostBall(int count) { setCounter(_itemGhostBall, count, true); }

int PlayerInfo::itemCount(ConstantData::ITEM_TYPE type) const {
  using ConstantData::ITEM_TYPE;
  // With no default label, a compiler can warn when a new item type is not handled. A value
  // outside the enum counts as 0.
  switch (type) {
    case ITEM_TYPE::SIZE_UP: return _itemSizeUp;
    case ITEM_TYPE::NO_GUTTER: return _itemNoGutter;
    case ITEM_TYPE::BONUS_PIN: return _itemBonusPin;
    case ITEM_TYPE::TWIN_BALL: return _itemTwinBall;
    case ITEM_TYPE::GHOST_BALL: return _itemGhostBall;
  }
  return 0;
}

void PlayerInfo::setItemCount(ConstantData::ITEM_TYPE type, int count) {
  using ConstantData::ITEM_TYPE;
  // Goes through the single setters, so the marking and saving rules stay in one place. A value
  // outside the enum is ignored.
  switch (type) {
    case ITEM_TYPE::SIZE_UP: setItemSizeUp(count); return;
    case ITEM_TYPE::NO_GUTTER: setItemNoGutter(count); return;
    case ITEM_TYPE::BONUS_PIN: setItemBonusPin(count); return;
    case ITEM_TYPE::TWIN_BALL: setItemTwinBall(count); return;
    case ITEM_TYPE::GHOST_BALL: setItemGhostBall(count); return;
  }
}

// ---- Balls ----

void PlayerInfo::setEquipBall(int index) {
  // Listeners hear only of a real change, unlike those of the currencies. The index is stored as
  // given; neither its range nor ownership is tested here.
  if (_equipBall != index) {
    _isDirty = true;
    _equipBall = index;
    ballDelegate(index);
  }
  save();
}

bool PlayerInfo::isOwnedBall(int index) const {
  // Ball 0 is owned whatever the array holds, so there is always one to equip.
  if (index == 0) return true;
  if (index < 0 || index >= ConstantData::BALL_PRODUCT_COUNT) return false;
  return _ownedBall[static_cast<std::size_t>(index)];
}

void PlayerInfo::setOwnedBall(int index) {
  // An index out of range returns before save(). Ownership is only ever added here; passing an
  // owned ball again changes no flag.
  if (index < 0 || index >= ConstantData::BALL_PRODUCT_COUNT) return;
  // A bool& needs real bool elements; std::vector<bool> would not bind to it.
  bool& owned = _ownedBall[static_cast<std::size_t>(index)];
  if (!owned) {
    owned = true;
    _isDirty = true;
    _isCloud = true;
  }
  save();
}

// ---- Device id ----

std::string PlayerInfo::uuid() {
  if (_uuid.empty()) _uuid = UUID::M_Create_UUID();  // reaches the file with the next write
  // Callers get only the last 12 characters, while the field keeps the whole id. For a UUID in the
  // usual 36-character form that is the group after the last hyphen.
  return _uuid.size() >= 13 ? _uuid.substr(_uuid.size() - 12) : _uuid;
}

void PlayerInfo::setUuid(const std::string& uuid) {
  // Takes the full id, not the shortened text that uuid() returns; storing that text would lose
  // the rest.
  if (_uuid != uuid) {
    _uuid = uuid;
    _isDirty = true;
  }
  save();
}

// ---- Stage progress ----

void PlayerInfo::setClearLevel(int level) { raiseOnly(_clearLevel, level, true, true); }
// The last two arguments are cloud and submit. Both bonus levels are marked for the cloud but,
// unlike setClearLevel(), do not submit the leaderboards.
void PlayerInfo::setClearBonusLevel(int level) { raiseOnly(_clearBonusLevel, level, true, false); }
void PlayerInfo::setBonusRewardLevel(int level) { raiseOnly(_bonusRewardLevel, level, true, false); }

namespace {
// Stages count from 1 and the vectors from 0, so this must hold before stage - 1 is used as an
// index.
bool isStage(int stage) { return stage >= 1 && stage <= ConstantData::MAX_STAGE; }
}  // namespace

// A stage out of range reads as 0, the same as one with no grade yet.
int PlayerInfo::getClearGrade(int stage) const {
  return isStage(stage) ? _clearGrade[static_cast<std::size_t>(stage - 1)] : 0;
}

void PlayerInfo::setClearGrade(int stage, int grade) {
  // Keeps the best grade, so replaying a stage with a worse result changes nothing. An unknown
  // stage returns before save().
  if (!isStage(stage)) return;
  int& stored = _clearGrade[static_cast<std::size_t>(stage - 1)];
  if (grade > stored) {
    stored = grade;
    _isDirty = true;
    _isCloud = true;
    // Cleared only when a grade changes, so that text made from the old grades is not taken as
    // current.
    _clearGradeTextValid = false;
  }
  save();
}

int PlayerInfo::getBestScore(int stage) const {
  return isStage(stage) ? _bestScore[static_cast<std::size_t>(stage - 1)] : 0;
}

bool PlayerInfo::setBestScore(int stage, int score) {
  if (!isStage(stage)) return false;
  int& stored = _bestScore[static_cast<std::size_t>(stage - 1)];
  // An equal score is no record: with 180 stored, 180 returns false and 181 returns true. On a
  // stage never played, a score of 0 returns false as well.
  if (stored >= score) {
    save();
    return false;
  }
  stored = score;
  _isDirty = true;
  _isCloud = true;
  _bestScoreTextValid = false;
  save();
  return true;
}

int PlayerInfo::plusSaturated(int a, int b) {
  // Overflow can only happen toward the sign of b, so the maximum plus 1 stays at the maximum and
  // the minimum plus -1 at the minimum.
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int PlayerInfo::totalStar() const {
  int stars = 0;
  // A grade counts for at most 3 stars, so grades 2, 3 and 4 add up to 8.
  for (int grade : _clearGrade) stars += std::min(grade, 3);
  return stars;
}

// ---- Versus statistics ----

void PlayerInfo::setWin(int count) { raiseOnly(_win, count, true, true); }
// These setters take the new total, not an amount to add: with 7 losses stored, setLose(1) does
// nothing and setLose(8) counts one more.
void PlayerInfo::setDraw(int count) { raiseOnly(_draw, count, true, false); }
void PlayerInfo::setLose(int count) { raiseOnly(_lose, count, true, false); }
// With cloud false, a raise still marks the profile dirty but does not by itself set _isCloud.
void PlayerInfo::setMultiTotalScore(int score) { raiseOnly(_multiTotalScore, score, false, false); }
void PlayerInfo::setMultiBestScore(int score) { raiseOnly(_multiBestScore, score, false, false); }
// Strike and spare totals submit the leaderboards when they rise; the perfect-game totals do not.
void PlayerInfo::setMultiStrikeCount(int count) { raiseOnly(_multiStrikeCount, count, false, true); }
void PlayerInfo::setMultiSpareCount(int count) { raiseOnly(_multiSpareCount, count, false, true); }
void PlayerInfo::setMultiPerfectCount(int count) { raiseOnly(_multiPerfectCount, count, false, false); }
void PlayerInfo::setStageStrikeCount(int count) { raiseOnly(_stageStrikeCount, count, false, true); }
void PlayerInfo::setStageSpareCount(int count) { raiseOnly(_stageSpareCount, count, false, true); }
void PlayerInfo::setStagePerfectCount(int count) { raiseOnly(_stagePerfectCount, count, false, false); }

// ---- Achievement flags ----

void PlayerInfo::setAchiStar600(bool done) { onlyTrue(_achiStar600, done); }
// Each flag can be set once and never taken back through these setters, and setting it does not
// mark the cloud copy.
void PlayerInfo::setAchiStar900(bool done) { onlyTrue(_achiStar900, done); }
void PlayerInfo::setAchiStar1200(bool done) { onlyTrue(_achiStar1200, done); }
void PlayerInfo::setAchiChip100m(bool done) { onlyTrue(_achiChip100m, done); }
void PlayerInfo::setAchiChip5b(bool done) { onlyTrue(_achiChip5b, done); }
void PlayerInfo::setAchiWin500(bool done) { onlyTrue(_achiWin500, done); }
void PlayerInfo::setAchiLose100(bool done) { onlyTrue(_achiLose100, done); }
void PlayerInfo::setAchiStrike1000(bool done) { onlyTrue(_achiStrike1000, done); }
void PlayerInfo::setAchiSpare1000(bool done) { onlyTrue(_achiSpare1000, done); }
void PlayerInfo::setAchiPerfect1000(bool done) { onlyTrue(_achiPerfect1000, done); }

// ---- In-app cooldowns ----

DateTime PlayerInfo::getInappCooldown(int index) const {
  // An index out of range reads as the minimum time, the same as a cooldown that was never set.
  if (index < 0 || index >= ConstantData::INAPP_COOLDOWN_COUNT) return DateTime::minValue();
  return _inappCooldown[static_cast<std::size_t>(index)];
}

void PlayerInfo::setInappCooldown(int index, DateTime time) {
  if (index < 0 || index >= ConstantData::INAPP_COOLDOWN_COUNT) return;
  DateTime& stored = _inappCooldown[static_cast<std::size_t>(index)];
  // DateTime declares == but no !=, hence the negation. Any different time is taken, an earlier
  // one too, so a cooldown can be moved back as well as forward.
  if (!(stored == time)) {
    stored = time;
    _isDirty = true;
  }
  save();
}
