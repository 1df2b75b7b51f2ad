// Loading stage and frame map files into the scene, the match and GameManager.
#include "stage/map_tools.h"

#include "match/game.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "stage/map_field_reader.h"
#include "stage/map_file.h"
#include "stage/obstacle_templates.h"
#include "stage/stage_backdrop.h"

namespace {

// In the order of the score and reward arrays, so an index k names the same grade in messages and
// data.
const char* const GRADE_NAMES[MapTools::GRADE_COUNT] = {"one-star", "two-star", "three-star", "perfect"};

// What a frame file may ask of an obstacle. The lane is 117 units long and 13.4 wide at
// most, so nothing of a stage lies a thousand units away; a scale outside 1/100..100 is
// no obstacle the physics can build (a zero or huge box), and a positive extra value (a
// turn time, a speed) under a hundredth would send it spinning without bound.
constexpr float MAX_DISTANCE = 1000.0f;
constexpr float MAX_ANGLE = 3600.0f;
constexpr float MIN_SCALE = 0.01f;
constexpr float MAX_SCALE = 100.0f;
constexpr float MIN_ACTION_TIME = 0.01f;
constexpr float MAX_TIME = 1000.0f;

// The limits themselves are allowed, and a NaN component fails.
bool allWithin(const Vector3& v, float low, float high) {
  return v.x >= low && v.x <= high && v.y >= low && v.y <= high && v.z >= low && v.z <= high;
}

// The index at is that of the entry's first field, and the offsets below must match the order in
// which parseFrameText reads them: with at 8, a bad scale is reported as field 12. One problem is
// enough, since the reader keeps only the first.
void checkObstacleRanges(MapFieldReader& reader, std::size_t at, const Vector3& position, const Vector3& rotation,
                         const Vector3& scale, const Vector3& target, float extra, float stop) {
  if (!allWithin(position, -MAX_DISTANCE, MAX_DISTANCE)) {
    reader.reject(at + 2, "position", "lies beyond the stage");
  } else if (!allWithin(rotation, -MAX_ANGLE, MAX_ANGLE)) {
    reader.reject(at + 3, "rotation", "is not an angle from -3600 to 3600");
  } else if (!allWithin(scale, MIN_SCALE, MAX_SCALE)) {
    reader.reject(at + 4, "scale", "is not a scale from 0.01 to 100");
  } else if (!allWithin(target, -MAX_DISTANCE, MAX_DISTANCE)) {
    reader.reject(at + 5, "target position", "lies beyond the stage");
  } else if (extra > MAX_TIME || extra < -MAX_TIME || (extra > 0.0f && extra < MIN_ACTION_TIME)) {
    // 0 or less stands a spinner still, as it always did.
    reader.reject(at + 6, "extra value", "is not from -1000 to 1000 (positive: 0.01 or more)");
  } else if (stop < 0.0f || stop > MAX_TIME) {
    reader.reject(at + 7, "stop time", "is not a time from 0 to 1000 seconds");
  }
}

}  // namespace

// The object made here is the stage root: obstacles become its children and are positioned
// relative to it.
MapTools& MapTools::createInScene(Scene& scene) {
  GameObject& object = scene.createObject("MapTools");
  object.transform().setPosition(STAGE_ROOT_POSITION);
  return object.addComponent<MapTools>();
}

MapTools::MapTools()
    : _backgroundList(StageBackdrop::backgroundList()),
      _laneList(StageBackdrop::laneList()),
      _obstacleList(ObstacleTemplates::list()) {
  // Registered in the constructor, before a load can ask for a template by a name from the lists.
  ObstacleTemplates::registerAll();
  StageBackdrop::registerTemplates();
}

void MapTools::awake() {
  if (_backgroundParents == nullptr) {
    // Backgrounds live beside the stage root, never under it, so clearing obstacles
    // and removing backgrounds cannot reach each other's objects.
    _backgroundParents = &gameObject().scene().createObject("Backgrounds").transform();
  }
}

// The game is not owned and may be null; loadStageData then skips the match's frame limits.
void MapTools::setGame(Game* game) {
  _game = game;
}

void MapTools::setFrameCountListener(std::function<void(int)> listener) { _frameCountListener = std::move(listener); }

