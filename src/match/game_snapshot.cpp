// Resume snapshots of stage and offline matches: written when a thrower's frame ends
// and the match goes on, read at the match's start.
#include <fstream>
#include <sstream>

#include "match/game.h"
#include "match/snapshot_rules.h"
#include "match/temp_data.h"
#include "platform/core/log.h"
#include "platform/resources/data_folder.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"

namespace {

/// The snapshot file of a mode, relative to the data folder; null for modes without one.
const char* snapshotFileOf(GameManager::GameModeType mode) {
  switch (mode) {
    case GameManager::GameModeType::STAGE: return ConstantData::TEMP_STAGE_FILE;
    case GameManager::GameModeType::OFFLINE: return ConstantData::TEMP_OFFLINE_FILE;
    default: return nullptr;
  }
}

/// A snapshot that did not load is moved aside rather than left to be written over or
/// deleted: it may be the only record of a long match. The player is told on the menu.
void keepDamagedSnapshotAside(const char* file) {
  const std::optional<std::string> copy = DataFolder::keepAside(file);
  if (!copy) return;
  Log::warning("the saved match could not be used; it was kept as '" + DataFolder::fullPath(*copy) + "'");
  GameManager::Instance().playerNotices.add(PlayerNotices::Kind::SNAPSHOT_KEPT_ASIDE, *copy);
}

std::optional<TempData> readSnapshotFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return TempData::decode(bytes.str());  // logged by the reader when invalid
}

/// The scene was built for the stage the player picked: a bonus stage's field of a
/// hundred pins or an ordinary rack. A snapshot of the other kind cannot go on in it
/// (its balls would count the wrong pins); it is no damage either.
bool isOfTheOtherKindOfStage(const TempData& data) {
  const GameManager& manager = GameManager::Instance();
  return manager.gameMode == GameManager::GameModeType::STAGE && data.isBonusStage != manager.isBonusStage;
}

}  // namespace

const char* Game::snapshotFile() { return snapshotFileOf(GameManager::Instance().gameMode); }

bool Game::resumeFromSnapshot() {
  const char* file = snapshotFile();
  if (file == nullptr || !DataFolder::exists(file)) return false;
  const std::optional<TempData> snapshot = readSnapshotFile(DataFolder::fullPath(file));
  if (snapshot && isOfTheOtherKindOfStage(*snapshot)) {
    // Left as it is: the first frame of this match writes over it, as a new match does.
    Log::info("the saved match is of the other kind of stage; this one starts fresh");
    return false;
  }
  if (!snapshot || !applyTemp(*snapshot)) {
    keepDamagedSnapshotAside(file);
    return false;
  }
  if (_parts.ingameUI != nullptr) {
    _parts.ingameUI->reset();
    resetSubCam();
    for (int extra = defaultMaxFrame; extra < currentMaxFrame; ++extra) _parts.ingameUI->addFrameBox();
    _parts.ingameUI->setScore(ConstantData::PLAYER_1, _myScore);
    _parts.ingameUI->setScore(ConstantData::PLAYER_2, _enemyScore);
  } else {
    resetSubCam();
  }
  return true;
}

