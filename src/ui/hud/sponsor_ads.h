// The rewarded video on a computer: no ad network, but our own short sponsor card
// ("SponsorPopup") with a visible five-second countdown and a close button. Watched to the
// end, its reward is paid through the same path a video's reward takes; closed early or
// interrupted, it pays nothing. Nothing leaves the machine.
#pragma once

#include "services/ad_service.h"
#include "ui/framework/ui_screen.h"

class Text;

class SponsorAdService : public AdService {
 public:
  void BannerView(bool) override {}
  void MediumView(bool) override {}
  void ShowInterstitial() override {}
  /// Opens the sponsor card over whatever is showing.
  void ShowRewardAd() override;
  /// A card can always be shown while the game has its screens.
  bool IsRewardReady() const override;

  /// Installs the card as the run's rewarded video (once).
  static void install();
};

class SponsorPopup : public UIScreen {
 public:
  static constexpr float WATCH_SECONDS = 5.0f;
  static constexpr const char* NAME = "SponsorPopup";

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  bool backkey() override;

  /// The close button: pays when the countdown has run out.
  void closeSponsor();
  float secondsLeft() const { return _left; }

 private:
  Text* _countdown = nullptr;
  float _left = WATCH_SECONDS;
  bool _watched = false;
};
