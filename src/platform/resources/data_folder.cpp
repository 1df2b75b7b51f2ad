#include "platform/resources/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/resources/atomic_file.h"
#include "platform/resources/background_saves.h"

namespace {

// Inside a function, so that it exists before any static initializer of another file
// configures the folder.
std::string& folderPath() {
  static std::string path;
  return path;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string chooseFolder(const std::string& commandLineOverride) {
  if (!commandLineOverride.empty()) return commandLineOverride;
  if (const std::string fromEnv = environment("BOWLING_DATA_DIR"); !fromEnv.empty()) return fromEnv;
  if (const std::string xdg = environment("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/bowling";
  if (const std::string home = environment("HOME"); !home.empty()) return home + "/.local/share/bowling";
  return "./bowling-data";
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

bool DataFolder::configure(const std::string& commandLineOverride) {
  folderPath() = withoutTrailingSlash(chooseFolder(commandLineOverride));
  std::error_code error;
  std::filesystem::create_directories(folderPath(), error);
  if (error || !std::filesystem::is_directory(folderPath())) {
    Log::error("could not create the data folder '" + folderPath() + "': " + error.message());
    return false;
  }
  return true;
}

const std::string& DataFolder::path() {
  if (folderPath().empty()) configure();
  return folderPath();
}

std::string DataFolder::fullPath(const std::string& name) {
  if (!name.empty() && name.front() == '/') return path() + name;
  return path() + "/" + name;
}

bool DataFolder::exists(const std::string& name) {
  if (auto waiting = BackgroundSaves::pending(fullPath(name))) return waiting->has_value();
  std::error_code error;
  return std::filesystem::is_regular_file(fullPath(name), error);
}

std::optional<std::string> DataFolder::read(const std::string& name) {
  if (auto waiting = BackgroundSaves::pending(fullPath(name))) return *waiting;
  std::ifstream file(fullPath(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return bytes.str();
}

bool DataFolder::write(const std::string& name, const std::string& bytes) {
  if (BackgroundSaves::handOver(fullPath(name), bytes)) return true;
  return AtomicFile::write(fullPath(name), bytes);
}

bool DataFolder::remove(const std::string& name) {
  if (BackgroundSaves::running()) {
    const bool existed = exists(name);
    BackgroundSaves::handOverRemoval(fullPath(name));
    return existed;
  }
  std::error_code error;
  return std::filesystem::remove(fullPath(name), error);
}
