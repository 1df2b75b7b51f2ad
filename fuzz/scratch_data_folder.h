// A data folder of the fuzz target's own, for targets whose reader takes its bytes from
// a file there (the games-service record, a resume snapshot). Made once per process;
// the game's log is silenced, since every refused input would log a line.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"

inline void useScratchDataFolder(const char* targetName) {
  static const bool once = [targetName] {
    Log::setLevel(Log::Level::SILENT);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("bowling-fuzz-" + std::string(targetName) + "-" + std::to_string(::getpid()));
    DataFolder::configure(folder.string());
    return true;
  }();
  (void)once;
}
