// The ad service seam (banner, medium rectangle, interstitial, rewarded video). The
// desktop has no ad network: its service shows nothing and never has a video ready.
#pragma once

#include "platform/core/delegate.h"

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void InitAdmob() {}
  virtual void BannerView(bool visible) = 0;
  virtual void MediumView(bool visible) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardAd() = 0;
  /// A rewarded video can be shown now.
  virtual bool IsRewardReady() const = 0;

  /// Raised when the player earned a video's reward (one subscriber: the main menu).
  Delegate<> rewardEarned;

  /// The run's ad service: the installed one, else the desktop one that shows nothing.
  static AdService& current();
  /// Not owned; null goes back to the desktop one.
  static void install(AdService* service);
};
