/*
 * Turns a resource path into a file under the asset folder and reads that file whole into a
 * string. loadText and loadBytes each pass locate their own list of endings, and locate returns
 * the first candidate that is a regular file. A missing resource is an empty name from locate and
 * nullopt from the loaders.
 */
#include "platform/resources/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string gOverride;

std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives an empty string; nullopt is kept for a file that cannot be opened.
  return bytes.str();
}

std::string installedAssetRoot() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "";
  // A program at /opt/game/bin/play gives /opt/game/share/bowling/assets, accepted only when it
  // contains a GameData directory.
  const std::filesystem::path root = program.parent_path().parent_path() / "share" / "bowling" / "assets";
  return std::filesystem::is_directory(root / "GameData", error) ? root.string() : "";
}

}  // namespace

std::string Resources::assetRoot() {
  // The override and the environment variable are looked up on each call, while the installed
  // folder is searched for once and remembered.
  if (!gOverride.empty()) return gOverride;
  if (const char* env = std::getenv("BOWLING_ASSETS"); env != nullptr && *env != '\0') return env;
  // An installed game keeps its data in ../share/bowling/assets beside its program.
  static const std::string installed = installedAssetRoot();
  if (!installed.empty()) return installed;
  return BOWLING_ASSET_DIR;
}

void Resources::setAssetRoot(const std::string& root) { gOverride = root; }

std::string Resources::locate(const std::string& path, const char* const* extensions) {
  if (path.empty() || path.find("..") != std::string::npos) return "";  // stay inside the assets
  const std::string base = assetRoot() + "/" + path;
  // The list must end with nullptr, and its order decides: for "Map/12", loadBytes prefers
  // Map/12.bytes to Map/12.
  for (const char* const* extension = extensions; *extension != nullptr; ++extension) {
    const std::string candidate = base + *extension;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return "";
}

std::optional<std::string> Resources::loadText(const std::string& path) {
  static const char* const kExtensions[] = {"", ".txt", ".csv", ".xml", nullptr};
  const std::string file = locate(path, kExtensions);
  if (file.empty()) return std::nullopt;
  return readFile(file);
}

std::optional<std::string> Resources::loadBytes(const std::string& path) {
  static const char* const kExtensions[] = {".bytes", "", nullptr};
  const std::string file = locate(path, kExtensions);
  if (file.empty()) return std::nullopt;
  return readFile(file);
}
