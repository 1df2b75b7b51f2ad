// stage-tool calibrate: sets each stage's one-, two-, three-star and perfect score
// targets from the score distribution of the computer bowler's aim over seeded runs.
//
// Until the physics autoplay can play a stage headless, the runs use a provisional
// bowling model (ProvisionalBowler below): the computer bowler's pocket aim gives a
// strike rate and a spread of leaves on an open lane, and every obstacle of a frame adds
// to the chance that a ball is knocked off its line (then it takes few pins or none).
// Swap the bowler for one that plays real throws and rerun; nothing else changes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/core/random.h"
#include "platform/resources/resources.h"
#include "stage/authoring_table.h"
#include "stage/map_field_reader.h"
#include "stage/obstacle.h"
#include "stage_tool.h"

namespace {

using Type = Obstacle::ObstacleType;
using Action = Obstacle::ObstacleActionType;

/// What a stage offers the bowler: frames and each frame's hazard (0 = open lane).
struct StageLayout {
  int frames = 3;
  std::vector<float> hazard;  // by frame, 0-based
  bool bonus = false;
};

/// The pins of each ball of a stage, as the match records them (pinCount and round).
struct Ball {
  int pinCount;
  int round;
};

class StageBowler {
 public:
  virtual ~StageBowler() = default;
  virtual std::vector<Ball> play(const StageLayout& layout, Random& random) const = 0;
};

// How much each kind of obstacle disturbs a ball's line, on its own.
float obstacleHazard(Type type, Action action, float extra) {
  float weight = 0.0f;
  switch (type) {
    case Type::SPEED_1: case Type::SPEED_2: weight = 0.03f; break;
    case Type::JUMP_2: weight = 0.06f; break;
    case Type::JUMP_4: weight = 0.09f; break;
    case Type::LADDER_1: weight = 0.08f; break;
    case Type::LADDER_2: weight = 0.12f; break;
    case Type::PILLAR_1: weight = 0.10f; break;
    case Type::PILLAR_2: weight = 0.15f; break;
    case Type::PILLAR_3: weight = 0.20f; break;
    case Type::PILLAR_4: weight = 0.13f; break;
    case Type::PILLAR_V: weight = 0.22f; break;
    case Type::SPIN_1: weight = 0.14f; break;
    case Type::SPIN_2: weight = 0.18f; break;
    case Type::SPIN_3: weight = 0.22f; break;
    case Type::SHUTTER_1: weight = 0.16f; break;
    case Type::SHUTTER_2: weight = 0.20f; break;
    case Type::SHUTTER_3: weight = 0.24f; break;
  }
  // Moving obstacles are harder to time, the more so the quicker they move.
  if (action != Action::NONE && extra > 0.0f) weight *= 1.1f + 0.3f / std::max(0.5f, extra);
  return weight;
}

class ProvisionalBowler : public StageBowler {
 public:
  static constexpr float STRIKE_RATE = 0.40f;     ///< pocket hits that strike on an open lane
  static constexpr float SPARE_RATE = 0.50f;      ///< small leaves converted on an open lane
  static constexpr float GUTTER_SHARE = 0.35f;    ///< knocked-off balls that find the gutter

  std::vector<Ball> play(const StageLayout& layout, Random& random) const override {
    return layout.bonus ? playBonus(layout, random) : playStage(layout, random);
  }

 private:
  // Pins a ball takes from `standing`: a clean ball strikes or leaves a few; a ball
  // knocked off its line by an obstacle takes few or none.
  static int throwAt(int standing, bool freshRack, float hazard, Random& random) {
    if (random.value() < 1.0f - std::exp(-hazard)) {
      if (random.value() < GUTTER_SHARE) return 0;
      return std::min(standing, random.range(1, 5));
    }
    if (freshRack) {
      if (random.value() < STRIKE_RATE) return standing;
      return std::max(0, standing - 1 - random.range(0, 4) - (random.value() < 0.3f ? 1 : 0));
    }
    const float convert = standing <= 3 ? SPARE_RATE : SPARE_RATE * 0.6f;
    if (random.value() < convert) return standing;
    return random.range(0, standing);
  }

  std::vector<Ball> playStage(const StageLayout& layout, Random& random) const {
    std::vector<Ball> balls;
    for (int frame = 0; frame < layout.frames; ++frame) {
      const float hazard = layout.hazard[static_cast<std::size_t>(frame)];
      const bool last = frame == layout.frames - 1;
      int standing = 10;
      for (int round = 0; round < 3; ++round) {
        const int down = throwAt(standing, standing == 10, hazard, random);
        balls.push_back({down, round});
        standing -= down;
        if (!last && (standing == 0 || round == 1)) break;
        if (last && round == 1 && standing > 0 && balls[balls.size() - 2].pinCount != 10) break;
        if (standing == 0) standing = 10;
      }
    }
    return balls;
  }

  // Bonus stages: one ball per frame at a field of a hundred pins that is only re-set
  // when every pin is down; each record holds all pins down at that moment.
  std::vector<Ball> playBonus(const StageLayout& layout, Random& random) const {
    std::vector<Ball> balls;
    int down = 0;  // pins down since the field was last re-set
    for (int frame = 0; frame < layout.frames; ++frame) {
      const float hazard = layout.hazard[static_cast<std::size_t>(frame)];
      const bool knocked = random.value() < 1.0f - std::exp(-hazard);
      down += std::min(100 - down, knocked ? random.range(0, 12) : random.range(12, 46));
      balls.push_back({down, 0});
      if (down >= 100) down = 0;
    }
    return balls;
  }
};

// The match's running total: strikes and spares add the next two balls.
int totalScore(const std::vector<Ball>& balls) {
  int total = 0;
  const std::size_t n = balls.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (balls[i].round != 0) continue;
    const auto pins = [&](std::size_t k) { return k < n ? balls[k].pinCount : 0; };
    if (balls[i].pinCount == 10 || (i + 1 < n && pins(i) + pins(i + 1) == 10)) {
      total += pins(i) + pins(i + 1) + pins(i + 2);
    } else {
      total += pins(i) + pins(i + 1);
    }
  }
  return total;
}