std::string MapTools::stageResource(int level, bool bonus) {
  // Level 12 gives "Map/12", or "BMap/12" for a bonus stage.
  return std::string(bonus ? "BMap/" : "Map/") + std::to_string(level);
}

std::string MapTools::frameResource(int level, int frame, bool bonus) {
  // Level 12, frame 3 gives "Frame/12_3", or "BFrame/12_3" for a bonus stage.
  return std::string(bonus ? "BFrame/" : "Frame/") + std::to_string(level) + "_" + std::to_string(frame);
}

// The message stays in _lastError until the next stage or frame load clears it.
void MapTools::reportError(std::string message) {
  _lastError = std::move(message);
  Log::error(_lastError);
}

std::optional<Vector3> MapTools::Vector3Parsing(std::string_view parseData) {
  return MapFieldText::parseVector(parseData);
}

// Works in three steps: read and decode the file, parse it into a local StageData, then apply that
// to the scene, this object, the GameManager and the match. The level and the cleared error are
// set up front, so they change even when the load fails.
bool MapTools::loadStageData(int level, bool isBonusStage) {
  _level = level;
  _lastError.clear();
  const bool bonus = useBonusPaths(isBonusStage);
  const std::string file = stageResource(level, bonus);
  const std::optional<std::string> bytes = Resources::loadBytes(file);
  if (!bytes) return false;  // no such stage: nothing changes
  std::string why;
  const std::optional<std::string> text = MapFile::decode(*bytes, &why);
  if (!text) {
    reportError(file + ": " + why);
    return false;
  }
  // An empty text is treated like a stage that does not exist: false, with no error reported.
  if (text->empty()) return false;

  // Every field is read before anything changes, so a bad file leaves the scene as it was.
  StageData data;
  if (!parseStageText(file, *text, bonus, data, why)) {
    reportError(why);
    return false;
  }
  // Background and lane hang under the same parent, so one call removes both. It has to come
  // before the two creates, or it would take the new ones away as well.
  removeAllBG();
  createBG(data.bgType);
  createLane(data.laneType);
  _frameCount = data.frameCount;
  _score = data.score;
  _reward = data.reward;
  // An ordinary stage has no such fields, so the chip and reward kinds keep the values of the last
  // bonus stage.
  if (bonus) {
    _rewardChip = data.rewardChip;
    _rewardType = data.rewardType;
  }
  // While authoring, the scene and this object's own values are updated, but the GameManager, the
  // match and the listener are left alone.
  if (_isAuthoring) return true;

  GameManager& manager = GameManager::Instance();
  // Indexes 0 to 2 are the one-star to three-star grades and 3 is the perfect one, as
  // parseStageText fills them.
  manager.stageScore1 = _score[0];
  manager.stageScore2 = _score[1];
  manager.stageScore3 = _score[2];
  manager.stageScorePerfect = _score[3];
  manager.stageReward1 = _reward[0];
  manager.stageReward2 = _reward[1];
  manager.stageReward3 = _reward[2];
  manager.stageRewardPerfect = _reward[3];
  if (bonus) {
    manager.bonusRewardChip = _rewardChip;
    manager.bonusRewardType1 = _rewardType[0];
    manager.bonusRewardType2 = _rewardType[1];
    manager.bonusRewardType3 = _rewardType[2];
    manager.bonusRewardTypePerfect = _rewardType[3];
  }
  if (_game != nullptr) {
    _game->defaultMaxFrame = _frameCount;
    _game->currentMaxFrame = _frameCount;
  }
  // Called last, so a listener that looks at the GameManager or the match finds the new stage's
  // values there.
  if (_frameCountListener) _frameCountListener(_frameCount);
  return true;
}

