// Every test process starts with an empty data folder of its own, so no test meets a
// profile or resume snapshot another test left behind. CTest runs each test in its own
// process, so this is one folder per test; it is removed when the process ends.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/resources/data_folder.h"

namespace {

struct FreshDataFolder {
  std::filesystem::path folder;

  FreshDataFolder() {
    folder = std::filesystem::temp_directory_path() / ("bowling-test-data-" + std::to_string(::getpid()));
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    DataFolder::configure(folder.string());
  }
  ~FreshDataFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
};

const FreshDataFolder gFreshDataFolder;

}  // namespace
