// stage-tool generate / verify: the shipped map files from the authoring tables. Normal
// stages go through the table converters; bonus stages through the stage and frame
// writers' bonus paths (the obstacles are laid out in a scene, then written).
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "stage/authoring_table.h"
#include "stage/map_field_reader.h"
#include "stage/map_tools.h"
#include "stage_tool.h"

namespace fs = std::filesystem;

namespace {

// Both clearing and comparing walk this list, so a folder that receives map files has to be in it;
// otherwise its stale files would stay and verify would not look at them.
const char* const MAP_FOLDERS[] = {"Map", "Frame", "BMap", "BFrame"};

// The views point into the strings of `fields`, so the row has to outlive the reader built from
// them.
std::vector<std::string_view> views(const std::vector<std::string>& fields) {
  return std::vector<std::string_view>(fields.begin(), fields.end());
}

std::string lineName(const char* table, int line) { return std::string(table) + " line " + std::to_string(line + 1); }

// Old files go first, so a stage or frame taken out of a table does not linger.
void clearMapFolders(const std::string& root) {
  for (const char* folder : MAP_FOLDERS) {
    std::error_code error;
    // With the error code a folder that does not exist yet gives an empty range instead of an
    // exception, which verify needs for its new scratch folder.
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
      if (entry.path().extension() == ".bytes") fs::remove(entry.path(), error);
    }
  }
}

// Works in two passes: the stage lines first, collecting their numbers in `stages`, then the
// obstacle lines, which may only name a collected stage. It stops at the first bad line, and files
// written before that stay.
std::string writeBonusStages(Engine& engine, MapTools& map, std::set<int>& stages) {
  const std::optional<std::string> text = Resources::loadText(StageTool::BONUS_STAGE_TABLE);
  if (!text) return std::string(StageTool::BONUS_STAGE_TABLE) + ": no such table";
  for (const AuthoringTable::Row& row : AuthoringTable::parse(*text).rows) {
    MapFieldReader reader(lineName(StageTool::BONUS_STAGE_TABLE, row.line), views(row.fields));
    reader.require(StageTool::BONUS_STAGE_FIELDS, "a bonus stage line");
    const auto stage = reader.readInt(1, "stage number");
    const auto frames = reader.readInt(2, "frame count");
    std::array<int, 8> pairs{};
    // The fallback 0 only fills the slot. A failed read is reported through reader.ok() below,
    // before any of these values reach the map.
    for (std::size_t k = 0; k < pairs.size(); ++k) pairs[k] = reader.readInt(3 + k, "score or reward").value_or(0);
    const auto chip = reader.readInt(11, "chip reward");
    std::array<RewardType, 4> kinds{};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      kinds[k] = reader.readName(12 + k, "reward kind", MapTypes::parseRewardType).value_or(RewardType::ITEM_SIZE_UP);
    }
    // ok() is tested first because the optionals may be empty after a failed read.
    if (reader.ok() && *stage < 1) reader.reject(1, "stage number", "is not a positive number");
    if (reader.ok() && *frames < 1) reader.reject(2, "frame count", "is not a positive count");
    if (!reader.ok()) return reader.error();
    // The save call takes no arguments, so the map's fields are its input and have to be set
    // before it.
    map._level = *stage;
    map._isBonusStage = true;
    map._bgType = static_cast<int>(BGType::BG_Bonus1);
    map._laneType = static_cast<int>(LaneType::Lane_Bonus1);
    map._frameCount = *frames;
    for (std::size_t k = 0; k < 4; ++k) {
      // Pair k comes from columns 3 + 2k and 4 + 2k: k = 1 takes its score from column 5 and its
      // reward from column 6.
      map._score[k] = pairs[2 * k];
      map._reward[k] = pairs[2 * k + 1];
    }
    map._rewardChip = *chip;
    map._rewardType = kinds;
    if (!map.saveStageData()) return "cannot write BMap/" + std::to_string(*stage);
    stages.insert(*stage);
  }

  const std::optional<std::string> layouts = Resources::loadText(StageTool::BONUS_OBSTACLE_TABLE);
  if (!layouts) return std::string(StageTool::BONUS_OBSTACLE_TABLE) + ": no such table";
  for (const AuthoringTable::Row& row : AuthoringTable::parse(*layouts).rows) {
    MapFieldReader reader(lineName(StageTool::BONUS_OBSTACLE_TABLE, row.line), views(row.fields));
    const auto stage = reader.readInt(0, "stage number");
    const auto frame = reader.readInt(1, "frame number");
    if (reader.ok() && !stages.count(*stage)) reader.reject(0, "stage number", "has no bonus stage line");
    if (reader.ok() && *frame < 1) reader.reject(1, "frame number", "is not a positive number");
    // The same map serves every line, so obstacles left from the previous frame have to go before
    // this one is laid out.
    map.clearAllObstacles();
    for (std::size_t g = 2; reader.ok() && g < row.fields.size(); g += MapTools::OBSTACLE_GROUP_FIELDS) {
      // An empty first cell skips just this group; later groups on the line are still read.
      if (row.fields[g].empty()) continue;
      MapTools::ObstacleData d;
      if (!MapTools::readObstacleGroup(reader, row.fields, g, d)) break;
      map.createObstacle(d._type, d._action, d._position, d._rotation, d._scale, d._targetPosition, d._extraValue,
                         d._stopTime);
    }
    // Catches the rejects above as well as a group that broke off the loop, so a bad line saves no
    // frame and the optionals below hold values.
    if (!reader.ok()) return reader.error();
    map._level = *stage;
    // The table counts frames from 1 and the map from 0: frame 1 selects index 0.
    map._selectFrame = *frame - 1;
    if (!map.saveFrameData()) return "cannot write BFrame/" + std::to_string(*stage);
    engine.runFrame();
  }
  return "";
}