int percentile(const std::vector<int>& sorted, float share) {
  const auto at = static_cast<std::size_t>(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(sorted.size() - 1));
  return sorted[at];
}

/// Hazard per (stage, frame from 1) of an obstacle table.
std::map<std::pair<int, int>, float> readHazards(const std::string& table) {
  std::map<std::pair<int, int>, float> hazards;
  const std::optional<std::string> text = Resources::loadText(table);
  if (!text) return hazards;
  for (const AuthoringTable::Row& row : AuthoringTable::parse(*text).rows) {
    const auto& f = row.fields;
    const auto stage = MapFieldText::parseInt(f[0]);
    const auto frame = f.size() > 1 ? MapFieldText::parseInt(f[1]) : std::nullopt;
    if (!stage || !frame) continue;
    float hazard = 0.0f;
    for (std::size_t g = 2; g + 16 <= f.size(); g += 16) {
      const auto type = Obstacle::parseType(f[g]);
      const auto action = Obstacle::parseAction(f[g + 1]);
      if (type && action) hazard += obstacleHazard(*type, *action, MapFieldText::parseFloat(f[g + 14]).value_or(1.0f));
    }
    hazards[{*stage, *frame}] = hazard;
  }
  return hazards;
}

struct Targets {
  int star1, star2, star3, perfect;
};

/// Targets from seeded runs; early stages forgiving, later ones harder, three stars rare.
Targets calibrateStage(const StageBowler& bowler, const StageLayout& layout, float progress, int runs,
                       unsigned long long seed, int perfect) {
  Random random(seed);
  std::vector<int> scores;
  scores.reserve(static_cast<std::size_t>(runs));
  for (int run = 0; run < runs; ++run) scores.push_back(totalScore(bowler.play(layout, random)));
  std::sort(scores.begin(), scores.end());
  Targets t{};
  t.perfect = perfect;
  t.star1 = std::max(1, percentile(scores, 0.20f + 0.25f * progress));
  t.star2 = std::max(t.star1 + 1, percentile(scores, 0.50f + 0.20f * progress));
  t.star3 = std::max(t.star2 + 1, percentile(scores, 0.86f + 0.09f * progress));
  t.star3 = std::min(t.star3, t.perfect - 1);
  t.star2 = std::min(t.star2, t.star3 - 1);
  t.star1 = std::min(t.star1, t.star2 - 1);
  return t;
}

/// Rewrites the target columns of one table; returns the number of stages set.
int calibrateTable(const std::string& file, const std::string& obstacleTable, std::size_t stageColumn,
                   std::size_t framesColumn, const std::size_t (&targetColumns)[4], bool bonus,
                   const StageTool::Options& options) {
  const std::string path = options.assets + "/" + file;
  AuthoringTable table = AuthoringTable::parse(StageTool::readText(path));
  while (!table.lines.empty() && (table.lines.back().empty() || (table.lines.back().size() == 1 && table.lines.back()[0].empty()))) {
    table.lines.pop_back();  // the trailing line feed
  }
  const auto hazards = readHazards(obstacleTable);
  const ProvisionalBowler bowler;
  int count = 0;
  for (std::size_t line = 1; line < table.lines.size(); ++line) {
    auto& f = table.lines[line];
    if (f.size() <= targetColumns[3]) continue;
    const auto stage = MapFieldText::parseInt(f[stageColumn]);
    const auto frames = MapFieldText::parseInt(f[framesColumn]);
    if (!stage || !frames || *frames < 1) continue;
    StageLayout layout;
    layout.frames = *frames;
    layout.bonus = bonus;
    for (int frame = 1; frame <= *frames; ++frame) {
      auto it = hazards.find({*stage, frame});
      layout.hazard.push_back(it == hazards.end() ? 0.0f : it->second);
    }
    const float progress = static_cast<float>(*stage - 1) / 999.0f;
    // The perfect figure: every ball a strike, or in a bonus stage every ball clearing a
    // fresh field of a hundred.
    const int perfect = bonus ? totalScore(std::vector<Ball>(static_cast<std::size_t>(*frames), Ball{100, 0}))
                              : 30 * *frames;
    const Targets t = calibrateStage(bowler, layout, progress, options.runs,
                                     options.seed * 1000003ULL + static_cast<unsigned long long>(*stage), perfect);
    f[targetColumns[0]] = std::to_string(t.star1);
    f[targetColumns[1]] = std::to_string(t.star2);
    f[targetColumns[2]] = std::to_string(t.star3);
    f[targetColumns[3]] = std::to_string(t.perfect);
    ++count;
  }
  StageTool::writeText(path, AuthoringTable::format(table.lines));
  return count;
}

}  // namespace

namespace StageTool {

int calibrate(const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  const int stages = calibrateTable(STAGE_TABLE_FILE, "authoring/Obstacle", 4, 5, STAGE_TARGET_COLUMNS, false, options);
  const int bonus =
      calibrateTable(BONUS_STAGE_TABLE_FILE, BONUS_OBSTACLE_TABLE, 1, 2, BONUS_TARGET_COLUMNS, true, options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("calibrated %d stages and %d bonus stages, %d runs each, in %.2f s (provisional bowling model)\n",
              stages, bonus, options.runs, seconds);
  return stages > 0 ? 0 : 1;
}

}  // namespace StageTool
