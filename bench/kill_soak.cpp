// The kill soak: autoplay matches of every mode, one after another in one data folder,
// with SIGKILLs at random moments among them, as a player's crashes and power cuts would
// come. After each run the profile must be the one from before the run or a whole newer
// one, never a damaged or fresh one; a resume snapshot must be whole or absent; nothing
// may be kept aside as damaged; and the temporary files killed writes leave must be gone
// once the next run has started. Prints its figures; exits 1 on any broken rule.
//
//   kill_soak [--matches N] [--kill-share P] [--seed S] [--data-dir D] [--keep] [--write-behind]
//
// Defaults: 1000 matches, 0.4 of them killed, seed 1, a new folder under /tmp (removed at
// the end unless --keep).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "match/temp_data.h"
#include "platform/core/log.h"
#include "platform/resources/atomic_file.h"
#include "profile/player_info.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
  int matches = 1000;
  double killShare = 0.4;
  unsigned long long seed = 1;
  fs::path folder;
  bool keep = false;
  bool writeBehind = false;  ///< the matches save on the writer thread, as the window does
};

struct Figures {
  int runs = 0;
  int killed = 0;
  int finished = 0;         ///< exited 0 by themselves
  int failedExit = 0;       ///< exited non-zero by themselves
  int profileKept = 0;      ///< the file after a run was the one from before
  int profileNewer = 0;     ///< the file after a run was a whole newer one
  int snapshotsLeft = 0;    ///< runs after which a resume snapshot was there (all whole)
  int temporariesLeft = 0;  ///< temporary files found right after killed runs
  std::map<std::string, int> modes;
  std::vector<std::string> broken;
};

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The save_version of a whole profile file, or nothing when the file is not one.
std::optional<int> versionOfProfile(const std::string& bytes) {
  std::string json;
  if (!PlayerInfo::decodeFile(bytes, json)) return std::nullopt;
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object() || !document.contains("save_version") || !document["save_version"].is_number_integer()) {
    return std::nullopt;
  }
  return document["save_version"].get<int>();
}

int countTemporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) count += AtomicFile::isTemporaryName(entry.path().filename().string());
  return count;
}

/// The arguments of one random match.
std::vector<std::string> randomMatch(std::mt19937_64& random, const fs::path& folder, std::string& mode) {
  static const char* const kModes[] = {"stage", "offline", "multi", "pin100"};
  mode = kModes[random() % 4];
  std::vector<std::string> args = {BOWLING_SIM, "match", "--autoplay", "--mode", mode, "--data-dir", folder.string(),
                                   "--seed", std::to_string(random() % 1000000)};
  if (mode == "stage") {
    args.insert(args.end(), {"--stage", std::to_string(1 + random() % 40)});
    if (random() % 5 == 0) args.push_back("--bonus");
  }
  if (mode != "pin100") args.insert(args.end(), {"--frames", std::to_string(1 + random() % 3)});
  // Some players leave half-way: the snapshot they leave is resumed by a later run.
  if ((mode == "stage" || mode == "offline") && random() % 4 == 0) {
    args.insert(args.end(), {"--stop-after-frames", "1"});
  }
  return args;
}

/// Runs a match; when `killAfter` is set, SIGKILLs it then if it still runs. Returns the
/// wait status.
int runMatch(const std::vector<std::string>& args, std::optional<std::chrono::microseconds> killAfter,
             const fs::path& errorsFile) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int quiet = ::open("/dev/null", O_WRONLY);
    const int errors = ::open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (killAfter) {
    const auto until = std::chrono::steady_clock::now() + *killAfter;
    while (std::chrono::steady_clock::now() < until) {
      if (::waitpid(child, &status, WNOHANG) == child) return status;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(child, SIGKILL);
  }
  ::waitpid(child, &status, 0);
  return status;
}

/// Checks the folder after one run against the one before it.
void checkFolder(const fs::path& folder, const std::optional<std::string>& before, int run, const std::string& command,
                 const fs::path& errorsFile, Figures& figures) {
  const std::string at = "run " + std::to_string(run) + ": ";
  const std::optional<std::string> after = readFile(folder / "player.dat");
  if (before && !after) figures.broken.push_back(at + "the profile is gone");
  if (after) {
    const std::optional<int> version = versionOfProfile(*after);
    if (!version) {
      figures.broken.push_back(at + "the profile is not a whole file");
    } else if (before && *after == *before) {
      ++figures.profileKept;
    } else if (before && versionOfProfile(*before) && *version < *versionOfProfile(*before)) {
      figures.broken.push_back(at + "the profile went back to save_version " + std::to_string(*version));
    } else {
      ++figures.profileNewer;
    }
  }
  bool snapshot = false;
  for (const char* name : {"temp_stage.dat", "temp_offline.dat"}) {
    const std::optional<std::string> bytes = readFile(folder / name);
    if (!bytes) continue;
    snapshot = true;
    if (!TempData::decode(*bytes)) figures.broken.push_back(at + name + " is not a whole snapshot");
  }
  figures.snapshotsLeft += snapshot ? 1 : 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
      // Moved out of the game's sight (it keeps only the last few), for a look at it.
      const fs::path look = folder.parent_path() / (folder.filename().string() + "-kept-aside");
      fs::create_directories(look);
      fs::rename(entry.path(), look / (std::to_string(run) + "-" + entry.path().filename().string()));
      figures.broken.push_back(at + "a file was kept aside as damaged: " + entry.path().filename().string() +
                               " (now in " + look.string() + ")\n    " + command + "\n    its log: " +
                               readFile(errorsFile).value_or(""));
    }
  }
}

