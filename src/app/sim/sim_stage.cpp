// bowling-sim stage check [--all | --stage N] [--bonus] [--json]: loads the shipped stage
// and frame map files as the game does and reports what it found.
//
//   --stage N          stage N only (with --bonus: bonus stage N only)
//   --all              stages 1 to 1000 (with --bonus: and every shipped bonus stage, and
//                      frame files that no stage would ever load)
//   --json             one JSON object: {"stages", "bonusStages", "obstacles", "errors"}
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "profile/constant_data.h"
#include "sim/sim_command.h"
#include "stage/map_field_reader.h"
#include "stage/map_tools.h"

namespace {

struct CheckResult {
  std::map<std::pair<int, bool>, int> frameCounts;  // (stage, bonus) -> frames, of stages that loaded
  int stages = 0;
  int bonusStages = 0;
  long long obstacles = 0;
  std::vector<std::string> errors;
};

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

/// Bonus stages the stage select can offer: 6, 10 and every number from 20.
bool isBonusCandidate(int stage) { return stage == 6 || stage == 10 || stage >= 20; }

/// Loads one stage and all its frames; returns false when the stage file is missing.
bool checkStage(Engine& engine, MapTools& map, int stage, bool bonus, bool mustExist, CheckResult& result) {
  const std::string file = MapTools::stageResource(stage, bonus);
  if (!map.loadStageData(stage, bonus)) {
    if (!map.lastError().empty()) {
      result.errors.push_back(map.lastError());
    } else if (mustExist) {
      result.errors.push_back(file + ": missing or empty");
    }
    return false;
  }
  if (bonus && !isBonusCandidate(stage)) {
    result.errors.push_back(file + ": stage " + std::to_string(stage) + " can never be offered as a bonus stage");
  }
  result.frameCounts[{stage, bonus}] = map._frameCount;
  bool framesOk = true;
  for (int frame = 0; frame < map._frameCount; ++frame) {
    if (!map.loadFrameData(stage, frame, bonus)) {
      result.errors.push_back(map.lastError());
      framesOk = false;
    }
    result.obstacles += static_cast<long long>(map.obstacles().size());
  }
  map.clearAllObstacles();
  engine.runFrame();  // let the destroyed obstacles go
  if (framesOk) ++(bonus ? result.bonusStages : result.stages);
  return true;
}

// Frame files the game never loads: of no stage, or past the stage's frame count
// (frames added by continues reuse the last layout, not a file of their own).
void findStrayFrames(CheckResult& result) {
  for (const bool bonus : {false, true}) {
    const char* folder = bonus ? "BFrame" : "Frame";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::assetRoot() + "/" + folder, error)) {
      const std::string name = entry.path().stem().string();
      const std::size_t bar = name.find('_');
      const auto stage = bar == std::string::npos ? std::nullopt : MapFieldText::parseInt(name.substr(0, bar));
      const auto frame = bar == std::string::npos ? std::nullopt : MapFieldText::parseInt(name.substr(bar + 1));
      const auto known = stage ? result.frameCounts.find({*stage, bonus}) : result.frameCounts.end();
      if (!frame || known == result.frameCounts.end() || *frame < 0 || *frame >= known->second) {
        result.errors.push_back(std::string(folder) + "/" + entry.path().filename().string() +
                                ": never loaded by any stage");
      }
    }
  }
}

int runCheck(const std::vector<std::string>& args) {
  bool all = false;
  bool bonus = false;
  bool json = false;
  int stage = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--all") {
      all = true;
    } else if (arg == "--bonus") {
      bonus = true;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--stage") {
      const std::optional<int> number = i + 1 < args.size() ? MapFieldText::parseInt(args[i + 1]) : std::nullopt;
      if (!number || *number < 1 || *number > ConstantData::MAX_STAGE) {
        return SimCommand::usageError("stage check: --stage needs a stage number from 1 to 1000");
      }
      stage = *number;
      ++i;
    } else {
      return SimCommand::usageError("stage check: unknown option '" + arg + "'");
    }
  }
  if (all == (stage != 0)) return SimCommand::usageError("stage check: give either --all or --stage N");

  CheckResult result;
  // The loaders' own log lines are gathered into the report instead of stderr.
  Log::setSink([](Log::Level, std::string_view) {});
  {
    Engine engine;
    MapTools& map = MapTools::createInScene(engine.activeScene());
    map.setAuthoringMode(true);
    engine.runFrame();
    if (stage != 0) {
      checkStage(engine, map, stage, bonus, true, result);
    } else {
      for (int number = 1; number <= ConstantData::MAX_STAGE; ++number) {
        checkStage(engine, map, number, false, true, result);
        if (bonus) checkStage(engine, map, number, true, false, result);
      }
      if (bonus) findStrayFrames(result);
    }
  }
  Log::setSink({});

  if (json) {
    std::string errors;
    for (const std::string& error : result.errors) errors += (errors.empty() ? "" : ",") + jsonString(error);
    std::printf("{\"stages\":%d,\"bonusStages\":%d,\"obstacles\":%lld,\"errors\":[%s]}\n", result.stages,
                result.bonusStages, result.obstacles, errors.c_str());
  } else {
    std::printf("stages %d, bonus stages %d, obstacles %lld, errors %zu (assets %s)\n", result.stages,
                result.bonusStages, result.obstacles, result.errors.size(), Resources::assetRoot().c_str());
    for (const std::string& error : result.errors) std::printf("  %s\n", error.c_str());
  }
  return result.errors.empty() ? 0 : 1;
}

int run(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "check") {
    return SimCommand::usageError("stage: usage: stage check [--all | --stage N] [--bonus] [--json]");
  }
  return runCheck(std::vector<std::string>(args.begin() + 1, args.end()));
}

static SimCommand::Registrar registrar("stage", "checks the shipped stage and frame map files", run,
    "    check --all | --stage N [--bonus] [--json]\n");

}  // namespace
