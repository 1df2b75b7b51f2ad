// stage-tool: entry point and the shared option parsing.
#include "stage_tool.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/resources/atomic_file.h"
#include "platform/resources/resources.h"
#include "stage/map_field_reader.h"

namespace StageTool {

// Options are stored as they are met, so a repeated one overrides the earlier and a failed parse
// leaves `options` partly filled.
bool parseOptions(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option that needs a value but stands last matches none of the branches that ask for one
    // and ends in the "unknown or incomplete" message.
    const bool hasValue = i + 1 < args.size();
    if (arg == "--assets" && hasValue) {
      options.assets = args[++i];
    } else if (arg == "--force") {
      options.force = true;
    } else if (arg == "--runs" && hasValue) {
      const auto runs = MapFieldText::parseInt(args[++i]);
      if (!runs || *runs < 4) {
        std::fprintf(stderr, "stage-tool: --runs needs a whole number of at least 4\n");
        return false;
      }
      options.runs = *runs;
    } else if (arg == "--only" && hasValue) {
      const std::string which = args[++i];
      if (which != "stages" && which != "bonus") {
        std::fprintf(stderr, "stage-tool: --only takes stages or bonus\n");
        return false;
      }
      // Both flags are set each time, so the last --only decides: "stages" gives true and false,
      // "bonus" the reverse.
      options.normalStages = which == "stages";
      options.bonusStages = which == "bonus";
    } else if (arg == "--physics") {
      options.physics = true;
    } else if (arg == "--jobs" && hasValue) {
      const auto jobs = MapFieldText::parseInt(args[++i]);
      if (!jobs || *jobs < 1 || *jobs > 64) {
        std::fprintf(stderr, "stage-tool: --jobs needs a whole number from 1 to 64\n");
        return false;
      }
      options.jobs = *jobs;
    } else if (arg == "--stages" && hasValue) {
      const std::string range = args[++i];
      const std::size_t dash = range.find('-');
      const auto first = MapFieldText::parseInt(range.substr(0, dash));
      // Without a dash the whole text is the first number and also the last: "12" means 12 to 12,
      // while "5-9" means 5 to 9. "9-5" is refused below.
      const auto last = dash == std::string::npos ? first : MapFieldText::parseInt(range.substr(dash + 1));
      if (!first || !last || *first < 1 || *last < *first) {
        std::fprintf(stderr, "stage-tool: --stages needs A-B with 1 <= A <= B\n");
        return false;
      }
      options.firstStage = *first;
      options.lastStage = *last;
    } else if (arg == "--seed" && hasValue) {
      const auto seed = MapFieldText::parseInt(args[++i]);
      // Negative numbers have to be refused before the cast, which would wrap them to huge
      // unsigned seeds.
      if (!seed || *seed < 0) {
        std::fprintf(stderr, "stage-tool: --seed needs a whole number\n");
        return false;
      }
      options.seed = static_cast<unsigned long long>(*seed);
    } else {
      std::fprintf(stderr, "stage-tool: unknown or incomplete option '%s'\n", arg.c_str());
      return false;
    }
  }
  // Settled after the loop because --physics may stand anywhere on the line. 0 can only mean "not
  // given", since --runs accepts nothing below 4.
  if (options.runs == 0) options.runs = options.physics ? 12 : 400;
  if (!options.assets.empty()) Resources::setAssetRoot(options.assets);
  // Reads the folder back so that commands have a path even without --assets, and so that tables
  // are loaded from the same folder that generate writes to.
  options.assets = Resources::assetRoot();
  return true;
}

bool writeText(const std::string& path, const std::string& text) {
  std::error_code error;
  // The outcome of making the folder is not looked at; the write below decides what is returned.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return AtomicFile::write(path, text);
}

std::string readText(const std::string& path) {
  // Binary mode keeps the bytes as they are, which verify relies on when it compares map files. A
  // file that cannot be opened reads as "", just like an empty one.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace StageTool

namespace {

// The defaults named here, 400 and 12 runs, repeat those in parseOptions and have to change with
// them.
const char* const USAGE_TEXT =
    "usage: stage-tool COMMAND [options]\n"
    "Makes and checks the stage files from the authoring tables.\n"
    "\n"
    "commands:\n"
    "  draft       write draft authoring tables for stages not yet designed\n"
    "  calibrate   set each stage's star targets from autoplayed runs\n"
    "  generate    write the map files (Map/, Frame/, BMap/, BFrame/) from the tables\n"
    "  verify      check that the map files match the tables\n"
    "\n"
    "options:\n"
    "  --assets DIR        the asset folder (default: the game's own)\n"
    "  --stages A-B        only stages A to B\n"
    "  --only stages|bonus only the normal or only the bonus stages\n"
    "  --runs N            runs per stage when calibrating (at least 4; default 400, 12 with --physics)\n"
    "  --physics           calibrate with the physics lane instead of the quick model\n"
    "  --jobs N            processes for --physics runs (1 to 64)\n"
    "  --seed S            seed of the runs\n"
    "  --force             overwrite what would otherwise be kept\n"
    "  --help              this text\n"
    "\n"
    "Long runs show one progress line on stderr when it is a terminal.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for among all arguments before anything is parsed, so "stage-tool draft --help"
  // prints the text and writes no tables.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || arg == "help") {
      std::fputs(USAGE_TEXT, stdout);
      return 0;
    }
  }
  // Has to come before the code below, which takes args[0] as the command and the rest as its
  // options.
  if (args.empty()) {
    std::fputs(USAGE_TEXT, stderr);
    return StageTool::USAGE;
  }
  StageTool::Options options;
  // Options are checked before the command, so a bad option is what gets reported when both are
  // wrong. All commands share one option set; generate, for instance, accepts --seed and makes no
  // use of it.
  if (!StageTool::parseOptions(std::vector<std::string>(args.begin() + 1, args.end()), options)) {
    return StageTool::USAGE;
  }
  const std::string& command = args[0];
  if (command == "draft") return StageTool::draft(options);
  if (command == "calibrate") return StageTool::calibrate(options);
  if (command == "generate") return StageTool::generate(options);
  if (command == "verify") return StageTool::verify(options);
  std::fprintf(stderr, "stage-tool: unknown command '%s'\n", command.c_str());
  return StageTool::USAGE;
}