std::optional<Settings> parse(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--matches" && hasValue) settings.matches = std::atoi(argv[++i]);
    else if (arg == "--kill-share" && hasValue) settings.killShare = std::atof(argv[++i]);
    else if (arg == "--seed" && hasValue) settings.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--data-dir" && hasValue) settings.folder = argv[++i];
    else if (arg == "--keep") settings.keep = true;
    else if (arg == "--write-behind") settings.writeBehind = true;
    else return std::nullopt;
  }
  if (settings.matches < 1 || settings.killShare < 0.0 || settings.killShare > 1.0) return std::nullopt;
  if (settings.folder.empty()) settings.folder = fs::temp_directory_path() / ("bowling-kill-soak-" + std::to_string(::getpid()));
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Settings> settings = parse(argc, argv);
  if (!settings) {
    std::fprintf(stderr,
                 "usage: kill_soak [--matches N] [--kill-share 0..1] [--seed S] [--data-dir D] [--keep] [--write-behind]\n");
    return 2;
  }
  Log::setLevel(Log::Level::SILENT);
  fs::create_directories(settings->folder);
  std::mt19937_64 random(settings->seed);
  Figures figures;
  bool lastKilled = false;
  const auto start = std::chrono::steady_clock::now();
  for (int run = 1; run <= settings->matches; ++run) {
    // The temporaries a kill left must be gone once a run has started (and written).
    if (!lastKilled && countTemporaries(settings->folder) > 0) {
      figures.broken.push_back("run " + std::to_string(run) + ": temporary files outlived a start");
    }
    const std::optional<std::string> before = readFile(settings->folder / "player.dat");
    std::string mode;
    std::vector<std::string> args = randomMatch(random, settings->folder, mode);
    if (settings->writeBehind) args.push_back("--write-behind");
    ++figures.modes[mode];
    const bool kill = std::uniform_real_distribution<double>(0.0, 1.0)(random) < settings->killShare;
    // A headless match of one to three frames takes under a second or two on a quiet
    // machine: a kill in the first 1.2 s lands inside most of them, saves included.
    std::optional<std::chrono::microseconds> killAfter;
    if (kill) killAfter = std::chrono::microseconds(random() % 1'200'000);
    const fs::path errorsFile = settings->folder.string() + "-stderr.txt";
    const int status = runMatch(args, killAfter, errorsFile);
    ++figures.runs;
    lastKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (lastKilled) {
      ++figures.killed;
      figures.temporariesLeft += countTemporaries(settings->folder);
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      ++figures.finished;
    } else {
      ++figures.failedExit;
      figures.broken.push_back("run " + std::to_string(run) + ": exit status " + std::to_string(status));
    }
    std::string command;
    for (const std::string& arg : args) command += arg + " ";
    checkFolder(settings->folder, before, run, command, errorsFile, figures);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("kill soak: %d runs in %.0f s (%.2f runs/s), seed %llu\n", figures.runs, seconds,
              figures.runs / seconds, settings->seed);
  std::printf("  modes:");
  for (const auto& [mode, count] : figures.modes) std::printf(" %s %d", mode.c_str(), count);
  std::printf("\n  killed %d, finished %d, failed %d\n", figures.killed, figures.finished, figures.failedExit);
  std::printf("  profile after a run: the old one %d, a whole newer one %d, broken %zu\n", figures.profileKept,
              figures.profileNewer, figures.broken.size());
  std::printf("  runs leaving a resume snapshot %d; temporary files left by kills %d (removed at the next start)\n",
              figures.snapshotsLeft, figures.temporariesLeft);
  // The first few say what broke; a run of the same fault would fill the screen.
  constexpr std::size_t kShown = 20;
  for (std::size_t i = 0; i < figures.broken.size() && i < kShown; ++i) {
    std::printf("  BROKEN %s\n", figures.broken[i].c_str());
  }
  if (figures.broken.size() > kShown) std::printf("  ... and %zu more\n", figures.broken.size() - kShown);
  if (!settings->keep) {
    fs::remove_all(settings->folder);
    fs::remove(settings->folder.string() + "-stderr.txt");
  }
  return figures.broken.empty() ? 0 : 1;
}