// Reads straight through without stopping: after the first problem each read gives nothing and the
// fallback value fills the gap. When this returns false, data may hold such fallbacks and must not
// be used.
bool MapTools::parseStageText(std::string_view file, std::string_view text, bool bonus, StageData& data,
                              std::string& error) {
  MapFieldReader reader(std::string(file), MapFile::splitFields(text));
  // The fields are background, lane, frame count, four score and reward pairs at 3 to 10, and for
  // a bonus stage the chip reward at 11 and four reward kinds at 12 to 15. Surplus fields are not
  // an error.
  reader.require(bonus ? BONUS_STAGE_FIELDS : STAGE_FIELDS, bonus ? "a bonus stage" : "a stage");
  data.bgType = reader.readName(0, "background", MapTypes::parseBGType).value_or(0);
  data.laneType = reader.readName(1, "lane", MapTypes::parseLaneType).value_or(0);
  data.frameCount = reader.readInt(2, "frame count").value_or(0);
  // A count that could not be read is 0 here and already has its own message, so only a count that
  // was read is judged.
  if (reader.ok() && data.frameCount < 1) reader.reject(2, "frame count", "is not a positive count");
  // A match's frames are counted, named and drawn one by one: a count in the millions
  // is damage, not a stage.
  if (reader.ok() && data.frameCount > ConstantData::MAX_FRAME_COUNT) {
    reader.reject(2, "frame count", "is more than " + std::to_string(ConstantData::MAX_FRAME_COUNT) + " frames");
  }
  for (int k = 0; k < GRADE_COUNT; ++k) {
    // Scores and rewards alternate: for k = 2 the score is field 7 and the reward field 8.
    const auto index = static_cast<std::size_t>(3 + 2 * k);
    const auto at = static_cast<std::size_t>(k);
    data.score[at] = reader.readInt(index, std::string(GRADE_NAMES[k]) + " score").value_or(0);
    data.reward[at] = reader.readInt(index + 1, std::string(GRADE_NAMES[k]) + " reward").value_or(0);
  }
  if (bonus) {
    data.rewardChip = reader.readInt(11, "chip reward").value_or(0);
    for (int k = 0; k < GRADE_COUNT; ++k) {
      data.rewardType[static_cast<std::size_t>(k)] =
          reader.readName(static_cast<std::size_t>(12 + k), std::string(GRADE_NAMES[k]) + " reward kind",
                          MapTypes::parseRewardType)
              .value_or(RewardType::ITEM_SIZE_UP);
    }
  }
  if (reader.ok()) return true;
  error = reader.error();
  return false;
}

// All or nothing: entries holds the whole frame on success and is empty on failure.
bool MapTools::parseFrameText(std::string_view file, std::string_view text, std::vector<ObstacleData>& entries,
                              std::string& error) {
  entries.clear();
  MapFieldReader reader(std::string(file), MapFile::splitFields(text));
  // An empty text has zero fields, passes this check and gives a frame without obstacles.
  reader.requireMultipleOf(OBSTACLE_FIELDS, "obstacle entries");
  for (std::size_t at = 0; reader.ok() && at + OBSTACLE_FIELDS <= reader.fieldCount(); at += OBSTACLE_FIELDS) {
    ObstacleData data;
    const auto type = reader.readName(at, "obstacle type", Obstacle::parseType);
    const auto action = reader.readName(at + 1, "action", Obstacle::parseAction);
    const auto position = reader.readVector(at + 2, "position");
    const auto rotation = reader.readVector(at + 3, "rotation");
    const auto scale = reader.readVector(at + 4, "scale");
    const auto target = reader.readVector(at + 5, "target position");
    const auto extra = reader.readFloat(at + 6, "extra value");
    const auto stop = reader.readFloat(at + 7, "stop time");
    // The optionals are dereferenced just below, and one of them is empty if a read failed, so the
    // loop must leave here first.
    if (!reader.ok()) break;
    checkObstacleRanges(reader, at, *position, *rotation, *scale, *target, *extra, *stop);
    // A value out of range is recorded in the reader, so it takes a second look to keep the entry
    // out of the list.
    if (!reader.ok()) break;
    entries.push_back({*type, *action, *position, *rotation, *scale, *target, *extra, *stop});
  }
  if (reader.ok()) return true;
  error = reader.error();
  // Drops the entries read before the bad one, so that no half-built frame can be made from them.
  entries.clear();
  return false;
}

