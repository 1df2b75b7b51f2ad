// stage-tool draft: the first layout of the 1000 stages and the bonus stages as
// authoring tables. Designers edit the tables afterwards; the draft only overwrites them
// with --force.
//
// The ramp: frame counts grow from 3 to 8, backgrounds change every 50 stages and lanes
// every 10, and each kind of obstacle is introduced on a stage of its own (alone in every
// frame there) before it joins the mix, which grows from one obstacle per frame to five.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "profile/constant_data.h"
#include "stage/authoring_table.h"
#include "stage/map_field_reader.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"
#include "stage_tool.h"

namespace {

using Row = std::vector<std::string>;

// Obstacles by authoring index (see MapTools::authoringTemplate), in the order players
// meet them, with the stage that introduces each and the x positions it may take.
struct Kind {
  int index;
  int introStage;
  float xs[3];
  bool blocksLane;  // spans (nearly) the whole lane: at most one per frame
};
constexpr Kind KINDS[] = {
    {19, 3, {-1.6f, 0.0f, 1.6f}, false},   // SPEED_1 pad
    {11, 5, {-1.5f, 0.0f, 1.5f}, false},   // PILLAR_1
    {6, 8, {-1.5f, 0.0f, 1.5f}, false},    // JUMP_2 ramp
    {4, 12, {0.0f, 0.0f, 0.0f}, true},     // LADDER_1
    {10, 16, {-1.6f, -0.8f, -1.2f}, false},  // PILLAR_2, moving right
    {23, 20, {-1.0f, 0.0f, 1.0f}, false},  // SPIN_1
    {1, 25, {0.0f, 0.0f, 0.0f}, true},     // PILLAR_3
    {22, 30, {0.0f, 0.0f, 0.0f}, true},    // SHUTTER_1
    {21, 40, {-0.9f, 0.0f, 0.9f}, false},  // SPEED_2 pad
    {7, 50, {0.0f, -0.6f, 0.6f}, false},   // JUMP_4 ramp
    {2, 60, {-1.5f, 0.0f, 1.5f}, false},   // PILLAR_4, tips over
    {3, 70, {-1.0f, 0.0f, 1.0f}, false},   // SPIN_2
    {5, 85, {0.0f, 0.0f, 0.0f}, true},     // LADDER_2
    {15, 100, {0.0f, 0.0f, 0.0f}, true},   // SHUTTER_2
    {18, 120, {0.0f, 0.0f, 0.0f}, true},   // PILLAR_V
    {20, 140, {0.0f, 0.0f, 0.0f}, true},   // SPIN_3
    {16, 160, {0.0f, 0.0f, 0.0f}, true},   // SHUTTER_3
    {17, 180, {-2.0f, -1.5f, -1.0f}, false},  // PILLAR_1, moving
    {12, 200, {1.2f, 1.0f, 0.8f}, false},  // PILLAR_2, moving left
    {13, 220, {-1.0f, 0.0f, 1.0f}, false},  // SPIN_1, fast
    {14, 240, {-1.8f, -1.5f, -1.2f}, false},  // JUMP_2, moving
};
// Obstacle rows along the lane, relative to the stage root (world z 22 to 82).
constexpr float Z_SLOTS[] = {-38.0f, -28.0f, -18.0f, -8.0f, 2.0f, 12.0f, 22.0f};
constexpr int SLOT_COUNT = 7;
constexpr int AUTHORING_INDICES = 24;

float difficulty(int stage) {
  return std::pow(static_cast<float>(stage - 1) / static_cast<float>(ConstantData::MAX_STAGE - 1), 0.8f);
}

int frameCount(int stage, Random& random) {
  if (stage <= 10) return 3;
  const float d = difficulty(stage);
  return std::clamp(3 + static_cast<int>(std::floor(5.0f * d + random.value() * 0.8f)), 3, 8);
}

std::string number(float value) { return MapFieldText::formatFloat(value); }

// The "position" table: line index + 2 holds the x, z pairs of an authoring index,
// posIndex = slot * 3 + x variant.
std::string positionTable() {
  std::vector<Row> lines = {{"p0x", "p0z", "p1x", "p1z", "..."},
                            {"x and z (relative to the stage root) of position 0, 1, ... of each obstacle"}};
  for (int index = 0; index < AUTHORING_INDICES; ++index) {
    const float* xs = nullptr;
    for (const Kind& kind : KINDS) {
      if (kind.index == index) xs = kind.xs;
    }
    static const float centre[3] = {0.0f, 0.0f, 0.0f};
    if (xs == nullptr) xs = centre;
    Row row;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
      for (int variant = 0; variant < 3; ++variant) {
        row.push_back(number(xs[variant]));
        row.push_back(number(Z_SLOTS[slot]));
      }
    }
    lines.push_back(row);
  }
  return AuthoringTable::format(lines);
}

