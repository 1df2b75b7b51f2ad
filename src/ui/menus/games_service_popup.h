// The games service's own screens on a desktop: "AchievementsPopup" lists the ten
// achievements (unlocked, locked, or the steps made toward the incremental ones) and
// "LeaderboardsPopup" the four leaderboards with the best score reported to each, as the
// desktop stand-in of the service holds them, in the player's language.
#pragma once

#include <vector>

#include "ui/framework/ui_screen.h"

class Text;

class GamesServicePopup : public UIScreen {
 public:
  static constexpr const char* ACHIEVEMENTS = "AchievementsPopup";
  static constexpr const char* LEADERBOARDS = "LeaderboardsPopup";

  /// Makes the games service open these popups on a desktop.
  static void install();

  void awake() override;
  void onEnable() override;

  bool isLeaderboards() const { return _isLeaderboards; }

 private:
  void build();
  void refresh();
  bool _isLeaderboards = false;
  std::vector<GameObject*> _rows;
};
