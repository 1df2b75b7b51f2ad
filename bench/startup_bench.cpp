// Launch to first frame of the real `bowling` program, for one or more builds side by
// side (an older build first, then this one). Run under a display (xvfb-run) with
// SDL_AUDIODRIVER=dummy so the sound device opens:
//   bench_startup [--runs N] BOWLING [BOWLING...]
// For each build, the median of N runs of:
//   window cold / warm   `--frames 1`: until the first frame is on screen (its "first
//                        frame" line), with an empty data folder and with one whose
//                        cache an earlier run filled; builds without --frames say n/a
//   screenshot           `--screenshot`: the whole process, which draws one frame and
//                        reads it back
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
  std::optional<double> firstFrameMs;  ///< when the program said so
  double exitMs = 0.0;
  int status = -1;
};

Timing launch(const std::vector<std::string>& args) {
  int out[2];
  if (::pipe(out) != 0) return {};
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    std::_Exit(127);
  }
  ::close(out[1]);
  Timing timing;
  std::string seen;
  char buffer[256];
  ssize_t got = 0;
  while ((got = ::read(out[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, static_cast<std::size_t>(got));
    if (!timing.firstFrameMs && seen.find("first frame") != std::string::npos) {
      timing.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  timing.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  timing.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return timing;
}

std::string median(std::vector<double> values) {
  if (values.empty()) return "n/a";
  std::sort(values.begin(), values.end());
  char text[32];
  std::snprintf(text, sizeof text, "%.0f ms", values[values.size() / 2]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::vector<std::string> builds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else builds.push_back(std::filesystem::absolute(arg).string());
  }
  if (builds.empty()) {
    std::fprintf(stderr, "usage: bench_startup [--runs N] BOWLING [BOWLING...]\n");
    return 2;
  }
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("bowling-startup-" + std::to_string(::getpid()));
  std::printf("%-50s %14s %14s %14s %14s\n", "build", "window cold", "window warm", "shot cold", "shot warm");
  for (const std::string& build : builds) {
    std::vector<double> cold, warm, shotCold, shotWarm;
    for (int run = 0; run < runs; ++run) {
      const std::string data = (scratch / "data").string();
      const std::string shot = (scratch / "shot.png").string();
      std::filesystem::remove_all(scratch);
      std::filesystem::create_directories(scratch);
      for (std::vector<double>* into : {&cold, &warm}) {
        const Timing t = launch({build, "--data-dir", data, "--frames", "1"});
        if (t.status == 0 && t.firstFrameMs) into->push_back(*t.firstFrameMs);
      }
      std::filesystem::remove_all(data);
      for (std::vector<double>* into : {&shotCold, &shotWarm}) {
        const Timing t = launch({build, "--data-dir", data, "--screenshot", shot});
        if (t.status == 0) into->push_back(t.exitMs);
      }
    }
    std::printf("%-50s %14s %14s %14s %14s\n", build.c_str(), median(cold).c_str(), median(warm).c_str(),
                median(shotCold).c_str(), median(shotWarm).c_str());
  }
  std::filesystem::remove_all(scratch);
  return 0;
}
