// bowling-sim: the game headless, for tests, benchmarks, tuning and support.
#include <cstdio>
#include <string>
#include <vector>

#include "sim/sim_command.h"

namespace SimCommand {

// The map lives inside the function so that it is built on the first call. Registrars in other
// files fill it during static initialization, whose order across files is not fixed, so a plain
// global could be used before it exists.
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
void printCommand(const std::string& name, const SimCommand::Entry& entry) {
  std::printf("  %-10s %s\n", name.c_str(), entry.summary.c_str());
  std::fputs(entry.usage.c_str(), stdout);
}

void printHelp() {
  std::printf("usage: bowling-sim <command> [options]   (bowling-sim <command> --help for one)\n\ncommands:\n");
  for (const auto& [name, entry] : SimCommand::all()) {
    printCommand(name, entry);
    std::printf("\n");
  }
  std::printf("Long runs show one progress line on stderr when it is a terminal.\n");
}

// Looks at every argument, even one meant as a flag's value, so `match --rolls -h` also counts as
// asking for help.
bool asksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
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
  // Leaves out the program name and the command name; with argc 2 the range is empty and the
  // command gets no arguments.
  const std::vector<std::string> args(argv + 2, argv + argc);
  // Answered before run(), so help does not depend on the other arguments being valid.
  if (asksForHelp(args)) {
    std::printf("usage: bowling-sim %s [options]\n", name.c_str());
    printCommand(name, it->second);
    return 0;
  }
  return it->second.run(args);
}
