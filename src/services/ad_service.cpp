/*
 * Holds the pointer to the installed ad service and falls back to a built-in one that ignores
 * requests and reports no video ready.
 */
#include "services/ad_service.h"

namespace {

class NoAdService : public AdService {
 public:
  void BannerView(bool) override {}
  void MediumView(bool) override {}
  void ShowInterstitial() override {}
  void ShowRewardAd() override {}
  bool IsRewardReady() const override { return false; }
};

AdService* gInstalled = nullptr;

}  // namespace

AdService& AdService::current() {
  static NoAdService desktop;
  return gInstalled != nullptr ? *gInstalled : desktop;
}

void AdService::install(AdService* service) { gInstalled = service; }
