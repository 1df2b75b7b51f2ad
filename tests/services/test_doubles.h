// Test doubles shared by the profile and services tests: a host that records what the
// game sends, a games-service client that records reports, and a fresh data folder.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/host/games_service_client.h"
#include "platform/host/host_bridge.h"
#include "platform/resources/data_folder.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/gpgs_manager.h"

/// One outgoing call, its arguments as texts.
struct SentCall {
  // The number as it reaches the host, after any conversion from the enum.
  int type = 0;
  std::string shape;  ///< "", "int", "str", "str,int", "bytes", "int,bytes", "str,str,str"
  std::vector<std::string> args;
  // Filled only by the two shapes that carry bytes; numbers and texts go to args.
  std::vector<std::uint8_t> bytes;
};

// Stores each outgoing call in order instead of acting on it, and answers the queries from public
// fields a test may change. The shape names the overload that was called, so a test can tell an
// int 5 from the text "5", which look the same in args.
class RecordingHost : public HostBridge {
 public:
  void send(int type) override { sent.push_back({type, "", {}, {}}); }
  void send(int type, int data) override { sent.push_back({type, "int", {std::to_string(data)}, {}}); }
  void send(int type, const std::string& data) override { sent.push_back({type, "str", {data}, {}}); }
  void send(int type, const std::string& s, int i) override {
    sent.push_back({type, "str,int", {s, std::to_string(i)}, {}});
  }
  void send(int type, const Bytes& data) override { sent.push_back({type, "bytes", {}, data}); }
  void send(int type, int data, const Bytes& b) override {
    sent.push_back({type, "int,bytes", {std::to_string(data)}, b});
  }
  void send(int type, const std::string& a, const std::string& b, const std::string& c) override {
    sent.push_back({type, "str,str,str", {a, b, c}, {}});
  }
  std::string getNationalCode() override { return nationalCode; }
  std::string getLanguageCode() override { return languageCode; }
  std::string getVersionName() override { return versionName; }
  std::string getDeviceUuid() override { return ""; }

  // Returns copies in sending order, so the result stays valid when sent is cleared or grows. An
  // unknown type gives an empty list.
  std::vector<SentCall> of(int type) const {
    std::vector<SentCall> calls;
    for (const auto& call : sent) {
      if (call.type == type) calls.push_back(call);
    }
    return calls;
  }

  std::vector<SentCall> sent;
  std::string nationalCode = "kr";
  std::string languageCode = "ko";
  // Empty by default, which makes the bridge use its own fallback version.
  std::string versionName = "";
};

class RecordingGamesService : public GamesServiceClient {
 public:
  void authenticate(bool silent, Result done) override {
    authentications.push_back(silent);
    // Set before the callback runs, so code called from it already sees the new state in
    // isAuthenticated.
    signedIn = succeed;
    done(succeed);
  }
  void signOut() override { signedIn = false; ++signOuts; }
  bool isAuthenticated() const override { return signedIn; }
  void showAchievementsUI() override { screens.push_back("achievements"); }
  void showLeaderboardUI() override { screens.push_back("leaderboards"); }
  void reportProgress(const std::string& id, double percent, Result done) override {
    // The percentage is cut to a whole number, so 99.9 would be recorded as 99.
    calls.push_back("unlock " + id + " " + std::to_string(static_cast<int>(percent)));
    done(true);
  }
  void setStepsAtLeast(const std::string& id, int steps, Result done) override {
    calls.push_back("steps " + id + " " + std::to_string(steps));
    done(true);
  }
  void reportScore(const std::string& id, std::int64_t score, Result done) override {
    calls.push_back("score " + id + " " + std::to_string(score));
    done(true);
  }

  bool succeed = true;
  bool signedIn = false;
  int signOuts = 0;
  std::vector<bool> authentications;
  std::vector<std::string> screens;
  std::vector<std::string> calls;
};

/// A fresh data folder, profile, game state, host and games service for each test.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process number together keep tests that run at the same time in
    // separate processes out of each other's folders.
    folder = std::filesystem::temp_directory_path() /
             ("bowling-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
              std::to_string(::getpid()));
    // A run that was stopped before TearDown may have left files under the same name.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(DataFolder::configure(folder.string()));
    // The doubles go in before the singletons are reset and before the test body runs, so what the
    // body sends lands in this fixture's recorders.
    HostBridge::install(&host);
    Adapter::Instance().attachToHost();
    Adapter::Instance().setMatch(nullptr);
    // The callback holds a pointer to this fixture, so TearDown has to remove it before the object
    // is gone.
    Adapter::Instance().setSceneChanger([this](const std::string& scene) { scenes.push_back(scene); });
    GPGSManager::installClient(&games);
    GPGSManager::Instance().reset();
    GameManager::Instance().resetForNewRun();
    PlayerInfo::Instance().resetToFresh();
    // Listeners added by an earlier test may refer to its destroyed locals. Clearing them here
    // keeps a change in this test from calling them.
    PlayerInfo::Instance().diamondDelegate.clear();
    PlayerInfo::Instance().goldDelegate.clear();
    PlayerInfo::Instance().ballDelegate.clear();
    PlayerInfo::Instance().soundDelegate.clear();
    PlayerInfo::Instance().muteHook = nullptr;
    GameManager::Instance().enemyBallChange.clear();
  }

  // Resets the profile and game while the recorders and the folder are still in place, then
  // withdraws each pointer into this fixture. The folder goes last, after the steps that might
  // still use it.
  void TearDown() override {
    PlayerInfo::Instance().resetToFresh();
    GameManager::Instance().resetForNewRun();
    Adapter::Instance().setSceneChanger(nullptr);
    GPGSManager::installClient(nullptr);
    GPGSManager::resetDesktopClient();
    HostBridge::install(nullptr);
    Adapter::Instance().attachToHost();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  // Installed by address, which works because the test framework destroys the fixture only after
  // TearDown.
  RecordingHost host;
  RecordingGamesService games;
  // Names of the scenes asked for, in order; nothing is loaded.
  std::vector<std::string> scenes;
};
