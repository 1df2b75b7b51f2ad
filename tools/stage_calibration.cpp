// stage-tool calibrate: sets each stage's one-, two-, three-star and perfect score
// targets from the score distribution of the computer bowler's aim over seeded runs.
//
// Until the physics autoplay can play a stage headless, the runs use the provisional
// bowling model of provisional_bowler.h. The targets are percentiles of the run scores
// that move with the stage number: one star at the 20th percentile on stage 1 up to the
// 45th on stage 1000, two stars from the 50th to the 70th, three stars from the 86th to
// the 95th; perfect is the perfect game. Rerun after any layout or physics change.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "platform/resources/resources.h"
#include "stage/authoring_table.h"
#include "stage/map_field_reader.h"
#include "provisional_bowler.h"
#include "stage_tool.h"

namespace {

using Frames = std::vector<std::vector<ProvisionalBowler::Footprint>>;
using Layouts = std::map<std::pair<int, int>, std::vector<ProvisionalBowler::Footprint>>;

// Footprints per (stage, frame from 1) of an obstacle table.
Layouts readLayouts(const std::string& table) {
  Layouts layouts;
  const std::optional<std::string> text = Resources::loadText(table);
  if (!text) return layouts;
  for (const AuthoringTable::Row& row : AuthoringTable::parse(*text).rows) {
    const std::vector<std::string>& f = row.fields;
    MapFieldReader reader(table, std::vector<std::string_view>(f.begin(), f.end()));
    const auto stage = reader.readInt(0, "stage");
    const auto frame = reader.readInt(1, "frame");
    if (!reader.ok()) continue;
    auto& footprints = layouts[{*stage, *frame}];
    for (std::size_t g = 2; g < f.size(); g += MapTools::OBSTACLE_GROUP_FIELDS) {
      MapTools::ObstacleData obstacle;
      if (f[g].empty() || !MapTools::readObstacleGroup(reader, f, g, obstacle)) continue;
      for (const auto& footprint : ProvisionalBowler::footprints(obstacle)) footprints.push_back(footprint);
    }
  }
  return layouts;
}

struct Targets {
  int star1, star2, star3, perfect;
};

int percentile(const std::vector<int>& sorted, float share) {
  const auto at = static_cast<std::size_t>(std::clamp(share, 0.0f, 1.0f) * static_cast<float>(sorted.size() - 1));
  return sorted[at];
}

Targets targetsFrom(std::vector<int> scores, float progress, int perfect) {
  std::sort(scores.begin(), scores.end());
  Targets t{};
  t.perfect = perfect;
  t.star1 = std::max(1, percentile(scores, 0.20f + 0.25f * progress));
  t.star2 = std::max(t.star1 + 1, percentile(scores, 0.50f + 0.20f * progress));
  t.star3 = std::max(t.star2 + 1, percentile(scores, 0.86f + 0.09f * progress));
  // Each grade stays strictly above the one below it and below perfect.
  t.star3 = std::min(t.star3, t.perfect - 1);
  t.star2 = std::min(t.star2, t.star3 - 1);
  t.star1 = std::min(t.star1, t.star2 - 1);
  return t;
}

struct TableShape {
  const char* file;
  const char* obstacles;
  std::size_t stageColumn;
  std::size_t framesColumn;
  const std::size_t* targetColumns;
  bool bonus;
};

struct Tally {
  int stages = 0;
  long long runs = 0;
  long long reached[3] = {0, 0, 0};
};

void calibrateTable(const TableShape& shape, const StageTool::Options& options, Tally& tally) {
  const std::string path = options.assets + "/" + shape.file;
  AuthoringTable table = AuthoringTable::parse(StageTool::readText(path));
  while (!table.lines.empty() &&
         (table.lines.back().empty() || (table.lines.back().size() == 1 && table.lines.back()[0].empty()))) {
    table.lines.pop_back();  // the trailing line feed
  }
  const Layouts layouts = readLayouts(shape.obstacles);
  const ProvisionalBowler bowler;
  for (std::size_t line = 1; line < table.lines.size(); ++line) {
    std::vector<std::string>& f = table.lines[line];
    if (f.size() <= shape.targetColumns[3]) continue;
    const auto stage = MapFieldText::parseInt(f[shape.stageColumn]);
    const auto frameCount = MapFieldText::parseInt(f[shape.framesColumn]);
    if (!stage || !frameCount || *frameCount < 1) continue;
    Frames frames;
    for (int frame = 1; frame <= *frameCount; ++frame) {
      auto it = layouts.find({*stage, frame});
      frames.push_back(it == layouts.end() ? std::vector<ProvisionalBowler::Footprint>{} : it->second);
    }
    Random random(options.seed * 1000003ULL + static_cast<unsigned long long>(*stage));
    std::vector<int> scores;
    for (int run = 0; run < options.runs; ++run) {
      scores.push_back(ProvisionalBowler::totalScore(shape.bonus ? bowler.playBonus(frames, random)
                                                                 : bowler.playStage(frames, random)));
    }
    // Perfect: every ball a strike, or in a bonus stage every ball clearing the field.
    const int perfect =
        shape.bonus ? ProvisionalBowler::totalScore(std::vector<ProvisionalBowler::Ball>(
                          static_cast<std::size_t>(*frameCount), ProvisionalBowler::Ball{100, 0}))
                    : 30 * *frameCount;
    const Targets t = targetsFrom(scores, static_cast<float>(*stage - 1) / 999.0f, perfect);
    const int values[4] = {t.star1, t.star2, t.star3, t.perfect};
    for (int k = 0; k < 4; ++k) f[shape.targetColumns[k]] = std::to_string(values[k]);
    ++tally.stages;
    for (int score : scores) {
      ++tally.runs;
      for (int k = 0; k < 3; ++k) tally.reached[k] += score >= values[k];
    }
  }
  StageTool::writeText(path, AuthoringTable::format(table.lines));
}

}  // namespace

namespace StageTool {

int calibrate(const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  Tally stages;
  Tally bonus;
  calibrateTable({STAGE_TABLE_FILE, "authoring/Obstacle", 4, 5, STAGE_TARGET_COLUMNS, false}, options, stages);
  calibrateTable({BONUS_STAGE_TABLE_FILE, BONUS_OBSTACLE_TABLE, 1, 2, BONUS_TARGET_COLUMNS, true}, options, bonus);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("calibrated %d stages and %d bonus stages, %d runs each, in %.2f s (provisional bowling model)\n",
              stages.stages, bonus.stages, options.runs, seconds);
  if (stages.runs > 0) {
    std::printf("runs reaching one, two, three stars: %.1f%%, %.1f%%, %.1f%%\n",
                100.0 * static_cast<double>(stages.reached[0]) / static_cast<double>(stages.runs),
                100.0 * static_cast<double>(stages.reached[1]) / static_cast<double>(stages.runs),
                100.0 * static_cast<double>(stages.reached[2]) / static_cast<double>(stages.runs));
  }
  return stages.stages > 0 ? 0 : 1;
}

}  // namespace StageTool
