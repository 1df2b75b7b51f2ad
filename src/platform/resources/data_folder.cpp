#include "platform/resources/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

std::string utcTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

/// A damaged copy's place in time: "<file>.damaged-<time>" is the first copy of that
/// second, "<file>.damaged-<time>-<n>" the n-th after it.
struct CopyAge {
  std::string time;
  long number = 0;
  std::filesystem::path path;
  bool operator<(const CopyAge& other) const {
    return time != other.time ? time < other.time : number < other.number;
  }
};

/// The damaged copies of one file in its folder, oldest first (the time text sorts as
/// the time does).
std::vector<CopyAge> damagedCopiesOf(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const std::string prefix = file.filename().string() + ".damaged-";
  std::vector<CopyAge> copies;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    CopyAge age{name.substr(prefix.size()), 0, entry.path()};
    if (const std::size_t dash = age.time.find('-'); dash != std::string::npos) {
      age.number = std::strtol(age.time.c_str() + dash + 1, nullptr, 10);
      age.time.resize(dash);
    }
    copies.push_back(std::move(age));
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

/// The name for a new damaged copy made at `time`: after every copy of the same second.
std::string newCopyName(const std::string& name, const std::string& time, const std::vector<CopyAge>& copies) {
  long next = -1;
  for (const CopyAge& copy : copies) {
    if (copy.time == time) next = std::max(next, copy.number);
  }
  const std::string base = name + ".damaged-" + time;
  return next < 0 ? base : base + "-" + std::to_string(next + 1);
}

}  // namespace

bool DataFolder::configure(const std::string& commandLineOverride) {
  std::string whyNot;
  if (configure(commandLineOverride, whyNot)) return true;
  Log::error(whyNot);
  return false;
}

bool DataFolder::configure(const std::string& commandLineOverride, std::string& whyNot) {
  folderPath() = withoutTrailingSlash(chooseFolder(commandLineOverride));
  std::error_code error;
  std::filesystem::create_directories(folderPath(), error);
  if (error || !std::filesystem::is_directory(folderPath())) {
    whyNot = "could not create the data folder '" + folderPath() + "'" +
             (error ? ": " + error.message() : std::string(": it is not a folder"));
    return false;
  }
  // A write killed half-way leaves its temporary file; nothing is writing yet.
  const int removed = AtomicFile::removeStaleTemporaries(folderPath());
  if (removed > 0) Log::info("removed " + std::to_string(removed) + " unfinished temporary file(s) from the data folder");
  return true;
}

std::optional<std::string> DataFolder::keepAside(const std::string& name) {
  BackgroundSaves::flush();  // the file moved aside is the one on disk, with nothing on its way
  namespace fs = std::filesystem;
  const fs::path file = fullPath(name);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::string copy = newCopyName(name, utcTimeText(), damagedCopiesOf(file));
  fs::rename(file, fullPath(copy), error);
  if (error) {
    Log::error("could not keep the damaged file '" + file.string() + "' aside: " + error.message());
    return std::nullopt;
  }
  const std::vector<CopyAge> copies = damagedCopiesOf(file);
  for (std::size_t extra = 0; extra + DAMAGED_COPIES_KEPT < copies.size(); ++extra) {
    fs::remove(copies[extra].path, error);
  }
  return copy;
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

bool DataFolder::write(const std::string& name, const std::string& bytes, std::string& whyNot) {
  // On the writer thread this save's own result comes later; a failure of the one
  // before is what the caller hears of now, so a failing disk is still told.
  std::string lastFailure;
  if (BackgroundSaves::handOver(fullPath(name), bytes, &lastFailure)) {
    whyNot = lastFailure;
    return lastFailure.empty();
  }
  return AtomicFile::write(fullPath(name), bytes, whyNot);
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
