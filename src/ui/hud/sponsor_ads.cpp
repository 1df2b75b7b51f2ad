/*
 * Stands in for a rewarded video with a timed popup. ShowRewardAd opens the card, onEnable
 * restarts the countdown, update runs it down and sets _watched at zero, and closeSponsor pays
 * only if that flag is set.
 */
#include "ui/hud/sponsor_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "profile/game_manager.h"
#include "services/adapter.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud_parts.h"

namespace {
constexpr int TEXT_CONTINUE_VIDEO = 853;
constexpr int TEXT_DIAMOND_VIDEO = 854;
}  // namespace

void SponsorAdService::ShowRewardAd() {
  if (UIManager::exists()) UIManager::Instance().showPopup(SponsorPopup::NAME, 0, false);
}

bool SponsorAdService::IsRewardReady() const { return UIManager::exists() && UIManager::hasClass("SponsorPopup"); }

void SponsorAdService::install() {
  // Static, so the registered pointer stays valid after this function returns.
  static SponsorAdService service;
  AdService::install(&service);
}

void SponsorPopup::awake() {
  _countdown = part<Text>("panel/countdown");
  onButton("closeSponsor", [this] {
    playButtonSound();
    closeSponsor();
  });
}

void SponsorPopup::onEnable() {
  _left = WATCH_SECONDS;
  _watched = false;
  if (Text* caption = part<Text>("panel/caption")) {
    caption->setText(HudParts::format(GameManager::Instance().isRewardContinue ? TEXT_CONTINUE_VIDEO : TEXT_DIAMOND_VIDEO));
  }
  HudParts::show(element("panel/done"), false);
  // Fills in the countdown at once instead of leaving the old text until the next frame.
  update();
}

void SponsorPopup::onDisable() {
  // Hidden any other way than by the close button (a scene change): nothing is paid.
  _left = WATCH_SECONDS;
}

void SponsorPopup::update() {
  // Real seconds: the card runs over a paused match too.
  _left = std::max(_left - Time::unscaledDeltaTime(), 0.0f);
  // Rounded up, so 4.2 seconds left reads 5 and the text goes blank only at zero.
  if (_countdown != nullptr) _countdown->setText(_left > 0 ? std::to_string(static_cast<int>(std::ceil(_left))) : "");
  // The flag makes the finished mark appear once and not on every later frame.
  if (_left <= 0 && !_watched) {
    _watched = true;
    HudParts::show(element("panel/done"), true);
  }
}

void SponsorPopup::closeSponsor() {
  // Copied and cleared before the popup closes, so a second call cannot pay again for the same
  // viewing.
  const bool paid = _watched;
  _watched = false;
  UIManager::Instance().closePopup();
  if (!paid) return;
  AdService& ads = AdService::current();
  // A registered handler takes the reward; without one it goes out as a message through the
  // adapter.
  if (ads.rewardEarned.empty()) Adapter::Instance().receive(static_cast<int>(MESSAGE::ADMOB_REWARD_RECEIVE));
  else ads.rewardEarned();
}

bool SponsorPopup::backkey() {
  // The back key follows the button's path, so it also pays once the countdown is over.
  closeSponsor();
  return true;
}
