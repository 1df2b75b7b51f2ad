// The authoring side of MapTools: writing map files from the laid-out scene and
// converting the designers' tables into map files.
#include <filesystem>
#include <map>

#include "platform/core/log.h"
#include "platform/resources/atomic_file.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "stage/authoring_table.h"
#include "stage/map_field_reader.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"

namespace {

// Where the designers' tables live among the resources.
constexpr const char* STAGE_TABLE = "authoring/Stage";
constexpr const char* OBSTACLE_TABLE = "authoring/Obstacle";
constexpr const char* POSITION_TABLE = "authoring/position";

// Fields of a "Stage" line: 4 stage number, 5 frame count, 6 background, 7 lane,
// 8..15 score and reward pairs. Fields 0 to 3 are the designers' notes.
constexpr std::size_t STAGE_TABLE_FIELDS = 16;

// Authoring index 1..23 to template index.
constexpr int AUTHORING_TEMPLATES[24] = {0, 6, 7, 10, 2, 3, 0, 1, 0, 1, 5, 4, 18, 19, 20, 15, 16, 17, 8, 12, 11, 13, 14, 9};

// The views point into the strings of `fields` without copying them, so the vector must outlive
// the reader that is given the result and must not be changed meanwhile.
std::vector<std::string_view> views(const std::vector<std::string>& fields) {
  return std::vector<std::string_view>(fields.begin(), fields.end());
}

std::string tableLine(const char* table, int line) { return std::string(table) + " line " + std::to_string(line + 1); }

// Joins the table's own text without parsing it, so a number reaches the map file just as it was
// typed: "1.50" stays "1.50".
std::string vectorText(const std::string& x, const std::string& y, const std::string& z) {
  return "(" + x + ", " + y + ", " + z + ")";
}

}  // namespace

// Joins root and name with a slash and checks nothing on disk. An empty authoring root means the
// asset root, so saving then writes among the resources themselves.
std::string MapTools::getFilePath(const std::string& filename) const {
  const std::string root = _authoringRoot.empty() ? Resources::assetRoot() : _authoringRoot;
  return root + "/" + filename;
}

namespace {

bool writeMapFile(const std::string& path, const std::string& text) {
  std::error_code error;
  // The error_code overload reports a failure instead of throwing. That code is not examined; the
  // result of this function comes from the write alone.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return AtomicFile::write(path, MapFile::encode(text));
}

}  // namespace

// The stage file goes first, and if it cannot be written the frame file is not attempted.
bool MapTools::generateMapfile() { return saveStageData() && saveFrameData(); }

bool MapTools::loadMapFile() {
  // Both results are taken before they are combined, so the frame is loaded even when the stage
  // load fails.
  const bool stage = loadStageData(_level, _isBonusStage);
  const bool frame = loadFrameData(_level, _selectFrame, _isBonusStage);
  return stage && frame;
}

// Field order is the file format: background, lane, frame count, then score and reward in turn for
// each grade, 3 + 4 x 2 = 11 fields. A bonus stage adds the chip reward and four reward kinds,
// which makes 16. A background or lane number outside its enumeration is written as an empty name.
bool MapTools::saveStageData() {
  std::vector<std::string> fields = {MapTypes::bgTypeName(_bgType), MapTypes::laneTypeName(_laneType),
                                     std::to_string(_frameCount)};
  for (int k = 0; k < GRADE_COUNT; ++k) {
    fields.push_back(std::to_string(_score[static_cast<std::size_t>(k)]));
    fields.push_back(std::to_string(_reward[static_cast<std::size_t>(k)]));
  }
  if (_isBonusStage) {
    fields.push_back(std::to_string(_rewardChip));
    for (RewardType kind : _rewardType) fields.push_back(MapTypes::rewardTypeName(kind));
  }
  const std::string name = std::string(_isBonusStage ? "BMap/" : "Map/") + std::to_string(_level) + ".bytes";
  return writeMapFile(getFilePath(name), MapFile::joinFields(fields));
}

