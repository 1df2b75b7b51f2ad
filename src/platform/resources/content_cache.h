// What is slow to make and always comes out the same (synthesized sounds, generated
// pictures, compiled shader programs) is kept in the data folder's "cache" folder, each
// entry stamped with the version of the code that made it, so a start-up after the first
// reads it back instead of making it again. A missing, stale or damaged entry is simply
// made again; the cache is a saving, never a need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ContentCache {
 public:
  /// Keeps entries in `folder` from now on (the window game passes its data folder's
  /// "cache"); an empty folder turns the cache off, as it is until this is called.
  static void useFolder(const std::string& folder);
  static bool enabled();

  /// The bytes stored under `key` by the same `version`, or nothing. Keys are names of
  /// letters, digits, '-', '_' and '.'; any other key is never found.
  static std::optional<std::string> load(std::string_view key, std::uint32_t version);
  /// Stores `bytes` under `key` (atomically, so a reader never sees half an entry; on
  /// the writer thread when BackgroundSaves runs). Failures are logged and otherwise
  /// ignored. Safe to call from any thread.
  static void store(std::string_view key, std::uint32_t version, std::string_view bytes);

  /// The entry's file as stored: magic, version, size and checksum, then the bytes.
  static std::string encode(std::uint32_t version, std::string_view bytes);
  static std::optional<std::string> decode(std::string_view file, std::uint32_t version);
};
