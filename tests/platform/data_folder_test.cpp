// The persistent data folder and atomic writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/resources/atomic_file.h"
#include "platform/resources/data_folder.h"

namespace fs = std::filesystem;

namespace {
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
  ASSERT_TRUE(DataFolder::configure(flag.string() + "/"));
  EXPECT_EQ(DataFolder::path(), flag.string());
  ASSERT_TRUE(DataFolder::configure());
  EXPECT_EQ(DataFolder::path(), env.string());
  ::unsetenv("BOWLING_DATA_DIR");
  ASSERT_TRUE(DataFolder::configure());
  EXPECT_EQ(DataFolder::path(), (xdg / "bowling").string());
  EXPECT_TRUE(fs::is_directory(xdg / "bowling"));
  for (const auto& p : {flag, env, xdg}) fs::remove_all(p);
}

TEST(DataFolder, WriteReadRemoveRoundTrip) {
  const fs::path folder = freshFolder("rw");
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  const std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(DataFolder::write("/player.dat", bytes));
  EXPECT_TRUE(DataFolder::exists("/player.dat"));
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
  fs::permissions(folder, fs::perms::owner_all);
  std::ifstream in(path);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "old");
  // A path whose folder does not exist fails cleanly.
  EXPECT_FALSE(AtomicFile::write((folder / "missing" / "x.dat").string(), "x"));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  fs::remove_all(folder);
}
