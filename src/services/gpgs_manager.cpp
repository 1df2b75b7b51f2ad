/*
 * Carries sign-in, achievement and score requests to a games-service client and feeds the sign-in
 * results back into the bridge. Both ways of signing in end in signinSuccess, which tells the
 * Adapter first and then sends the follow-up message that SignIn stored. That message runs through
 * Adapter and HostManager and may come back here as showAchievements or showLeaderboards. The
 * follow-up, the player record and the chosen client are state shared by all callers.
 */
#include "services/gpgs_manager.h"

#include <memory>

#include "platform/core/log.h"
#include "platform/host/desktop_games_service.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "services/adapter.h"
#include "services/message.h"

namespace {
// Not owned: the installer must keep the client alive until another one, or null, is installed in
// its place.
GamesServiceClient* gInstalled = nullptr;
std::unique_ptr<DesktopGamesService> gDesktop;
}  // namespace

GPGSManager& GPGSManager::Instance() {
  static GPGSManager instance;
  return instance;
}

DesktopGamesService& GPGSManager::desktopClient() {
  if (!gDesktop) {
    namespace C = ConstantData;
    // Only the three counted achievements are given a step total.
    gDesktop = std::make_unique<DesktopGamesService>(
        "games_service.json", std::map<std::string, int>{{C::ACHI_STRIKE_1000, C::ACHI_STEP_TOTAL},
                                                         {C::ACHI_SPARE_1000, C::ACHI_STEP_TOTAL},
                                                         {C::ACHI_PERFECT_1000, C::ACHI_STEP_TOTAL}});
    // When the client reports a copy it kept aside, the notice is queued in the profile's
    // playerNotices.
    gDesktop->keptAside = [](const std::string& copy) {
      GameManager::Instance().playerNotices.add(PlayerNotices::Kind::GAMES_SERVICE_KEPT_ASIDE, copy);
    };
  }
  return *gDesktop;
}

void GPGSManager::resetDesktopClient() { gDesktop.reset(); }

void GPGSManager::installClient(GamesServiceClient* client) { gInstalled = client; }

GamesServiceClient& GPGSManager::client() {
  // The desktop client is created only if nothing is installed, so an installed client never
  // causes it to be built.
  return gInstalled != nullptr ? *gInstalled : static_cast<GamesServiceClient&>(desktopClient());
}

void GPGSManager::reset() {
  _signInWith = 0;
  _myData.clear();
}

void GPGSManager::log(const std::string& text) const {
  if (ConstantData::DEBUG) Log::debug("GPGSManager - " + text);
}

void GPGSManager::logError(const std::string& text) const {
  if (ConstantData::DEBUG) Log::error("GPGSManager - " + text);
}

void GPGSManager::initGPGS() { SignInSilently(); }

void GPGSManager::SignInSilently() {
  client().authenticate(true, [this](bool success) { signinSuccess(success); });
}

void GPGSManager::SignIn(int signInWith, const std::optional<Bytes>& myData) {
  // Stored before authenticate, because signinSuccess reads both members whenever the answer
  // arrives.
  _signInWith = signInWith;
  // A sign-in without a record keeps the earlier one instead of emptying it.
  if (myData) _myData = *myData;
  client().authenticate(false, [this](bool success) { signinSuccess(success); });
}

void GPGSManager::SignOut() {
  client().signOut();
  Adapter::Instance().receive(toInt(MESSAGE::SIGNOUT));
}

void GPGSManager::signinSuccess(bool isSuccess) {
  if (!isSuccess) {
    logError("signin failed");
    Adapter::Instance().receive(toInt(MESSAGE::SIGNOUT));
    return;
  }
  // The game is marked signed in before the follow-up is sent. For example, SignIn with
  // SHOW_LEADERBOARDS arrives here, goes out through Adapter::send to HostManager::send, and ends
  // in showLeaderboards.
  Adapter::Instance().receive(toInt(MESSAGE::SIGNIN));
  switch (static_cast<MESSAGE>(_signInWith)) {
    case MESSAGE::MULTIPLAY: Adapter::Instance().send(MESSAGE::MULTIPLAY, _myData); break;
    case MESSAGE::SHOW_ACHIEVEMENTS: Adapter::Instance().send(MESSAGE::SHOW_ACHIEVEMENTS); break;
    case MESSAGE::SHOW_LEADERBOARDS: Adapter::Instance().send(MESSAGE::SHOW_LEADERBOARDS); break;
    default: break;
  }
}

void GPGSManager::showAchievements() { client().showAchievementsUI(); }
void GPGSManager::showLeaderboards() { client().showLeaderboardUI(); }

void GPGSManager::unlockAchievement(const std::string& achiId) {
  log("unlock achievements : " + achiId);
  client().reportProgress(achiId, 100.0, [this](bool success) {
    log(success ? "achievement unlock success " : "achievement unlock failed");
  });
}

void GPGSManager::setStepAchievement(const std::string& achiId, int step) {
  if (step <= 0) return;
  log("setstep achievements : " + achiId + ", " + std::to_string(step));
  client().setStepsAtLeast(achiId, step, [this](bool success) {
    log(success ? "achievement set step success" : "achievement set step failed");
  });
}

void GPGSManager::reportLeaderboard(const std::string& leaderId, std::int64_t data) {
  client().reportScore(leaderId, data, [this](bool success) {
    log(std::string("leader submit : ") + (success ? "success" : "false"));
  });
}
