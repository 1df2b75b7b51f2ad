// The subcommands of bowling-sim. Each lives in its own file and registers itself:
//
//   static SimCommand::Registrar registrar("match", "plays a match headless", runMatch,
//                                          "  --stage N    stage 1..1000\n");
//
// A subcommand gets its own arguments (after the subcommand name) and returns the exit
// status. Bad arguments: one clear line on stderr (through SimCommand::usageError) and
// status 2, with nothing printed on stdout.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace SimCommand {

using Run = std::function<int(const std::vector<std::string>& args)>;

struct Entry {
  std::string summary;
  Run run;
  /// The command's usage and flags, one per line, as `bowling-sim --help` lists them.
  std::string usage;
};

std::map<std::string, Entry>& all();

struct Registrar {
  Registrar(const std::string& name, const std::string& summary, Run run, const std::string& usage = "") {
    all()[name] = Entry{summary, std::move(run), usage};
  }
};

/// Exit status of bad command-line input.
constexpr int USAGE_ERROR = 2;

/// Prints "bowling-sim: <message>" on stderr and returns USAGE_ERROR.
int usageError(const std::string& message);

}  // namespace SimCommand
