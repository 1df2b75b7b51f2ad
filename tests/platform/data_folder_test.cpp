// The persistent data folder and atomic writes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/resources/atomic_file.h"
#include "platform/resources/data_folder.h"

namespace fs = std::filesystem;

namespace {
// Checks how the data folder is chosen and how files in it are written, read, removed and set
// aside, including writes that fail. Paths come from freshFolder, which deletes leftovers but
// creates nothing: DataFolder::configure makes the folder, and tests that use AtomicFile alone
// create it themselves. DataFolder remembers its path between calls, so a test configures it
// before reading or writing through it.
fs::path freshFolder(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("bowling-test-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  return folder;
}
}  // namespace

TEST(DataFolder, ChoiceOrderIsFlagThenEnvironmentThenXdg) {
  const fs::path flag = freshFolder("flag");
  const fs::path env = freshFolder("env");
  const fs::path xdg = freshFolder("xdg");
  ::setenv("BOWLING_DATA_DIR", env.c_str(), 1);
  ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  // Both variables are set, yet the argument wins. The added slash must be gone from the path
  // reported next.
  ASSERT_TRUE(DataFolder::configure(flag.string() + "/"));
  EXPECT_EQ(DataFolder::path(), flag.string());
  ASSERT_TRUE(DataFolder::configure());
  EXPECT_EQ(DataFolder::path(), env.string());
  ::unsetenv("BOWLING_DATA_DIR");
  ASSERT_TRUE(DataFolder::configure());
  // BOWLING_DATA_DIR is used as it stands, while XDG_DATA_HOME is a base shared by many programs,
  // so the game takes a subfolder of it.
  EXPECT_EQ(DataFolder::path(), (xdg / "bowling").string());
  EXPECT_TRUE(fs::is_directory(xdg / "bowling"));
  for (const auto& p : {flag, env, xdg}) fs::remove_all(p);
}

TEST(DataFolder, WriteReadRemoveRoundTrip) {
  const fs::path folder = freshFolder("rw");
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  // Four bytes with a zero and a non-ASCII value: a write or read that treated them as C text
  // would stop after the first.
  const std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(DataFolder::write("/player.dat", bytes));
  EXPECT_TRUE(DataFolder::exists("/player.dat"));
  // Read without the leading slash on purpose: both spellings must reach the same file.
  EXPECT_EQ(DataFolder::read("player.dat").value(), bytes);
  EXPECT_TRUE(DataFolder::remove("/player.dat"));
  EXPECT_FALSE(DataFolder::read("/player.dat").has_value());
  fs::remove_all(folder);
}

TEST(AtomicFile, FailedWriteLeavesTheOldFileAndNoLeftovers) {
  const fs::path folder = freshFolder("atomic");
  fs::create_directories(folder);
  const std::string path = (folder / "player.dat").string();
  ASSERT_TRUE(AtomicFile::write(path, "old"));
  // A write into a folder that cannot be written fails before touching the old file.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const bool asRoot = ::geteuid() == 0;  // root ignores folder permissions
  if (!asRoot) {
    EXPECT_FALSE(AtomicFile::write(path, "new"));
  }
  // Write permission has to return before the end, or remove_all could not delete player.dat from
  // the folder.
  fs::permissions(folder, fs::perms::owner_all);
  std::ifstream in(path);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "old");
  // A path whose folder does not exist fails cleanly.
  EXPECT_FALSE(AtomicFile::write((folder / "missing" / "x.dat").string(), "x"));
  // Only player.dat may remain; a temporary left by a failed write would make the count 2.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  fs::remove_all(folder);
}

// A write killed between creating its temporary file and the rename leaves the
// temporary behind; the next start clears those of our own naming, and nothing else.
TEST(DataFolder, StartUpRemovesTheTemporariesOfKilledWrites) {
  const fs::path folder = freshFolder("stale");
  fs::create_directories(folder);
  // These names end in .tmp- and exactly six letters or digits, which marks them as temporaries.
  const std::vector<std::string> stale = {"player.dat.tmp-a1B2c3", "temp_stage.dat.tmp-XXXXXX",
                                          "games_service.json.tmp-000000"};
  // Near misses that must survive: three or seven characters after the dash, no .tmp- part, an
  // underscore among the six, and a copy set aside as damaged.
  const std::vector<std::string> kept = {"player.dat", "player.dat.tmp-abc",      "notes.tmp-abcdefg",
                                         "tmp-abcdef",  "player.dat.tmp-ab_cde", "player.dat.damaged-20240501T183000Z"};
  for (const auto& name : stale) std::ofstream(folder / name) << "half";
  for (const auto& name : kept) std::ofstream(folder / name) << "keep";
  fs::create_directory(folder / "cloud.tmp-abcdef");  // a folder is never ours to remove

  // The clearing happens inside configure, so the files have to be in place before this call.
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder / "cloud.tmp-abcdef"));
  fs::remove_all(folder);
}

TEST(DataFolder, AFolderThatCannotBeMadeIsOneReason) {
  const fs::path file = freshFolder("not-a-folder");
  std::ofstream(file) << "a file where the folder should be";
  std::string whyNot;
  EXPECT_FALSE(DataFolder::configure(file.string(), whyNot));
  EXPECT_NE(whyNot.find(file.string()), std::string::npos);
  // The reason must stay on one line, so a caller can show or log it as a single message.
  EXPECT_EQ(whyNot.find('\n'), std::string::npos);
  fs::remove(file);
}

TEST(DataFolder, KeepAsideMovesTheFileAndNamesTheCopy) {
  const fs::path folder = freshFolder("aside");
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  EXPECT_FALSE(DataFolder::keepAside("/temp_stage.dat"));  // nothing to keep
  std::ofstream(folder / "temp_stage.dat") << "damaged";
  const std::optional<std::string> copy = DataFolder::keepAside("/temp_stage.dat");
  ASSERT_TRUE(copy);
  // rfind with position 0 is a starts-with test; the rest of the name varies. The leading slash is
  // part of the result, which can go straight back into read.
  EXPECT_EQ(copy->rfind("/temp_stage.dat.damaged-", 0), 0u) << *copy;
  EXPECT_FALSE(fs::exists(folder / "temp_stage.dat"));
  EXPECT_EQ(*DataFolder::read(*copy), "damaged");
  fs::remove_all(folder);
}

// A full disk, as the file-size limit makes one even for root: the write says why it
// failed, the old file stays and no temporary is left.
TEST(AtomicFile, AFullDiskIsAFailureWithItsReason) {
  const fs::path folder = freshFolder("full");
  fs::create_directories(folder);
  const std::string path = (folder / "player.dat").string();
  ASSERT_TRUE(AtomicFile::write(path, "old"));
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process; ignored, it lets the oversized write return an error
  // instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit tiny = before;
  // Four bytes leave room for "old" but not for the 16 of the new text. Only the soft limit drops,
  // so the process may raise it again without privileges.
  tiny.rlim_cur = 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  std::string whyNot;
  // The result is stored and checked later, so the limit and the signal handler are restored
  // before an assertion can print or leave the test.
  const bool written = AtomicFile::write(path, "a longer profile", whyNot);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_NE(whyNot.find("player.dat"), std::string::npos);
  std::ifstream in(path);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  fs::remove_all(folder);
}
