// The games-service client and its desktop stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/host/desktop_games_service.h"
#include "services/message.h"
#include "test_doubles.h"

namespace {

class GPGSManagerTest : public GameStateTest {
 protected:
  GPGSManager& gpgs = GPGSManager::Instance();
  GameManager& game = GameManager::Instance();
};

}  // namespace

// Start-up makes one silent attempt. Its success reaches the game, whose last message to the host
// then asks for the saved game.
TEST_F(GPGSManagerTest, ASilentSignInAtStartUpSignsTheGameIn) {
  gpgs.initGPGS();
  EXPECT_EQ(games.authentications, std::vector<bool>{true});
  EXPECT_TRUE(game.isSignin());
  EXPECT_EQ(host.sent.back().type, toInt(MESSAGE::LOAD_SAVEDGAME));
}

// Zero and negative step counts stop in the manager, so the client sees only the report of 2.
TEST_F(GPGSManagerTest, NoStepsAreReportedForZero) {
  gpgs.setStepAchievement("x", 0);
  gpgs.setStepAchievement("x", -3);
  EXPECT_TRUE(games.calls.empty());
  gpgs.setStepAchievement("x", 2);
  EXPECT_EQ(games.calls, std::vector<std::string>{"steps x 2"});
}

// The follow-up is remembered as its message number, 29, before the outcome is known. It stays
// stored after the failure, but its screen is not opened.
TEST_F(GPGSManagerTest, AFailedSignInOpensNoScreen) {
  games.succeed = false;
  Adapter::Instance().send(MESSAGE::SIGNIN, toInt(MESSAGE::SHOW_ACHIEVEMENTS));
  EXPECT_TRUE(games.screens.empty());
  EXPECT_FALSE(game.isSignin());
  EXPECT_EQ(gpgs.signInWith(), 29);
}

TEST_F(GPGSManagerTest, FollowUpsAfterASuccessfulSignIn) {
  Adapter::Instance().send(MESSAGE::SIGNIN, toInt(MESSAGE::SHOW_LEADERBOARDS));
  EXPECT_EQ(games.screens, std::vector<std::string>{"leaderboards"});
  // A 12-byte player record: no nation, 1 win, 2 games, ball 3 and lane 4. It travels with the
  // sign-in and is kept by the manager for the versus start that follows.
  const std::vector<std::uint8_t> record = {0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 4};
  Adapter::Instance().send(MESSAGE::SIGNIN, toInt(MESSAGE::MULTIPLAY), record);
  EXPECT_EQ(gpgs.myData(), record);
  EXPECT_TRUE(game.isComputer);
  EXPECT_EQ(game.gameMode, GameManager::GameModeType::MULTI);
  EXPECT_EQ(scenes, std::vector<std::string>{"GameScene"});
  // A later request without a record keeps the stored one; a silent sign-in keeps the follow-up.
  Adapter::Instance().send(MESSAGE::SIGNIN);
  EXPECT_EQ(gpgs.myData(), record);
  // A sign-in without a follow-up stores 0, replacing the earlier number, although the record is
  // kept.
  EXPECT_EQ(gpgs.signInWith(), 0);
  gpgs.SignInSilently();
  EXPECT_EQ(gpgs.signInWith(), 0);
}

TEST_F(GPGSManagerTest, SignOutTellsTheGame) {
  gpgs.initGPGS();
  ASSERT_TRUE(game.isSignin());
  Adapter::Instance().send(MESSAGE::SIGNOUT);
  EXPECT_EQ(games.signOuts, 1);
  EXPECT_FALSE(game.isSignin());
}

