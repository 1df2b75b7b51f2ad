/*
 * Stores each entry as one file named by its key, with a header that lets a later load() reject
 * what is stale or damaged. store() encodes and hands the file to the writer thread, or writes it
 * at once when none runs; load() reads and decodes. Both take a copy of the folder name first, so
 * no lock is held during their disk work. An empty folder name means the cache is off.
 */
#include "platform/resources/content_cache.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/little_endian.h"
#include "platform/core/log.h"
#include "platform/resources/atomic_file.h"
#include "platform/resources/background_saves.h"

namespace {

constexpr std::string_view MAGIC = "BWCACHE1";
// Magic at 0, version at 8, size at 12, checksum at 20, bytes from 28; decode() uses these offsets
// as plain numbers, so change them together with encode().
constexpr std::size_t HEADER_SIZE = 8 + 4 + 8 + 8;

std::mutex gFolderMutex;
std::string gFolder;

std::string currentFolder() {
  std::lock_guard lock(gFolderMutex);
  return gFolder;
}

// Without slashes or a leading dot, a key such as "../x" is refused and an entry stays directly
// inside the folder.
bool validKey(std::string_view key) {
  if (key.empty() || key.size() > 120 || key.front() == '.') return false;
  for (char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// FNV-1a: enough to tell a torn or bit-rotted entry from a good one.
std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace

void ContentCache::useFolder(const std::string& folder) {
  // Held through the clean-up below, so a store() asking for the folder waits until the old
  // temporary files are gone.
  std::lock_guard lock(gFolderMutex);
  gFolder = folder;
  if (gFolder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(gFolder, error);
  if (error) {
    Log::warning("the cache folder " + gFolder + " cannot be made; everything is made afresh");
    // Clearing the name turns the cache off, so load() and store() return early.
    gFolder.clear();
    return;
  }
  // Entries are written only after this, so any temporary file here is a killed write's.
  AtomicFile::removeStaleTemporaries(gFolder);
}

bool ContentCache::enabled() { return !currentFolder().empty(); }

std::string ContentCache::encode(std::uint32_t version, std::string_view bytes) {
  std::string file(MAGIC);
  LittleEndian::put(file, version, 4);
  LittleEndian::put(file, bytes.size(), 8);
  LittleEndian::put(file, checksum(bytes), 8);
  file.append(bytes);
  return file;
}

std::optional<std::string> ContentCache::decode(std::string_view file, std::uint32_t version) {
  // The length test comes first: it keeps the fixed-offset reads in bounds and the subtraction
  // below from wrapping.
  if (file.size() < HEADER_SIZE || file.substr(0, MAGIC.size()) != MAGIC) return std::nullopt;
  if (LittleEndian::get(file, 8, 4) != version) return std::nullopt;
  const std::uint64_t size = LittleEndian::get(file, 12, 8);
  // Five bytes make a 33-byte file; cut to 30, it holds 2 where the header says 5, and is refused.
  if (size != file.size() - HEADER_SIZE) return std::nullopt;
  std::string_view bytes = file.substr(HEADER_SIZE);
  if (LittleEndian::get(file, 20, 8) != checksum(bytes)) return std::nullopt;
  return std::string(bytes);
}

// Looks only at the disk, so an entry still waiting on the writer thread is not seen yet.
std::optional<std::string> ContentCache::load(std::string_view key, std::uint32_t version) {
  const std::string folder = currentFolder();
  if (folder.empty() || !validKey(key)) return std::nullopt;
  std::ifstream in(folder + "/" + std::string(key), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream file;
  file << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // An empty or shortened file needs no test of its own here, since decode() refuses it.
  return decode(file.str(), version);
}

void ContentCache::store(std::string_view key, std::uint32_t version, std::string_view bytes) {
  const std::string folder = currentFolder();
  if (folder.empty() || !validKey(key)) return;
  const std::string path = folder + "/" + std::string(key);
  // With the window's writer thread running, the frame that made the entry does not wait
  // for the disk.
  if (BackgroundSaves::handOver(path, encode(version, bytes))) return;
  // Reached only when no writer took the entry; a failure costs the caller nothing but making it
  // again next time.
  if (!AtomicFile::write(path, encode(version, bytes))) {
    Log::debug("the cache entry " + std::string(key) + " was not kept");
  }
}