// Writes eight fields per live obstacle, in scene order, so the entries follow the order of the
// objects under this one. The position is stored relative to the stage root. `_selectFrame` goes
// into the name unchanged: level 12 with frame 0 gives "Frame/12_0.bytes".
bool MapTools::saveFrameData() {
  std::vector<std::string> fields;
  for (Obstacle* obstacle : obstacles()) {
    fields.push_back(Obstacle::typeName(obstacle->type()));
    fields.push_back(Obstacle::actionName(obstacle->action()));
    fields.push_back(MapFieldText::formatVector(obstacle->transform().localPosition()));
    fields.push_back(MapFieldText::formatVector(obstacle->obstacleRotation()));
    fields.push_back(MapFieldText::formatVector(obstacle->obstacleScale()));
    fields.push_back(MapFieldText::formatVector(obstacle->getTargetPosition()));
    fields.push_back(MapFieldText::formatFloat(obstacle->getExtraValue()));
    fields.push_back(MapFieldText::formatFloat(obstacle->getStopTime()));
  }
  const std::string name = std::string(_isBonusStage ? "BFrame/" : "Frame/") + std::to_string(_level) + "_" +
                           std::to_string(_selectFrame) + ".bytes";
  return writeMapFile(getFilePath(name), MapFile::joinFields(fields));
}

GameObject* MapTools::createDefaultObstacle() {
  // The type indexes `_obstacleList` directly, without the authoring index mapping, and a number
  // outside the list creates nothing.
  if (_createObstacleType < 0 || _createObstacleType >= static_cast<int>(_obstacleList.size())) return nullptr;
  GameObject* copy = Templates::instantiate(_obstacleList[static_cast<std::size_t>(_createObstacleType)],
                                            gameObject().scene(), &transform());
  if (copy == nullptr) return nullptr;
  Transform& placed = copy->transform();
  placed.setLocalPosition(placed.position());
  if (Obstacle* obstacle = copy->getComponent<Obstacle>(); obstacle != nullptr && obstacle->body() != nullptr) {
    Transform& body = *obstacle->body();
    const Vector3 angles = body.eulerAngles();
    const Vector3 scale = body.lossyScale();
    body.setLocalEulerAngles(angles);
    body.setLocalScale(scale);
  }
  return copy;
}

// Works in two passes: every line is checked and its file text collected first, and files are
// written only afterwards, so a malformed line leaves the existing files untouched. Only "Map/"
// files are produced, without the bonus part.
bool MapTools::convertStage() {
  const std::optional<std::string> text = Resources::loadText(STAGE_TABLE);
  if (!text) {
    reportError(std::string(STAGE_TABLE) + ": no such table");
    return false;
  }
  std::map<int, std::string> files;
  for (const AuthoringTable::Row& row : AuthoringTable::parse(*text).rows) {
    MapFieldReader reader(tableLine(STAGE_TABLE, row.line), views(row.fields));
    reader.require(STAGE_TABLE_FIELDS, "a stage line");
    // The stage number names the file: only a positive whole number may do that.
    const std::optional<int> stage = reader.readInt(4, "stage number");
    reader.readInt(5, "frame count");
    reader.readName(6, "background", MapTypes::parseBGType);
    reader.readName(7, "lane", MapTypes::parseLaneType);
    // These reads only validate; the text itself is copied further down.
    for (std::size_t field = 8; field < STAGE_TABLE_FIELDS; ++field) reader.readInt(field, "score or reward");
    // The optional may be dereferenced only once the reader is known to be good, hence the order
    // of this test.
    if (reader.ok() && *stage < 1) reader.reject(4, "stage number", "is not a positive number");
    if (!reader.ok()) {
      reportError(reader.error());
      return false;
    }
    // The table has frame count, background, lane in fields 5, 6, 7, while the map file wants
    // background, lane, frame count. Indexing is sound here because short lines were turned away
    // above.
    std::vector<std::string> fields = {row.fields[6], row.fields[7], row.fields[5]};
    for (std::size_t field = 8; field < STAGE_TABLE_FIELDS; ++field) fields.push_back(row.fields[field]);
    // When a stage number appears twice, the later line replaces the earlier one.
    files[*stage] = MapFile::joinFields(fields);
  }
  bool written = true;
  for (const auto& [stage, stageText] : files) {
    // The write stands before `written` in the condition so that one failed file does not keep the
    // remaining ones from being written.
    written = writeMapFile(getFilePath("Map/" + std::to_string(stage) + ".bytes"), stageText) && written;
  }
  return written;
}

