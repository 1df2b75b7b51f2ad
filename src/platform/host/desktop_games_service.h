// The games service on a desktop: one local player, always able to sign in, whose
// unlocks, step counts and best leaderboard scores are kept in one file of the data
// folder (written atomically on every change), so screens can show them.
//
// File (JSON, members in this order):
//   {"signed_out":false,
//    "achievements":{"<id>":{"unlocked":true,"steps":0},...},
//    "leaderboards":{"<id>":1234,...}}
// An explicit sign-out is remembered, so a later silent sign-in fails until the player
// signs in again on request. A file that cannot be read starts an empty record.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/host/games_service_client.h"

class DesktopGamesService : public GamesServiceClient {
 public:
  struct Achievement {
    bool unlocked = false;
    int steps = 0;
  };

  /// `file` is a path inside the data folder; `totalSteps` gives each incremental
  /// achievement the step count that unlocks it.
  explicit DesktopGamesService(std::string file = "games_service.json",
                               std::map<std::string, int> totalSteps = {});

  /// Told the copy's name when a damaged record was moved aside (the game tells the player).
  std::function<void(const std::string& keptCopy)> keptAside;

  void authenticate(bool silent, Result done) override;
  void signOut() override;
  bool isAuthenticated() const override { return _signedIn; }
  void showAchievementsUI() override;
  void showLeaderboardUI() override;
  void reportProgress(const std::string& achievementId, double percent, Result done) override;
  void setStepsAtLeast(const std::string& achievementId, int steps, Result done) override;
  void reportScore(const std::string& leaderboardId, std::int64_t score, Result done) override;

  /// What the service holds (read from the file on first use).
  const std::map<std::string, Achievement>& achievements();
  const std::map<std::string, std::int64_t>& leaderboards();
  bool isUnlocked(const std::string& achievementId);
  int steps(const std::string& achievementId);
  /// The best score reported to a leaderboard, 0 when none.
  std::int64_t bestScore(const std::string& leaderboardId);

  /// Reads the record from the file again (tests; another program changed it).
  void reload();

 private:
  void ensureLoaded();
  bool store();
  static void finish(const Result& done, bool success);

  std::string _file;
  std::map<std::string, int> _totalSteps;
  bool _loaded = false;
  bool _signedIn = false;
  bool _signedOut = false;
  std::map<std::string, Achievement> _achievements;
  std::map<std::string, std::int64_t> _leaderboards;
};
