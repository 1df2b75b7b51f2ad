// The data folder's writer thread: the state at each call is what is saved, a burst
// becomes one write of its last state, files reach the disk in the order handed over,
// and the game's exit waits for them.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "platform/resources/background_saves.h"
#include "platform/resources/data_folder.h"
#include "platform/resources/save_writer.h"

namespace {

// A disk that can be held still, so saves pile up behind a write in progress.
class HeldDisk {
 public:
  bool write(const std::string& path, const std::string& bytes, std::string& whyNot) {
    std::unique_lock lock(_mutex);
    _started.notify_all();
    ++_writesStarted;
    _release.wait(lock, [&] { return !_held; });
    files[path] = bytes;
    order.push_back(path + "=" + bytes);
    if (!failNext) return true;
    failNext = false;
    whyNot = "the disk is full";
    return false;
  }
  bool remove(const std::string& path) {
    std::lock_guard lock(_mutex);
    order.push_back(path + " removed");
    return files.erase(path) > 0;
  }
  void hold() {
    std::lock_guard lock(_mutex);
    _held = true;
  }
  void release() {
    {
      std::lock_guard lock(_mutex);
      _held = false;
    }
    _release.notify_all();
  }
  void waitForWrites(int count) {
    std::unique_lock lock(_mutex);
    _started.wait(lock, [&] { return _writesStarted >= count; });
  }
  SaveWriter::WriteFunction writer() {
    return [this](const std::string& p, const std::string& b, std::string& why) { return write(p, b, why); };
  }
  SaveWriter::RemoveFunction remover() {
    return [this](const std::string& p) { return remove(p); };
  }

  std::map<std::string, std::string> files;
  std::vector<std::string> order;
  bool failNext = false;

 private:
  std::mutex _mutex;
  std::condition_variable _release, _started;
  bool _held = false;
  int _writesStarted = 0;
};

}  // namespace

TEST(SaveWriter, WritesWhatWasHandedOverAndExitWaitsForIt) {
  HeldDisk disk;
  SaveWriter writer(disk.writer(), disk.remover());
  std::string state = "gold=10";
  writer.write("player.dat", state);
  state = "gold=99";  // the caller goes on changing its state; the save keeps the old
  writer.finish();
  ASSERT_EQ(disk.files.count("player.dat"), 1u);
  EXPECT_EQ(disk.files["player.dat"], "gold=10");
}

TEST(SaveWriter, ABurstWhileTheDiskIsBusyWritesOnlyItsLastState) {
  HeldDisk disk;
  SaveWriter writer(disk.writer(), disk.remover());
  disk.hold();
  writer.write("player.dat", "save 0");
  disk.waitForWrites(1);  // save 0 is on its way; the rest wait behind it
  for (int i = 1; i <= 50; ++i) writer.write("player.dat", "save " + std::to_string(i));
  EXPECT_EQ(*writer.pending("player.dat"), std::optional<std::string>("save 50"));
  disk.release();
  writer.finish();
  EXPECT_EQ(disk.order, (std::vector<std::string>{"player.dat=save 0", "player.dat=save 50"}));
  EXPECT_EQ(writer.written(), 2u);
}

TEST(SaveWriter, KeepsTheOrderOfFilesSoALaterFileNeverLandsWithoutAnEarlierOne) {
  HeldDisk disk;
  SaveWriter writer(disk.writer(), disk.remover());
  disk.hold();
  writer.write("busy", "x");
  disk.waitForWrites(1);
  writer.write("a", "1");
  writer.write("b", "1");
  writer.write("a", "2");  // newer than b: goes after it
  writer.remove("b");
  disk.release();
  writer.finish();
  EXPECT_EQ(disk.order, (std::vector<std::string>{"busy=x", "a=2", "b removed"}));
}

TEST(SaveWriter, AFailedWriteIsCountedAndAfterFinishWritesHappenAtOnce) {
  HeldDisk disk;
  disk.failNext = true;
  SaveWriter writer(disk.writer(), disk.remover());
  writer.write("player.dat", "lost");
  writer.flush();
  EXPECT_EQ(writer.failures(), 1u);
  EXPECT_EQ(writer.lastFailure("player.dat"), std::optional<std::string>("the disk is full"));
  writer.write("player.dat", "kept");
  writer.flush();
  EXPECT_FALSE(writer.lastFailure("player.dat").has_value());  // the disk took the next one
  writer.finish();
  writer.write("player.dat", "late");  // on the caller's thread now
  EXPECT_EQ(disk.files["player.dat"], "late");
  EXPECT_FALSE(writer.pending("player.dat").has_value());
}

TEST(BackgroundSaves, TheDataFolderReadsWhatIsWaitingAndTheDiskHoldsItAfterFinish) {
  const auto folder = std::filesystem::temp_directory_path() / ("bowling-test-behind-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  BackgroundSaves::start();
  ASSERT_TRUE(DataFolder::write("player.dat", "first"));
  ASSERT_TRUE(DataFolder::write("player.dat", "second"));
  EXPECT_EQ(DataFolder::read("player.dat"), std::optional<std::string>("second"));
  EXPECT_TRUE(DataFolder::exists("player.dat"));
  EXPECT_TRUE(DataFolder::remove("player.dat"));
  EXPECT_FALSE(DataFolder::exists("player.dat"));
  EXPECT_FALSE(DataFolder::read("player.dat").has_value());
  ASSERT_TRUE(DataFolder::write("temp.dat", "kept"));
  BackgroundSaves::finish();
  EXPECT_FALSE(BackgroundSaves::running());
  EXPECT_FALSE(std::filesystem::exists(folder / "player.dat"));
  EXPECT_EQ(DataFolder::read("temp.dat"), std::optional<std::string>("kept"));
  std::filesystem::remove_all(folder);
}

TEST(BackgroundSaves, AFailedSaveIsToldAtTheNextSaveOfThatFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("bowling-test-behind-fail-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(DataFolder::configure(folder.string()));
  BackgroundSaves::start();
  std::string whyNot;
  // A folder that is not there: the write cannot even start its temporary file.
  EXPECT_TRUE(DataFolder::write("gone/player.dat", "one", whyNot));  // handed over; not known yet
  BackgroundSaves::flush();
  std::filesystem::create_directories(folder / "gone");
  EXPECT_FALSE(DataFolder::write("gone/player.dat", "two", whyNot));  // tells of "one"
  EXPECT_FALSE(whyNot.empty());
  BackgroundSaves::flush();  // "two" reached the disk now that the folder is there
  EXPECT_TRUE(DataFolder::write("gone/player.dat", "three", whyNot));
  EXPECT_EQ(BackgroundSaves::finish(), 1u);
  EXPECT_EQ(DataFolder::read("gone/player.dat"), std::optional<std::string>("three"));
  std::filesystem::remove_all(folder);
}