// One table group (16 fields) from a generated frame entry, faster and shorter-paused as
// the stages get harder.
Row groupFromEntry(const std::string& entry, float d, Random& random) {
  const auto f = MapFile::splitFields(entry);
  const Vector3 position = *MapFieldText::parseVector(f[2]);
  Vector3 rotation = *MapFieldText::parseVector(f[3]);
  const Vector3 scale = *MapFieldText::parseVector(f[4]);
  const Vector3 offset = *MapFieldText::parseVector(f[5]) - position - MapTools::STAGE_ROOT_POSITION;
  float extra = *MapFieldText::parseFloat(f[6]);
  float stop = *MapFieldText::parseFloat(f[7]);
  const auto action = Obstacle::parseAction(f[1]);
  if (action != Obstacle::ObstacleActionType::NONE) {
    extra = std::round(extra * (1.0f - 0.3f * d) * 100.0f) / 100.0f;
    stop = std::round(stop * (1.0f - 0.3f * d) * 100.0f) / 100.0f;
  }
  if (action == Obstacle::ObstacleActionType::ROTATE) rotation.y = 30.0f * static_cast<float>(random.range(0, 6));
  Row row = {std::string(f[0]), std::string(f[1])};
  for (const Vector3& v : {position, rotation, scale, offset}) {
    row.insert(row.end(), {number(v.x), number(v.y), number(v.z)});
  }
  row.insert(row.end(), {number(extra), number(stop)});
  return row;
}

std::vector<int> availableKinds(int stage) {
  std::vector<int> kinds;
  for (int k = 0; k < static_cast<int>(std::size(KINDS)); ++k) {
    if (KINDS[k].introStage <= stage) kinds.push_back(k);
  }
  return kinds;
}

const Kind* introducedAt(int stage) {
  for (const Kind& kind : KINDS) {
    if (kind.introStage == stage) return &kind;
  }
  return nullptr;
}

// The obstacle groups of one frame.
std::vector<Row> frameLayout(MapTools& map, int stage, Random& random) {
  const float d = difficulty(stage);
  std::vector<std::pair<const Kind*, int>> picks;  // kind, slot
  if (const Kind* fresh = introducedAt(stage)) {
    picks.push_back({fresh, 3});
  } else if (stage >= 3) {
    const std::vector<int> kinds = availableKinds(stage);
    const int count = std::clamp(1 + static_cast<int>(std::floor(3.6f * d + random.value())), 1, 5);
    std::vector<int> slots(SLOT_COUNT);
    for (int i = 0; i < SLOT_COUNT; ++i) slots[static_cast<std::size_t>(i)] = i;
    bool blocked = false;
    for (int n = 0; n < count && !slots.empty(); ++n) {
      // The newest three kinds come up twice as often, so a fresh kind is practised.
      const int span = static_cast<int>(kinds.size());
      int pick = random.range(0, span + std::min(3, span));
      pick = pick >= span ? span - 1 - (pick - span) : pick;
      const Kind* kind = &KINDS[kinds[static_cast<std::size_t>(pick)]];
      if (kind->blocksLane && blocked) continue;
      blocked = blocked || kind->blocksLane;
      const std::size_t at = static_cast<std::size_t>(random.range(0, static_cast<int>(slots.size())));
      picks.push_back({kind, slots[at]});
      slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(at));
    }
    std::sort(picks.begin(), picks.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  }
  std::vector<Row> groups;
  for (const auto& [kind, slot] : picks) {
    const int posIndex = slot * 3 + random.range(0, 3);
    groups.push_back(groupFromEntry(map.getObstacleData(kind->index, posIndex), d, random));
  }
  return groups;
}

std::string rewardKind(int stage, int grade) {
  static const char* const ITEMS[] = {"ITEM_SIZE_UP", "ITEM_NO_GUTTER", "ITEM_BONUS_PIN", "ITEM_TWIN_BALL",
                                      "ITEM_GHOST_BALL"};
  if (grade == 3) return stage % 100 == 0 ? "VIP_BONUS" : "RES_DIAMOND";
  if (grade == 2 && stage % 250 == 0) return "VIP_SALE";
  return ITEMS[(stage / 5 + grade) % 5];
}

bool isShippedBonus(int stage) { return stage == 6 || stage == 10 || (stage >= 20 && stage % 5 == 0); }

}  // namespace

