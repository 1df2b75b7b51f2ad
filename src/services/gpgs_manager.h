// The games-service client of the game: sign-in (silent at start-up, interactive on
// request with a follow-up action), sign-out, the service's own screens, achievement
// unlocks and step counts, and leaderboard scores. Sign-in results go back into the
// bridge's incoming side. The client behind it is a seam; on a desktop it is the local
// stand-in that keeps its record in the data folder.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GamesServiceClient;
class DesktopGamesService;

class GPGSManager {
 public:
  using Bytes = std::vector<std::uint8_t>;

  static GPGSManager& Instance();

  /// Sets the client up and tries a silent sign-in (once, at start-up).
  void initGPGS();
  void SignInSilently();
  /// Interactive sign-in; `signInWith` is the follow-up message (0, 14, 29, 30, 31, 32)
  /// and `myData` the player record, kept unless none is given.
  void SignIn(int signInWith, const std::optional<Bytes>& myData);
  /// Signs out, then tells the bridge (so the game is signed out too).
  void SignOut();
  /// The service's own screens; on a desktop the game's own popups list the stand-in's
  /// record (see setDesktopScreens).
  void showAchievements();
  void showLeaderboards();
  void unlockAchievement(const std::string& achiId);
  /// Nothing for step <= 0; never lowers the steps.
  void setStepAchievement(const std::string& achiId, int step);
  void reportLeaderboard(const std::string& leaderId, std::int64_t data);

  /// The result of a sign-in: the bridge's sign-in or sign-out, then the follow-up.
  void signinSuccess(bool isSuccess);

  int signInWith() const { return _signInWith; }
  const Bytes& myData() const { return _myData; }

  /// The client in use: the installed one, else the desktop stand-in.
  GamesServiceClient& client();
  /// Installs a client (not owned); null goes back to the desktop stand-in.
  static void installClient(GamesServiceClient* client);
  /// The desktop stand-in (created on first use in the current data folder).
  static DesktopGamesService& desktopClient();
  /// Forgets the desktop stand-in, so the next use reads the data folder again (tests).
  static void resetDesktopClient();
  /// Back to the start state (tests).
  void reset();

  /// Which screen the desktop stand-in is asked to show.
  enum class Screen { ACHIEVEMENTS, LEADERBOARDS };
  /// The menus' popups that list the desktop stand-in's achievements and best scores
  /// (a device's client draws its own screens).
  static void setDesktopScreens(std::function<void(Screen)> show);

 private:
  void log(const std::string& text) const;
  void logError(const std::string& text) const;

  int _signInWith = 0;
  Bytes _myData;
};
