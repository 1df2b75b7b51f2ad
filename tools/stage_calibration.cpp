// stage-tool calibrate: sets each stage's one-, two-, three-star and perfect score
// targets from the score distribution of the computer bowler's aim over seeded runs.
//
// The runs use the provisional bowling model of provisional_bowler.h (fast: the whole
// game in under a second), or with --physics the autoplay on the physics lane with the
// shipped stage files and their real obstacles (physics_bowler.h; about a second per
// run, spread over --jobs processes). The targets are percentiles of the run scores
// that move with the stage number: one star at the 20th percentile on stage 1 up to the
// 45th on stage 1000, two stars from the 50th to the 70th, three stars from the 86th to
// the 95th; perfect is the perfect game. Rerun after any layout or physics change.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/progress_line.h"
#include "platform/resources/resources.h"
#include "stage/authoring_table.h"
#include "stage/map_field_reader.h"
#include "physics_bowler.h"
#include "platform/resources/data_folder.h"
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

void reportRun(int pipe) {
  const char done = 1;
  while (::write(pipe, &done, 1) < 0 && errno == EINTR) {
  }
}

// Reads the children's finished runs until the last child has closed its end.
void followRuns(int pipe, long long total) {
  ProgressLine progress("calibrate runs", total);
  char buffer[256];
  for (;;) {
    const ssize_t got = ::read(pipe, buffer, sizeof buffer);
    if (got > 0) progress.advance(got);
    else if (got == 0 || errno != EINTR) break;
  }
  progress.finish();
}

// Physics runs of many stages, spread over `jobs` child processes. Each child writes its
// stages' scores to a file of its own; the parent reads them back.
using Job = std::pair<int, bool>;  // stage, bonus
std::map<Job, std::vector<int>> physicsScores(const std::vector<Job>& jobs, const StageTool::Options& options) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("stage_tool_calibrate_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The matches write profile and snapshot files; they go to a scratch data folder.
  DataFolder::configure((folder / "data").string());
  // Each child writes a byte down this pipe per finished run, for the progress line.
  int finishedRuns[2] = {-1, -1};
  const bool counting = ::pipe(finishedRuns) == 0;
  std::vector<pid_t> children;
  for (int worker = 0; worker < options.jobs; ++worker) {
    const pid_t child = ::fork();
    if (child != 0) {
      if (child > 0) children.push_back(child);
      continue;
    }
    if (counting) ::close(finishedRuns[0]);
    std::ofstream out(folder / std::to_string(worker));
    for (std::size_t i = static_cast<std::size_t>(worker); i < jobs.size(); i += static_cast<std::size_t>(options.jobs)) {
      out << jobs[i].first << ' ' << jobs[i].second;
      for (int run = 0; run < options.runs; ++run) {
        const auto seed = options.seed * 1000003ULL + static_cast<unsigned long long>(jobs[i].first) * 101ULL +
                          static_cast<unsigned long long>(run);
        if (const std::optional<int> total = PhysicsBowler::playStage(jobs[i].first, jobs[i].second, seed)) {
          out << ' ' << *total;
        }
        if (counting) reportRun(finishedRuns[1]);
      }
      out << '\n' << std::flush;
    }
    std::_Exit(0);
  }
  if (counting) {
    ::close(finishedRuns[1]);
    followRuns(finishedRuns[0], static_cast<long long>(jobs.size()) * options.runs);
    ::close(finishedRuns[0]);
  }
  for (pid_t child : children) ::waitpid(child, nullptr, 0);
  std::map<Job, std::vector<int>> scores;
  for (int worker = 0; worker < options.jobs; ++worker) {
    std::ifstream in(folder / std::to_string(worker));
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      Job job;
      fields >> job.first >> job.second;
      int score = 0;
      while (fields >> score) scores[job].push_back(score);
    }
  }
  std::filesystem::remove_all(folder);
  return scores;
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
  struct Row {
    std::size_t line;
    int stage;
    int frames;
  };
  std::vector<Row> rows;
  for (std::size_t line = 1; line < table.lines.size(); ++line) {
    const std::vector<std::string>& f = table.lines[line];
    if (f.size() <= shape.targetColumns[3]) continue;
    const auto stage = MapFieldText::parseInt(f[shape.stageColumn]);
    const auto frames = MapFieldText::parseInt(f[shape.framesColumn]);
    if (!stage || !frames || *frames < 1 || *stage < options.firstStage || *stage > options.lastStage) continue;
    rows.push_back({line, *stage, *frames});
  }
  std::map<Job, std::vector<int>> played;
  if (options.physics) {
    std::vector<Job> jobs;
    for (const Row& row : rows) jobs.emplace_back(row.stage, shape.bonus);
    played = physicsScores(jobs, options);
  }
  ProgressLine progress(std::string("calibrate ") + shape.file, options.physics ? 0 : static_cast<long long>(rows.size()));
  for (const Row& row : rows) {
    if (!options.physics) progress.advance();
    std::vector<int> scores;
    if (options.physics) {
      scores = played[{row.stage, shape.bonus}];
      if (scores.empty()) {
        std::fprintf(stderr, "stage-tool: no run of %s stage %d ended; its targets stay\n",
                     shape.bonus ? "bonus" : "", row.stage);
        continue;
      }
    } else {
      Frames frames;
      for (int frame = 1; frame <= row.frames; ++frame) {
        auto it = layouts.find({row.stage, frame});
        frames.push_back(it == layouts.end() ? std::vector<ProvisionalBowler::Footprint>{} : it->second);
      }
      Random random(options.seed * 1000003ULL + static_cast<unsigned long long>(row.stage));
      for (int run = 0; run < options.runs; ++run) {
        scores.push_back(ProvisionalBowler::totalScore(shape.bonus ? bowler.playBonus(frames, random)
                                                                   : bowler.playStage(frames, random)));
      }
    }
    // Perfect: every ball a strike, or in a bonus stage every ball clearing the field.
    const int perfect =
        shape.bonus ? ProvisionalBowler::totalScore(std::vector<ProvisionalBowler::Ball>(
                          static_cast<std::size_t>(row.frames), ProvisionalBowler::Ball{100, 0}))
                    : 30 * row.frames;
    const Targets t = targetsFrom(scores, static_cast<float>(row.stage - 1) / 999.0f, perfect);
    const int values[4] = {t.star1, t.star2, t.star3, t.perfect};
    std::vector<std::string>& f = table.lines[row.line];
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
  if (options.normalStages) {
    calibrateTable({STAGE_TABLE_FILE, "authoring/Obstacle", 4, 5, STAGE_TARGET_COLUMNS, false}, options, stages);
  }
  if (options.bonusStages) {
    calibrateTable({BONUS_STAGE_TABLE_FILE, BONUS_OBSTACLE_TABLE, 1, 2, BONUS_TARGET_COLUMNS, true}, options, bonus);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("calibrated %d stages and %d bonus stages, %d runs each, in %.2f s (%s)\n", stages.stages,
              bonus.stages, options.runs, seconds,
              options.physics ? "physics lane autoplay" : "provisional bowling model");
  if (stages.runs > 0) {
    std::printf("runs reaching one, two, three stars: %.1f%%, %.1f%%, %.1f%%\n",
                100.0 * static_cast<double>(stages.reached[0]) / static_cast<double>(stages.runs),
                100.0 * static_cast<double>(stages.reached[1]) / static_cast<double>(stages.runs),
                100.0 * static_cast<double>(stages.reached[2]) / static_cast<double>(stages.runs));
  }
  return stages.stages + bonus.stages > 0 ? 0 : 1;
}

}  // namespace StageTool
