// The cache of made content: what was stored by the same version comes back; anything
// else (another version, a torn or altered file, a strange key) is not found, so the
// game makes it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/resources/content_cache.h"

namespace {

// Stores byte strings under a key and a version and checks that they come back only for that same
// pair, and that damaged entries and odd keys yield nothing. The cache's folder is shared by the
// whole process, so CacheFolder sets it for one test and resets it when the test ends. The entry
// format is tested directly through encode and decode, and once more through a file on disk.
struct CacheFolder {
  CacheFolder() {
    path = std::filesystem::temp_directory_path() / ("bowling-test-cache-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    ContentCache::useFolder(path.string());
  }
  ~CacheFolder() {
    ContentCache::useFolder("");
    std::filesystem::remove_all(path);
  }
  std::filesystem::path path;
};

}  // namespace

TEST(ContentCache, GivesBackWhatTheSameVersionStored) {
  CacheFolder folder;
  // The explicit length keeps the zero byte and what follows; without it the string would end at
  // "wood".
  const std::string bytes("wood\0grain", 10);
  ContentCache::store("wood-1.rgba", 3, bytes);
  EXPECT_EQ(ContentCache::load("wood-1.rgba", 3), std::optional<std::string>(bytes));
  EXPECT_FALSE(ContentCache::load("wood-1.rgba", 4).has_value());
  EXPECT_FALSE(ContentCache::load("wood-2.rgba", 3).has_value());
}

TEST(ContentCache, DamagedEntriesAndStrangeKeysAreNotFound) {
  CacheFolder folder;
  const std::string good = ContentCache::encode(1, "samples");
  struct Case {
    const char* what;
    std::string file;
  };
  std::string flipped = good;
  // The size stays the same, so a length check alone would not notice this change.
  flipped.back() ^= 1;
  const Case cases[] = {
      {"empty", ""},
      {"torn header", good.substr(0, 12)},
      {"torn bytes", good.substr(0, good.size() - 1)},
      {"altered byte", flipped},
      {"longer", good + "x"},
      {"not ours", "hello there, this is no cache entry at all"},
  };
  for (const Case& c : cases) EXPECT_FALSE(ContentCache::decode(c.file, 1).has_value()) << c.what;
  EXPECT_EQ(ContentCache::decode(good, 1), std::optional<std::string>("samples"));

  // Written straight to disk, because store would encode its bytes into a good entry.
  std::ofstream(folder.path / "sound-roll.pcm", std::ios::binary) << flipped;
  EXPECT_FALSE(ContentCache::load("sound-roll.pcm", 1).has_value());
  for (const char* key : {"../player.dat", "a/b", "", ".hidden", "space key"}) {
    ContentCache::store(key, 1, "x");
    EXPECT_FALSE(ContentCache::load(key, 1).has_value()) << key;
  }
  // The first key would climb out of the cache folder, so its parent is checked for a stray file.
  EXPECT_FALSE(std::filesystem::exists(folder.path.parent_path() / "player.dat"));
}

TEST(ContentCache, IsOffUntilGivenAFolder) {
  ContentCache::useFolder("");
  EXPECT_FALSE(ContentCache::enabled());
  ContentCache::store("x", 1, "y");
  EXPECT_FALSE(ContentCache::load("x", 1).has_value());
}