// Each line holds a stage, a frame and then groups of 16 fields starting at 2, 18, 34 and so on.
// As with the stages, all lines are parsed before the first file is written.
bool MapTools::convertFrame() {
  const std::optional<std::string> text = Resources::loadText(OBSTACLE_TABLE);
  if (!text) {
    reportError(std::string(OBSTACLE_TABLE) + ": no such table");
    return false;
  }
  std::map<std::pair<int, int>, std::string> files;
  for (const AuthoringTable::Row& row : AuthoringTable::parse(*text).rows) {
    const std::vector<std::string>& f = row.fields;
    MapFieldReader reader(tableLine(OBSTACLE_TABLE, row.line), views(f));
    const std::optional<int> stage = reader.readInt(0, "stage number");
    const std::optional<int> frame = reader.readInt(1, "frame number");
    if (reader.ok() && *stage < 1) reader.reject(0, "stage number", "is not a positive number");
    if (reader.ok() && *frame < 1) reader.reject(1, "frame number", "is not a positive number");
    std::vector<std::string> entry;
    for (std::size_t g = 2; reader.ok() && g < f.size(); g += OBSTACLE_GROUP_FIELDS) {
      if (f[g].empty()) continue;  // an unused group
      ObstacleData data;
      if (!readObstacleGroup(reader, f, g, data)) break;
      const Vector3& target = data._targetPosition;
      // Type, action and the plain numbers are copied as text. Only the target is computed, since
      // the table gives it as an offset and the file needs a world position.
      entry.insert(entry.end(), {f[g], f[g + 1], vectorText(f[g + 2], f[g + 3], f[g + 4]),
                                 vectorText(f[g + 5], f[g + 6], f[g + 7]), vectorText(f[g + 8], f[g + 9], f[g + 10]),
                                 MapFieldText::formatVector(target), f[g + 14], f[g + 15]});
    }
    if (!reader.ok()) {
      reportError(reader.error());
      return false;
    }
    // Table frames count from one and file frames from zero: stage 5, frame 1 becomes
    // "Frame/5_0.bytes". A line whose groups are all unused yields no file, and a repeated stage
    // and frame keeps the last line that has obstacles.
    if (!entry.empty()) files[{*stage, *frame - 1}] = MapFile::joinFields(entry);
  }
  bool written = true;
  for (const auto& [key, frameText] : files) {
    const std::string name = "Frame/" + std::to_string(key.first) + "_" + std::to_string(key.second) + ".bytes";
    written = writeMapFile(getFilePath(name), frameText) && written;
  }
  return written;
}

