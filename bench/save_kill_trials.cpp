// Kill trials of the data folder's writer thread: a child process saves a file in bursts
// through the writer as the window game does, and is killed (SIGKILL) at a random moment.
// Afterwards the file must hold a whole save, the old or a newer one, never a mix, a
// fresh start or nothing. Prints the trials and the losses.
//   bench_save_kill_trials [TRIALS] [FOLDER]   (default 1000 trials in a folder under /tmp)
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/progress_line.h"
#include "platform/resources/background_saves.h"
#include "platform/resources/data_folder.h"

namespace {

constexpr const char* FILE_NAME = "player.dat";

// "<sequence> <checksum>\n" then a body whose length varies with the sequence.
std::string saveBytes(long long sequence) {
  std::string body(2000 + static_cast<std::size_t>(sequence % 7000), static_cast<char>('a' + sequence % 26));
  unsigned long long sum = 0;
  for (unsigned char c : body) sum = sum * 31 + c;
  return std::to_string(sequence) + " " + std::to_string(sum) + "\n" + body;
}

// The sequence of a whole save, or nothing when the bytes are not one.
std::optional<long long> wholeSave(const std::string& bytes) {
  const std::size_t newline = bytes.find('\n');
  if (newline == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const long long sequence = std::strtoll(bytes.c_str(), &end, 10);
  if (end == bytes.c_str() || sequence < 0) return std::nullopt;
  if (saveBytes(sequence) != bytes) return std::nullopt;
  return sequence;
}

[[noreturn]] void saveUntilKilled(const std::string& folder, long long first) {
  // As the game starts: the data folder is taken (clearing what killed writes left), then
  // the writer thread.
  DataFolder::configure(folder);
  BackgroundSaves::start();
  for (long long sequence = first;; ++sequence) {
    DataFolder::write(FILE_NAME, saveBytes(sequence));
    if (sequence % 8 == 0) ::usleep(300);  // bursts with short gaps, like frames
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const std::filesystem::path folder =
      argc > 2 ? std::filesystem::path(argv[2])
               : std::filesystem::temp_directory_path() / ("bowling-kill-trials-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  Log::setLevel(Log::Level::ERROR);
  if (!DataFolder::configure(folder.string())) return 1;
  std::mt19937 random(17);
  std::uniform_int_distribution<int> killAfterMicroseconds(200, 20000);

  long long last = -1;
  int losses = 0, wentBack = 0;
  ProgressLine progress("kill trials", trials);
  for (int trial = 0; trial < trials; ++trial) {
    const pid_t child = ::fork();
    if (child == 0) saveUntilKilled(folder.string(), last + 1);
    ::usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::optional<std::string> bytes = DataFolder::read(FILE_NAME);
    const std::optional<long long> sequence = bytes ? wholeSave(*bytes) : std::nullopt;
    if (last >= 0 && !sequence) ++losses;
    else if (sequence && *sequence < last) ++wentBack;
    if (sequence) last = *sequence;
    progress.advance();
  }
  progress.finish();
  int leftovers = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() != FILE_NAME) ++leftovers;
  }
  std::printf("kill trials %d, saves reached %lld, lost or torn files %d, older than before %d, "
              "temporary files left by the last kill %d\n",
              trials, last, losses, wentBack, leftovers);
  std::filesystem::remove_all(folder);
  return losses == 0 && wentBack == 0 ? 0 : 1;
}