TEST_F(GPGSManagerTest, TheDesktopStandInKeepsItsRecordInTheDataFolder) {
  // Removing the recorder makes the manager use the desktop client, and the reset makes that
  // client start from this test's own folder.
  GPGSManager::installClient(nullptr);
  GPGSManager::resetDesktopClient();
  PlayerInfo& profile = PlayerInfo::Instance();
  // The totals add stage and versus play: 400 + 700 = 1100 strikes passes the 1000 mark, while 12
  // spares do not. 520 wins pass 500, and 150 million gold passes the 100 million mark but not the
  // 5 billion one.
  profile.setStageStrikeCount(400);
  profile.setMultiStrikeCount(700);  // 1100 steps: complete
  profile.setStageSpareCount(12);
  profile.setWin(520);
  profile.setGold(150000000);
  gpgs.initGPGS();  // signs in, checks achievements, submits leaderboards
  DesktopGamesService& desktop = GPGSManager::desktopClient();
  EXPECT_TRUE(desktop.isUnlocked(ConstantData::ACHI_CHIP_100M));
  EXPECT_TRUE(desktop.isUnlocked(ConstantData::ACHI_WIN_500));
  EXPECT_FALSE(desktop.isUnlocked(ConstantData::ACHI_CHIP_5B));
  // The stored steps are not cut off at the goal of 1000.
  EXPECT_EQ(desktop.steps(ConstantData::ACHI_STRIKE_1000), 1100);
  EXPECT_TRUE(desktop.isUnlocked(ConstantData::ACHI_STRIKE_1000));
  EXPECT_EQ(desktop.steps(ConstantData::ACHI_SPARE_1000), 12);
  EXPECT_FALSE(desktop.isUnlocked(ConstantData::ACHI_SPARE_1000));
  EXPECT_EQ(desktop.bestScore(ConstantData::LEADER_MULTI), 520);
  EXPECT_EQ(desktop.bestScore(ConstantData::LEADER_STRIKE), 1100);

  // Steps never go down and a lower score does not replace the best.
  gpgs.setStepAchievement(ConstantData::ACHI_SPARE_1000, 5);
  gpgs.reportLeaderboard(ConstantData::LEADER_MULTI, 3);
  EXPECT_EQ(desktop.steps(ConstantData::ACHI_SPARE_1000), 12);
  EXPECT_EQ(desktop.bestScore(ConstantData::LEADER_MULTI), 520);

  // Another run reads the same record back.
  GPGSManager::resetDesktopClient();
  DesktopGamesService& again = GPGSManager::desktopClient();
  EXPECT_EQ(again.steps(ConstantData::ACHI_SPARE_1000), 12);
  EXPECT_EQ(again.bestScore(ConstantData::LEADER_STRIKE), 1100);
  EXPECT_TRUE(again.isUnlocked(ConstantData::ACHI_WIN_500));
  const auto text = DataFolder::read("games_service.json").value();
  const auto record = nlohmann::ordered_json::parse(text);
  EXPECT_FALSE(record["signed_out"].get<bool>());
  EXPECT_EQ(record["leaderboards"][ConstantData::LEADER_MULTI], 520);
}

// Three clients on one file stand for three runs. The result variable is preset or left at the
// opposite of what is expected where the outcome changes, so a callback that did not run would
// show. A sign-out is stored: the next silent attempt fails, a requested one succeeds and clears
// the mark, and the third run can sign in silently again.
TEST_F(GPGSManagerTest, TheDesktopStandInRefusesReportsWhileSignedOutAndRemembersASignOut) {
  DesktopGamesService desktop("gs.json");
  bool result = true;
  desktop.reportScore("board", 10, [&](bool ok) { result = ok; });
  EXPECT_FALSE(result);
  desktop.authenticate(true, [&](bool ok) { result = ok; });
  EXPECT_TRUE(result);
  desktop.signOut();
  DesktopGamesService later("gs.json");
  later.authenticate(true, [&](bool ok) { result = ok; });
  EXPECT_FALSE(result);  // the player signed out: only a request signs in again
  later.authenticate(false, [&](bool ok) { result = ok; });
  EXPECT_TRUE(result);
  DesktopGamesService third("gs.json");
  third.authenticate(true, [&](bool ok) { result = ok; });
  EXPECT_TRUE(result);
}

TEST_F(GPGSManagerTest, AnUnreadableRecordStartsEmpty) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // client reads it.
  std::ofstream(folder / "gs.json") << "{not json";
  DesktopGamesService desktop("gs.json");
  EXPECT_TRUE(desktop.achievements().empty());
  bool result = false;
  desktop.authenticate(true, [&](bool ok) { result = ok; });
  EXPECT_TRUE(result);
  desktop.reportProgress("a", 100, [&](bool ok) { result = ok; });
  EXPECT_TRUE(result);
  // A second client reads the file anew, which shows that the unreadable text was replaced by a
  // usable record.
  EXPECT_TRUE(DesktopGamesService("gs.json").isUnlocked("a"));
}

namespace {

TEST_F(GPGSManagerTest, AnUnreadableRecordIsKeptAsideAndThePlayerIsTold) {
  // The text breaks off in the middle of a value, as an interrupted write would leave it.
  std::ofstream(folder / "games_service.json") << "{\"achievements\": {\"x\": {\"unlocked\": tr";
  // Empties the notices, so the one found at the end comes from this test.
  GameManager::Instance().playerNotices.takeAll();
  GPGSManager::resetDesktopClient();
  DesktopGamesService& desktop = GPGSManager::desktopClient();
  EXPECT_TRUE(desktop.achievements().empty());
  bool result = false;
  desktop.reportProgress("a", 100, [&](bool ok) { result = ok; });
  // The damaged record was moved aside before anything was written over it.
  int kept = 0;
  // The end of the copy's name is not fixed, so the folder is searched for the prefix; rfind with
  // position 0 matches only at the start of the name.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("games_service.json.damaged-", 0) == 0) {
      ++kept;
      std::ifstream in(entry.path());
      // The extra parentheses keep this from being read as a function declaration.
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(bytes, "{\"achievements\": {\"x\": {\"unlocked\": tr");
    }
  }
  // Exactly one copy, holding the damaged bytes unchanged.
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(GameManager::Instance().playerNotices.has(PlayerNotices::Kind::GAMES_SERVICE_KEPT_ASIDE));
  GPGSManager::resetDesktopClient();
}

}  // namespace
