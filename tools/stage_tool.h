// The parts of stage-tool: each subcommand in its own file.
//
//   stage-tool draft [--assets DIR] [--force]   writes first authoring tables (1000 stages)
//   stage-tool calibrate [--assets DIR] [--runs N] [--seed S] [--physics [--jobs J]]
//                        [--stages A-B] [--only stages|bonus]
//                                              sets the score targets of the tables
//   stage-tool generate [--assets DIR]          writes Map/, Frame/, BMap/, BFrame/ from them
//   stage-tool verify [--assets DIR]            checks the shipped files match the tables
#pragma once

#include <string>
#include <vector>

namespace StageTool {

/// Exit status of bad arguments.
constexpr int USAGE = 2;

// Table resources (under the asset folder) the tool reads and writes.
constexpr const char* STAGE_TABLE_FILE = "authoring/Stage.csv";
constexpr const char* OBSTACLE_TABLE_FILE = "authoring/Obstacle.csv";
constexpr const char* POSITION_TABLE_FILE = "authoring/position.csv";
constexpr const char* BONUS_STAGE_TABLE_FILE = "authoring/BonusStage.csv";
constexpr const char* BONUS_OBSTACLE_TABLE_FILE = "authoring/BonusObstacle.csv";
constexpr const char* BONUS_STAGE_TABLE = "authoring/BonusStage";
constexpr const char* BONUS_OBSTACLE_TABLE = "authoring/BonusObstacle";

// Columns of the "BonusStage" table: 0 note, 1 stage, 2 frame count, 3..10 score and
// reward pairs, 11 chip reward, 12..15 reward kinds.
constexpr std::size_t BONUS_STAGE_FIELDS = 16;
// Score target columns (one, two, three stars, perfect) of both stage tables.
constexpr std::size_t STAGE_TARGET_COLUMNS[4] = {8, 10, 12, 14};
constexpr std::size_t BONUS_TARGET_COLUMNS[4] = {3, 5, 7, 9};

struct Options {
  std::string assets;  ///< asset folder (default: the build's assets/)
  bool force = false;
  int runs = 0;  ///< runs per stage; 0: 400 with the provisional model, 12 on the physics lane
  unsigned long long seed = 20261223;
  bool physics = false;  ///< play every run on the physics lane instead of the provisional model
  int jobs = 1;          ///< processes playing physics runs side by side
  int firstStage = 1;    ///< only stages in [firstStage, lastStage] are calibrated
  int lastStage = 1000;
  bool normalStages = true;  ///< calibrate the "Stage" table (--only bonus turns it off)
  bool bonusStages = true;   ///< calibrate the "BonusStage" table (--only stages turns it off)
};

/// Parses the common options; false (with a message on stderr) on a bad one.
bool parseOptions(const std::vector<std::string>& args, Options& options);

int draft(const Options& options);
int calibrate(const Options& options);
int generate(const Options& options);
int verify(const Options& options);

/// Generates every map file from the tables under the current asset folder into
/// `outputRoot` (which may be the asset folder itself). Returns an error or "".
std::string generateInto(const std::string& outputRoot);

/// Reads and writes whole files; false / nothing when it cannot.
bool writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);

}  // namespace StageTool
