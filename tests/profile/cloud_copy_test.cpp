// The cloud copy of the profile: when it is sent and which copy wins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../services/test_doubles.h"
#include "services/message.h"

using ordered_json = nlohmann::ordered_json;

namespace {

// Follows the cloud copy in both directions. Going out, a setter saves the profile and, once
// isCloudSaveAble is on, a waiting cloud change is sent to the host as a SAVE_SAVEDGAME call.
// Coming in, a text handed to Adapter or to jsonParse replaces the profile only if its
// save_version is not lower than the local one. The tests read the recorded host calls and count
// saves, since each save raises the version by one.
class CloudCopyTest : public GameStateTest {
 protected:
  PlayerInfo& profile = PlayerInfo::Instance();
  GameManager& game = GameManager::Instance();

  std::vector<SentCall> cloudSends() const { return host.of(toInt(MESSAGE::SAVE_SAVEDGAME)); }
  // Uses at(0), so a call recorded without arguments throws instead of reading past the end.
  static int versionOf(const SentCall& call) {
    return ordered_json::parse(call.args.at(0))["save_version"].get<int>();
  }
};

}  // namespace

TEST_F(CloudCopyTest, NothingIsSentBeforeCloudSavingIsAllowedAndTheChangeWaits) {
  profile.setDiamond(5);
  EXPECT_TRUE(cloudSends().empty());
  EXPECT_TRUE(profile.isCloud());
  // Allowing cloud saves sends nothing by itself; the next setter that saves carries the waiting
  // change along.
  game.isCloudSaveAble = true;
  profile.setControlType(1);  // not a cloud change, but the earlier one still waits
  ASSERT_EQ(cloudSends().size(), 1u);
  EXPECT_EQ(cloudSends()[0].shape, "str");
  EXPECT_EQ(ordered_json::parse(cloudSends()[0].args[0])["diamond"], 5);
  EXPECT_FALSE(profile.isCloud());
  profile.setControlType(0);  // dirty but no cloud change: no copy
  EXPECT_EQ(cloudSends().size(), 1u);
}

TEST_F(CloudCopyTest, TheSentCopyIsTheSavedText) {
  game.isCloudSaveAble = true;
  profile.setClearLevel(3);
  ASSERT_EQ(cloudSends().size(), 1u);
  const auto bytes = DataFolder::read("/player.dat").value();
  std::string text;
  ASSERT_TRUE(PlayerInfo::decodeFile(bytes, text));
  // The copy is the very text inside the file, so both hold the same save_version; the profile is
  // not serialised a second time.
  EXPECT_EQ(cloudSends()[0].args[0], text);
}

TEST_F(CloudCopyTest, ANewerOrEqualCopyReplacesTheProfileAndIsPushedBack) {
  profile.setDiamond(1);
  profile.setDiamond(2);  // local version 2
  ASSERT_EQ(profile.saveVersion(), 2);
  // The number before the first "|" selects the message and the rest is its text. Version 2 equals
  // the local version, and a tie goes to the cloud copy.
  Adapter::Instance().receiveString("27|{\"save_version\":2,\"diamond\":700,\"uuid\":\"a|b\"}");
  EXPECT_EQ(profile.diamond(), 700);
  EXPECT_EQ(profile.storedUuid(), "a|b");  // a "|" in the text reaches the profile intact
  EXPECT_TRUE(game.isCloudSaveAble);
  ASSERT_EQ(cloudSends().size(), 1u);
  // The accepted copy brought version 2, and the save that pushes it back raises it to 3.
  EXPECT_EQ(versionOf(cloudSends()[0]), 3);
  EXPECT_EQ(ordered_json::parse(cloudSends()[0].args[0])["diamond"], 700);
}

TEST_F(CloudCopyTest, AnOlderCopyNeverReplacesANewerProfile) {
  for (int i = 1; i <= 5; ++i) profile.setWin(i);  // local version 5
  Adapter::Instance().receiveString("27|{\"save_version\":4,\"win\":999,\"diamond\":999}");
  EXPECT_EQ(profile.win(), 5);
  EXPECT_EQ(profile.diamond(), 0);
  // Five setter calls made version 5. Version 4 is refused, and pushing the local profile saves it
  // once more.
  EXPECT_EQ(profile.saveVersion(), 6);  // the local profile was pushed instead
  ASSERT_EQ(cloudSends().size(), 1u);
  EXPECT_EQ(ordered_json::parse(cloudSends()[0].args[0])["win"], 5);
}

TEST_F(CloudCopyTest, ACopyWithoutAVersionAppliesOnlyToAnUnsavedProfile) {
  // A text with no save_version behaves like version 0: it ties with a profile never saved, but
  // loses once setDiamond has made version 1.
  EXPECT_TRUE(profile.jsonParse(R"({"diamond":4})"));
  EXPECT_EQ(profile.diamond(), 4);
  profile.setDiamond(5);
  EXPECT_FALSE(profile.jsonParse(R"({"diamond":40})"));
  EXPECT_EQ(profile.diamond(), 5);
}

TEST_F(CloudCopyTest, AnEmptyCloudSlotPushesTheLocalProfile) {
  Adapter::Instance().receiveString("27|");
  ASSERT_EQ(cloudSends().size(), 1u);
  // The push is the first save of this profile, so the version goes from 0 to 1.
  EXPECT_EQ(versionOf(cloudSends()[0]), 1);
}

TEST_F(CloudCopyTest, ParsingACopyDoesNotWriteTheFile) {
  // Cloud saving is allowed on purpose: even then, parsing alone must neither save nor mark the
  // profile dirty.
  game.isCloudSaveAble = true;
  profile.jsonParse(R"({"save_version":8,"diamond":80})");
  EXPECT_FALSE(DataFolder::exists("/player.dat"));
  EXPECT_FALSE(profile.isDirty());
}

TEST_F(CloudCopyTest, SignInAsksForTheCloudCopyAfterTheReports) {
  game.setSignin(true);
  ASSERT_FALSE(host.sent.empty());
  // Looking at the last host call checks the order too: the cloud copy is requested after anything
  // else sign-in sends.
  EXPECT_EQ(host.sent.back().type, toInt(MESSAGE::LOAD_SAVEDGAME));
  EXPECT_EQ(host.sent.back().shape, "");
  // checkAchievements' step reports with zero counts make no client call; the four
  // leaderboard scores are reported.
  EXPECT_EQ(games.calls.size(), 4u);
}