bool MapTools::loadFrameData(int level, int frame, bool isBonusStage) {
  _level = level;
  _selectFrame = frame;
  _lastError.clear();
  // Unlike a stage load, this clears first: the previous frame's obstacles must go whether the new
  // file is absent, damaged or good.
  clearAllObstacles();
  const std::string file = frameResource(level, frame, useBonusPaths(isBonusStage));
  const std::optional<std::string> bytes = Resources::loadBytes(file);
  if (!bytes) return true;  // a frame without a file has no obstacles
  std::string why;
  const std::optional<std::string> text = MapFile::decode(*bytes, &why);
  if (!text) {
    reportError(file + ": " + why);
    return false;
  }
  std::vector<ObstacleData> entries;
  if (!parseFrameText(file, *text, entries, why)) {
    reportError(why);  // the frame stays without obstacles
    return false;
  }
  // Reached only once the whole file has parsed, so creation never stops halfway because of a bad
  // field.
  for (const ObstacleData& e : entries) {
    createObstacle(e._type, e._action, e._position, e._rotation, e._scale, e._targetPosition, e._extraValue,
                   e._stopTime);
  }
  return true;
}

void MapTools::placeBackdrop(const std::vector<std::string>& list, int type, const char* kind) {
  // A type outside the list, or a call before the parent exists, logs a warning and places
  // nothing; the stage load carries on without that backdrop.
  if (type < 0 || type >= static_cast<int>(list.size()) || _backgroundParents == nullptr) {
    Log::warning(std::string("MapTools: no ") + kind + " template " + std::to_string(type));
    return;
  }
  GameObject* copy = Templates::instantiate(list[static_cast<std::size_t>(type)], gameObject().scene(),
                                            _backgroundParents);
  if (copy != nullptr) copy->transform().setLocalPosition(Vector3(0.0f));
}

// Adds a background without removing the old one, so call removeAllBG first to replace it. The
// type is remembered even if no template exists for it.
void MapTools::createBG(int type) {
  _bgType = type;
  placeBackdrop(_backgroundList, type, "background");
}

void MapTools::createLane(int type) {
  _laneType = type;
  placeBackdrop(_laneList, type, "lane");
}

void MapTools::removeAllBG() {
  if (_backgroundParents == nullptr) return;
  // Walks a copy of the child list, so the loop does not depend on what destroying a child does to
  // the original.
  const std::vector<Transform*> children = _backgroundParents->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->gameObject().destroy();
}

Obstacle* MapTools::createObstacle(Obstacle::ObstacleType type, Obstacle::ObstacleActionType actionType,
                                   const Vector3& position, const Vector3& rotation, const Vector3& scale,
                                   const Vector3& targetPosition, float actionTime, float stopTime) {
  // The type's numeric value is the index into the template list, so the two orders must agree. A
  // negative value would turn into a huge index and be caught by the same check.
  const auto index = static_cast<std::size_t>(type);
  if (index >= _obstacleList.size()) {
    Log::warning(std::string("MapTools: no obstacle template for ") + Obstacle::typeName(type));
    return nullptr;
  }
  // Making the copy a child of the stage root is what lets obstacles and clearAllObstacles find it
  // later.
  GameObject* copy = Templates::instantiate(_obstacleList[index], gameObject().scene(), &transform());
  Obstacle* obstacle = copy != nullptr ? copy->getComponent<Obstacle>() : nullptr;
  // Null also covers a template without an Obstacle component, so callers must check the result
  // before using it.
  if (obstacle == nullptr) return nullptr;
  copy->transform().setLocalPosition(position);
  obstacle->setObstacleRotation(rotation);
  obstacle->setObstacleScale(scale);
  obstacle->setTargetPosition(targetPosition);
  // Given no position of its own, so keep it after the copy has been placed.
  obstacle->setOriginPosition();
  obstacle->setAction(actionType);
  // The file's extra value arrives here as actionTime; parseFrameText has already limited it for
  // obstacles that come from a file.
  obstacle->setExtraValue(actionTime);
  obstacle->setStopTime(stopTime);
  return obstacle;
}

std::vector<Obstacle*> MapTools::obstacles() const {
  std::vector<Obstacle*> found;
  for (Transform* child : transform().children()) {
    // A destroyed object can still be listed among the children, and it must not be reported
    // beside the obstacles that replace it.
    if (child->gameObject().isDestroyed()) continue;
    if (Obstacle* obstacle = child->gameObject().getComponent<Obstacle>()) found.push_back(obstacle);
  }
  return found;
}

void MapTools::clearAllObstacles() {
  // The loop runs over the separate list that obstacles returns, not over the live children.
  // Children without an Obstacle component are left in place.
  for (Obstacle* obstacle : obstacles()) obstacle->gameObject().destroy();
}
