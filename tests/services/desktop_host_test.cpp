// The desktop host: the cloud copy in the data folder, answered between frames.
#include <gtest/gtest.h>

#include "platform/host/desktop_host.h"
#include "services/message.h"
#include "test_doubles.h"

namespace {

class DesktopHostTest : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    HostBridge::install(&desktop);
    Adapter::Instance().attachToHost();
  }
  DesktopHost desktop;
  PlayerInfo& profile = PlayerInfo::Instance();
  GameManager& game = GameManager::Instance();
};

}  // namespace

TEST_F(DesktopHostTest, TheCloudCopyRoundTripsThroughItsFolder) {
  // Sign-in asks for the copy; the empty slot answers on the next frame and the local
  // profile is pushed into it.
  profile.setDiamond(40);
  game.setSignin(true);
  EXPECT_EQ(desktop.pendingCount(), 1u);
  Adapter::Instance().pumpHost();
  const auto stored = DataFolder::read(desktop.cloudFile());
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->find("\"diamond\":40"), std::string::npos);
  EXPECT_TRUE(game.isCloudSaveAble);

  // Another device's newer copy in the cloud replaces the profile on the next sign-in.
  const int newer = profile.saveVersion() + 5;
  ASSERT_TRUE(DataFolder::write(desktop.cloudFile(),
                                "{\"save_version\":" + std::to_string(newer) + ",\"diamond\":900}"));
  game.setSignin(true);
  Adapter::Instance().pumpHost();
  EXPECT_EQ(profile.diamond(), 900);
  EXPECT_EQ(profile.saveVersion(), newer + 1);

  // Every later cloud change is copied at once.
  profile.setDiamond(901);
  EXPECT_NE(DataFolder::read(desktop.cloudFile())->find("\"diamond\":901"), std::string::npos);
}

TEST_F(DesktopHostTest, AnOlderCloudCopyIsIgnored) {
  for (int i = 1; i <= 4; ++i) profile.setDiamond(i);
  std::filesystem::create_directories(folder / "cloud");
  ASSERT_TRUE(DataFolder::write(desktop.cloudFile(), "{\"save_version\":2,\"diamond\":900}"));
  game.setSignin(true);
  Adapter::Instance().pumpHost();
  EXPECT_EQ(profile.diamond(), 4);
  EXPECT_NE(DataFolder::read(desktop.cloudFile())->find("\"diamond\":4"), std::string::npos);
}

TEST_F(DesktopHostTest, ToastsAndUnservedRequests) {
  desktop.send(61, std::string("Connected"));
  EXPECT_EQ(desktop.lastToast(), "Connected");
  desktop.send(38);
  desktop.send(3, HostBridge::Bytes{1, 2});
  EXPECT_EQ(desktop.pendingCount(), 0u);
}
