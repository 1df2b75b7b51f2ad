// The games-services client seam (sign-in, achievements, leaderboards). Every result
// comes back through a callback on the main loop; a report made while signed out fails.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GamesServiceClient {
 public:
  using Result = std::function<void(bool success)>;

  virtual ~GamesServiceClient() = default;

  /// Signs the local player in; `silent` asks without any user interaction.
  virtual void authenticate(bool silent, Result done) = 0;
  virtual void signOut() = 0;
  virtual bool isAuthenticated() const = 0;

  /// The client's own achievements and leaderboards screens.
  virtual void showAchievementsUI() = 0;
  virtual void showLeaderboardUI() = 0;

  /// Progress in percent (100 unlocks).
  virtual void reportProgress(const std::string& achievementId, double percent, Result done) = 0;
  /// Steps of an incremental achievement: raised to at least `steps`, never lowered.
  virtual void setStepsAtLeast(const std::string& achievementId, int steps, Result done) = 0;
  virtual void reportScore(const std::string& leaderboardId, std::int64_t score, Result done) = 0;
};
