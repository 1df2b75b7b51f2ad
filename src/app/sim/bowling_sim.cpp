// bowling-sim: the game headless, for tests, benchmarks, tuning and support.
#include <cstdio>
#include <string>
#include <vector>

#include "sim/sim_command.h"

namespace SimCommand {

std::map<std::string, Entry>& all() {
  static std::map<std::string, Entry> commands;
  return commands;
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "bowling-sim: %s\n", message.c_str());
  return USAGE_ERROR;
}

}  // namespace SimCommand

namespace {
void printHelp() {
  std::printf("usage: bowling-sim <command> [options]\n\ncommands:\n");
  for (const auto& [name, entry] : SimCommand::all()) {
    std::printf("  %-10s %s\n", name.c_str(), entry.summary.c_str());
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return SimCommand::usageError("no command given (try --help)");
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    printHelp();
    return 0;
  }
  auto it = SimCommand::all().find(name);
  if (it == SimCommand::all().end()) {
    return SimCommand::usageError("unknown command '" + name + "' (try --help)");
  }
  return it->second.run(std::vector<std::string>(argv + 2, argv + argc));
}