// Leaves `data` untouched on failure. For example, position (1, 0, 20) with target offset (0, 0,
// 5) gives the world target (1, 0, 85).
bool MapTools::readObstacleGroup(MapFieldReader& reader, const std::vector<std::string>& fields, std::size_t at,
                                 ObstacleData& data) {
  reader.require(at + OBSTACLE_GROUP_FIELDS, "an obstacle group");
  const auto type = reader.readName(at, "obstacle type", Obstacle::parseType);
  const auto action = reader.readName(at + 1, "action", Obstacle::parseAction);
  // Indexed by the field's place in the group, so slots 0 and 1, the type and action, stay unused.
  // A number that cannot be read becomes 0 only until the check below.
  float numbers[OBSTACLE_GROUP_FIELDS] = {};
  for (std::size_t k = 2; k < OBSTACLE_GROUP_FIELDS; ++k) {
    numbers[k] = reader.readFloat(at + k, "obstacle number").value_or(0.0f);
  }
  if (!reader.ok() || fields.size() < at + OBSTACLE_GROUP_FIELDS) return false;
  data._type = *type;
  data._action = *action;
  data._position = Vector3(numbers[2], numbers[3], numbers[4]);
  data._rotation = Vector3(numbers[5], numbers[6], numbers[7]);
  data._scale = Vector3(numbers[8], numbers[9], numbers[10]);
  // The offset is from the position; the target is a world position, 60 further down.
  data._targetPosition = data._position + Vector3(numbers[11], numbers[12], numbers[13]) +
                         Vector3(0.0f, 0.0f, STAGE_ROOT_POSITION.z);
  data._extraValue = numbers[14];
  data._stopTime = numbers[15];
  return true;
}

// Index 1 gives template 6 and index 12 gives template 18. Several indices share a template (7 and
// 9 both give 1), so the mapping cannot be reversed.
int MapTools::authoringTemplate(int index) { return index >= 1 && index <= 23 ? AUTHORING_TEMPLATES[index] : 0; }

// Loads and parses the table on every call. Type 4 with position index 3 reads fields 6 and 7 of
// line index 6. A missing table, line or field, or an unreadable number, counts as 0 instead of an
// error.
Vector3 MapTools::getObstablePosition(int type, int posIndex) const {
  const std::optional<std::string> text = Resources::loadText(POSITION_TABLE);
  if (!text || type < 0 || posIndex < 0) return Vector3(0.0f);
  const AuthoringTable table = AuthoringTable::parse(*text);
  const auto line = static_cast<std::size_t>(type) + 2;
  if (line >= table.lines.size()) return Vector3(0.0f);
  const std::vector<std::string>& fields = table.lines[line];
  auto number = [&fields](std::size_t index) {
    return index < fields.size() ? MapFieldText::parseFloat(fields[index]).value_or(0.0f) : 0.0f;
  };
  const auto x = static_cast<std::size_t>(posIndex) * 2;
  return Vector3(number(x), 0.0f, number(x + 1));
}

// Places a temporary copy of the template in the scene to read its default values. An empty string
// means there is no such template or it carries no obstacle.
std::string MapTools::getObstacleData(int index, int position, const Vector3& /*targetPosition*/) {
  const auto templateIndex = static_cast<std::size_t>(authoringTemplate(index));
  if (templateIndex >= _obstacleList.size()) return "";
  GameObject* copy = Templates::instantiate(_obstacleList[templateIndex], gameObject().scene());
  Obstacle* obstacle = copy != nullptr ? copy->getComponent<Obstacle>() : nullptr;
  if (obstacle == nullptr) return "";
  // The position table is looked up by the authoring index, not by the template index.
  const Vector3 at = getObstablePosition(index, position);
  // The template's own target serves as an offset: (0, 0, 5) at position (2, 0, 30) becomes (2, 0,
  // 95) in the world.
  const Vector3 target = obstacle->getTargetPosition() + at + Vector3(0.0f, 0.0f, STAGE_ROOT_POSITION.z);
  const std::vector<std::string> fields = {Obstacle::typeName(obstacle->type()),
                                           Obstacle::actionName(obstacle->action()),
                                           MapFieldText::formatVector(at),
                                           MapFieldText::formatVector(obstacle->obstacleRotation()),
                                           MapFieldText::formatVector(obstacle->obstacleScale()),
                                           MapFieldText::formatVector(target),
                                           MapFieldText::formatFloat(obstacle->getExtraValue()),
                                           MapFieldText::formatFloat(obstacle->getStopTime())};
  // The fields are already copied into strings, so the temporary object can go before they are
  // joined.
  copy->destroy();
  return MapFile::joinFields(fields);
}