// Keys are folder and file name without the root, such as "Map/x.bytes", so two trees under
// different roots can be compared by key.
std::map<std::string, std::string> mapFiles(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const char* folder : MAP_FOLDERS) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
      if (entry.path().extension() != ".bytes") continue;
      files[std::string(folder) + "/" + entry.path().filename().string()] = StageTool::readText(entry.path().string());
    }
  }
  return files;
}

}  // namespace

namespace StageTool {

// Errors come by two ways, return values and the log, so a sink records the first logged error
// while the work runs. The sink refers to the local `error` and has to be removed before
// returning, so there must be no early return in between.
std::string generateInto(const std::string& outputRoot) {
  std::string error;
  Log::setSink([&error](Log::Level level, std::string_view line) {
    if (level >= Log::Level::ERROR && error.empty()) error = line;
  });
  clearMapFolders(outputRoot);
  {
    Engine engine;
    MapTools& map = MapTools::createInScene(engine.activeScene());
    map.setAuthoringMode(true);
    map.setAuthoringRoot(outputRoot);
    engine.runFrame();
    if (map.convertStage() && map.convertFrame() && error.empty()) {
      std::set<int> bonus;
      const std::string bonusError = writeBonusStages(engine, map, bonus);
      // An error already logged is kept in preference to the returned one.
      if (error.empty()) error = bonusError;
    }
  }
  Log::setSink({});
  return error;
}

int generate(const Options& options) {
  const std::string error = generateInto(options.assets);
  if (!error.empty()) {
    std::fprintf(stderr, "stage-tool: %s\n", error.c_str());
    return 1;
  }
  std::printf("generated %zu map files into %s\n", mapFiles(options.assets).size(), options.assets.c_str());
  return 0;
}

int verify(const Options& options) {
  // The process id keeps verify runs going on at the same time apart; the removal clears what an
  // earlier process with the same id may have left.
  const fs::path scratch = fs::temp_directory_path() / ("stage_tool_verify_" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  const std::string error = generateInto(scratch.string());
  if (!error.empty()) {
    std::fprintf(stderr, "stage-tool: %s\n", error.c_str());
    fs::remove_all(scratch);
    return 1;
  }
  // Both sets are read fully into memory, so the scratch folder can go before the comparison.
  const auto expected = mapFiles(scratch.string());
  const auto shipped = mapFiles(options.assets);
  fs::remove_all(scratch);
  int problems = 0;
  for (const auto& [name, bytes] : expected) {
    auto it = shipped.find(name);
    if (it == shipped.end() || it->second != bytes) {
      // Every problem is counted but only the first 20 are printed. The counter runs on into the
      // next loop: after 15 lines here, at most 5 follow there.
      if (++problems <= 20) std::fprintf(stderr, "%s: %s\n", name.c_str(), it == shipped.end() ? "not shipped" : "differs from the tables");
    }
  }
  for (const auto& [name, bytes] : shipped) {
    if (!expected.count(name) && ++problems <= 20) std::fprintf(stderr, "%s: shipped but in no table\n", name.c_str());
  }
  std::printf("%zu map files checked, %d problems\n", expected.size(), problems);
  return problems == 0 ? 0 : 1;
}

}  // namespace StageTool