void Game::saveTemp() {
  const char* file = snapshotFile();
  if (file == nullptr) return;  // versus and hundred-pin matches are not resumed
  const GameManager& manager = GameManager::Instance();
  TempData data;
  data.level = PlayerInfo::Instance().level;
  data.isBonusStage = manager.isBonusStage;
  data.bgType = _parts.mapTools != nullptr ? _parts.mapTools->bgType() : 0;
  data.laneType = _parts.mapTools != nullptr ? _parts.mapTools->laneType() : 0;
  data.myScore = _myScore;
  data.myBonusScore = myBonusScore;
  data.enemyScore = _enemyScore;
  data.enemyBonusScore = enemyBonusScore;
  data.itemFlags = _itemFlags;
  data.continueCount = manager.continueCount;
  data.currentFrame = currentFrame;
  data.defaultMaxFrame = defaultMaxFrame;
  data.currentMaxFrame = currentMaxFrame;
  data.currentTurn = currentTurn;
  data.currentRound = currentRound;
  data.mySpareChains = _mySpareChains;
  data.myStrikeChains = _myStrikeChains;
  data.myStrikeCount = _myStrikeCount;
  data.enemySpareChains = _enemySpareChains;
  data.enemyStrikeChains = _enemyStrikeChains;
  data.enemyStrikeCount = _enemyStrikeCount;
  data.currentPlayer = currentPlayer;
  data.enemyBallType = manager.enemyBallType();
  // A failed write leaves the last snapshot; the player hears of it once, on the menu.
  PlayerNotices& notices = GameManager::Instance().playerNotices;
  std::string whyNot;
  if (data.write(file, whyNot)) {
    notices.clear(PlayerNotices::Kind::SNAPSHOT_NOT_SAVED);
  } else {
    if (!notices.has(PlayerNotices::Kind::SNAPSHOT_NOT_SAVED)) Log::warning(whyNot + "; the last saved match is kept");
    notices.add(PlayerNotices::Kind::SNAPSHOT_NOT_SAVED);
  }
}

bool Game::loadTemp(const std::string& path) {
  const std::optional<TempData> snapshot = readSnapshotFile(path);
  if (!snapshot || isOfTheOtherKindOfStage(*snapshot)) return false;  // the match starts fresh
  return applyTemp(*snapshot);
}

bool Game::applyTemp(const TempData& data) {
  GameManager& manager = GameManager::Instance();
  // Checked before anything of it reaches the match: a broken value is damage.
  if (const std::string broken = SnapshotRules::brokenRule(data, manager.gameMode); !broken.empty()) {
    Log::error(std::string(TempData::INVALID_MESSAGE) + " (" + broken + ")");
    return false;
  }

  PlayerInfo::Instance().level = data.level;
  manager.isBonusStage = data.isBonusStage;
  _myScore = data.myScore;
  myBonusScore = data.myBonusScore;
  _enemyScore = data.enemyScore;
  enemyBonusScore = data.enemyBonusScore;

  item_SizeUp((data.itemFlags & TempData::ITEM_SIZE_UP_BIT) != 0);
  item_gutterBlocker((data.itemFlags & TempData::ITEM_GUTTER_BIT) != 0);
  item_randomBonusPin((data.itemFlags & TempData::ITEM_BONUS_PIN_BIT) != 0);
  item_twinBall((data.itemFlags & TempData::ITEM_TWIN_BALL_BIT) != 0);
  item_ghostBall((data.itemFlags & TempData::ITEM_GHOST_BALL_BIT) != 0);

  manager.continueCount = data.continueCount;
  currentFrame = data.currentFrame;
  if (_parts.mapTools != nullptr) {
    if (manager.gameMode == GameModeType::STAGE) {
      _parts.mapTools->loadStageData(data.level, data.isBonusStage);
      _parts.mapTools->loadFrameData(data.level, currentFrame, data.isBonusStage);
    } else {
      _parts.mapTools->removeAllBG();
      _parts.mapTools->createBG(data.bgType);
      _parts.mapTools->createLane(data.laneType);
    }
  }
  defaultMaxFrame = data.defaultMaxFrame;
  currentMaxFrame = data.currentMaxFrame;
  currentTurn = data.currentTurn;
  currentRound = data.currentRound;
  _mySpareChains = data.mySpareChains;
  _myStrikeChains = data.myStrikeChains;
  _myStrikeCount = data.myStrikeCount;
  _enemySpareChains = data.enemySpareChains;
  _enemyStrikeChains = data.enemyStrikeChains;
  _enemyStrikeCount = data.enemyStrikeCount;
  currentPlayer = data.currentPlayer;
  manager.setEnemyBallType(data.enemyBallType);
  return true;
}