namespace StageTool {

int draft(const Options& options) {
  const std::string root = options.assets;
  if (!options.force && std::filesystem::exists(root + "/" + STAGE_TABLE_FILE)) {
    std::fprintf(stderr, "stage-tool: %s/%s exists; the draft replaces designers' tables only with --force\n",
                 root.c_str(), STAGE_TABLE_FILE);
    return USAGE;
  }
  if (!writeText(root + "/" + POSITION_TABLE_FILE, positionTable())) return 1;

  Engine engine;
  MapTools& map = MapTools::createInScene(engine.activeScene());
  map.setAuthoringMode(true);
  engine.runFrame();
  Random random(options.seed);

  std::vector<Row> stages = {{"id", "note", "chapter", "difficulty", "stage", "frames", "background", "lane",
                              "score1", "reward1", "score2", "reward2", "score3", "reward3", "scorePerfect",
                              "rewardPerfect"}};
  std::vector<Row> obstacles = {{"stage", "frame", "type", "action", "px", "py", "pz", "rx", "ry", "rz", "sx", "sy",
                                 "sz", "ox", "oy", "oz", "extra", "stop", "..."}};
  for (int stage = 1; stage <= ConstantData::MAX_STAGE; ++stage) {
    const int frames = frameCount(stage, random);
    const int chapter = (stage - 1) / 50;
    const Kind* fresh = introducedAt(stage);
    const int reward = 10 + stage / 4;
    const std::string note =
        fresh ? "new " + std::string(MapFile::splitFields(map.getObstacleData(fresh->index, 0))[0]) : "";
    stages.push_back({std::to_string(stage), note,
                      std::to_string(chapter + 1), std::to_string(static_cast<int>(difficulty(stage) * 100.0f)),
                      std::to_string(stage), std::to_string(frames), MapTypes::bgTypeName(chapter % 5),
                      MapTypes::laneTypeName(((stage - 1) / 10) % 5), "0", std::to_string(reward), "0",
                      std::to_string(reward * 2), "0", std::to_string(reward * 3), "0", std::to_string(reward * 5)});
    for (int frame = 1; frame <= frames; ++frame) {
      Row line = {std::to_string(stage), std::to_string(frame)};
      for (const Row& group : frameLayout(map, stage, random)) line.insert(line.end(), group.begin(), group.end());
      if (line.size() > 2) obstacles.push_back(line);
    }
    engine.runFrame();  // drop the templates read for the entries
  }

  // Bonus stages on the wide lane: few obstacles, pads and pillars that steer the ball
  // across the field of pins.
  std::vector<Row> bonus = {{"note", "stage", "frames", "score1", "reward1", "score2", "reward2", "score3",
                             "reward3", "scorePerfect", "rewardPerfect", "chip", "kind1", "kind2", "kind3",
                             "kindPerfect"}};
  std::vector<Row> bonusObstacles = {obstacles.front()};
  for (int stage = 1; stage <= ConstantData::MAX_STAGE; ++stage) {
    if (!isShippedBonus(stage)) continue;
    const float d = difficulty(stage);
    const int frames = 3 + static_cast<int>(std::floor(3.0f * d));
    const int reward = 20 + stage / 4;
    bonus.push_back({"", std::to_string(stage), std::to_string(frames), "0", std::to_string(reward), "0",
                     std::to_string(reward * 2), "0", std::to_string(reward * 3), "0", std::to_string(reward * 5),
                     std::to_string(100 + 10 * (stage / 20)), rewardKind(stage, 0), rewardKind(stage, 1),
                     rewardKind(stage, 2), rewardKind(stage, 3)});
    for (int frame = 1; frame <= frames && stage >= 20; ++frame) {
      Row line = {std::to_string(stage), std::to_string(frame)};
      const int count = random.range(0, 2 + static_cast<int>(2.0f * d));
      for (int n = 0; n < count; ++n) {
        const bool pad = random.value() < 0.5f;
        const float x = random.range(-5.0f, 5.0f);
        const float z = Z_SLOTS[random.range(0, SLOT_COUNT)];
        line.insert(line.end(), {pad ? "SPEED_2" : "PILLAR_1", "NONE", number(std::round(x * 10) / 10), "0",
                                 number(z), "0", "0", "0", "1", "1", "1", "0", "0", "0", pad ? "0.5" : "1", "1"});
      }
      if (line.size() > 2) bonusObstacles.push_back(line);
    }
  }

  const bool ok = writeText(root + "/" + STAGE_TABLE_FILE, AuthoringTable::format(stages)) &&
                  writeText(root + "/" + OBSTACLE_TABLE_FILE, AuthoringTable::format(obstacles)) &&
                  writeText(root + "/" + BONUS_STAGE_TABLE_FILE, AuthoringTable::format(bonus)) &&
                  writeText(root + "/" + BONUS_OBSTACLE_TABLE_FILE, AuthoringTable::format(bonusObstacles));
  std::printf("drafted %zu stages, %zu frame layouts, %zu bonus stages into %s/authoring\n", stages.size() - 1,
              obstacles.size() - 1, bonus.size() - 1, root.c_str());
  return ok ? 0 : 1;
}

}  // namespace StageTool
