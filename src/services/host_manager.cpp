/*
 * Decides for each outgoing request whether the game serves it itself or the host gets it. The
 * choice depends on the overload as well as the message number: a message is caught only in the
 * overload that names it, and with other arguments the same number goes on to the host. Sign-in,
 * achievements and scores go to GPGSManager, ads to the current AdService, and versus starts back
 * to the Adapter. The queries at the end ask the host and replace empty answers.
 */
#include "services/host_manager.h"

#include "platform/host/host_bridge.h"
#include "services/ad_service.h"
#include "services/adapter.h"
#include "services/gpgs_manager.h"
#include "services/message.h"

namespace {
// Only an empty answer is replaced: "" with fallback "en" gives "en", while "th" stays "th".
std::string orFallback(std::string answer, const char* fallback) {
  return answer.empty() ? std::string(fallback) : answer;
}
}  // namespace

// Looked up on each call rather than stored, so no reference to a replaced host is kept here.
HostBridge& HostManager::host() { return HostBridge::current(); }

void HostManager::send(int type) {
  switch (static_cast<MESSAGE>(type)) {
    // 0 and no record: a plain sign-in request names no follow-up action and leaves the stored
    // record as it was.
    case MESSAGE::SIGNIN: GPGSManager::Instance().SignIn(0, std::nullopt); return;
    case MESSAGE::SIGNOUT: GPGSManager::Instance().SignOut(); return;
    case MESSAGE::SHOW_ACHIEVEMENTS: GPGSManager::Instance().showAchievements(); return;
    case MESSAGE::SHOW_LEADERBOARDS: GPGSManager::Instance().showLeaderboards(); return;
    case MESSAGE::SHOW_ADMOB_BANNER: AdService::current().BannerView(true); return;
    case MESSAGE::HIDE_ADMOB_BANNER: AdService::current().BannerView(false); return;
    case MESSAGE::SHOW_ADMOB_MIDDLE: AdService::current().MediumView(true); return;
    case MESSAGE::HIDE_ADMOB_MIDDLE: AdService::current().MediumView(false); return;
    case MESSAGE::SHOW_ADMOB_INTER: AdService::current().ShowInterstitial(); return;
    case MESSAGE::SHOW_ADMOB_REWARD: AdService::current().ShowRewardAd(); return;
    default: host().send(type); return;
  }
}

void HostManager::send(int type, int data) {
  if (type == toInt(MESSAGE::SIGNIN)) {
    GPGSManager::Instance().SignIn(data, std::nullopt);
    return;
  }
  host().send(type, data);
}

void HostManager::send(int type, const std::string& data) {
  if (type == toInt(MESSAGE::ACHI_UNLOCK)) {
    GPGSManager::Instance().unlockAchievement(data);
    return;
  }
  host().send(type, data);
}

void HostManager::send(int type, const std::string& strData, int intData) {
  if (type == toInt(MESSAGE::LEADER_UPLOAD)) {
    // The score arrives as an int and is widened to the 64-bit value reportLeaderboard takes.
    GPGSManager::Instance().reportLeaderboard(strData, intData);
    return;
  }
  if (type == toInt(MESSAGE::ACHI_STEP)) {
    GPGSManager::Instance().setStepAchievement(strData, intData);
    return;
  }
  host().send(type, strData, intData);
}

void HostManager::send(int type, const Bytes& data) {
  // Both messages are caught only in this byte-record form, which is also the form
  // GPGSManager::signinSuccess uses for MULTIPLAY after a sign-in.
  if (type == toInt(MESSAGE::MULTIPLAY) || type == toInt(MESSAGE::REMATCH)) {
    Adapter::Instance().startComputerVersus();  // the record is not needed against the computer
    return;
  }
  host().send(type, data);
}

void HostManager::send(int type, int data, const Bytes& byteArray) {
  if (type == toInt(MESSAGE::SIGNIN)) {
    GPGSManager::Instance().SignIn(data, byteArray);
    return;
  }
  host().send(type, data, byteArray);
}

void HostManager::send(int type, const std::string& strData0, const std::string& strData1,
                       const std::string& strData2) {
  host().send(type, strData0, strData1, strData2);
}

std::string HostManager::getNationalCode() { return orFallback(host().getNationalCode(), "none"); }
std::string HostManager::getLanguageCode() { return orFallback(host().getLanguageCode(), "en"); }
std::string HostManager::getVersionName() { return orFallback(host().getVersionName(), "1.0.0"); }
// No fallback here: an empty id is returned as it is, so callers must handle "".
std::string HostManager::getUUID() { return host().getDeviceUuid(); }
