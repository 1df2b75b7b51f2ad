// What several menu buttons share: the analytics button event, the games-service screens
// that need a sign-in first, and the maker's other games.
#pragma once

#include <string>

namespace MenuActions {

/// Sends the host's analytics event for a button (category, "SELECT", label).
void buttonEvent(const std::string& category, const std::string& label);
/// Shows the achievements, or asks for a sign-in that shows them afterwards.
void showAchievements();
void showLeaderboards();
/// The maker's other games: their own scene where the module can show it, else the
/// maker's page through the host.
void showMoreGames();
/// Whether versus is open for the profile.
bool isMultiOpen();
/// Stage mode's way in: the stage select, or while this build has none, the profile's
/// next stage in "GameScene".
void enterStageSelect();
/// Leaving a stage match for the menus: the stage select, or while this build has none,
/// the main menu.
void leaveToStageSelect();
/// A versus match against the computer for no stake (the way in while this build has no
/// betting popup).
void startComputerQuickMatch();
/// The profile's next stage: the one after the last cleared.
int nextStage();

}  // namespace MenuActions
