// The end of a match ("GameOverPopup"): the result panel of the mode, and the ways on —
// retry, the next stage, the menus, share, a store review now and then, and a rewarded
// video for two diamonds. The versus result panel ("multi") is a slot its own controller
// fills.
#pragma once

#include <optional>

#include "platform/routine/routine.h"
#include "ui/framework/ui_screen.h"
#include "ui/hud/result_panels.h"

class Button;

class GameoverPopup : public UIScreen {
 public:
  static constexpr float INTERSTIAL_DELAY = 0.4f;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  /// Closes the review request when it is up, else goes to the menus.
  bool backkey() override;

  void retry();
  void next();
  void gotoMain();
  void share();
  void review();
  void closeReview();
  void showRewardAd();

  ResultStagePanel& stagePanel() { return *_stage; }
  ResultPinCountPanel& bonusPanel() { return *_bonus; }
  ResultPinCountPanel& hundredPinPanel() { return *_100Pin; }
  ResultOfflinePanel& offlinePanel() { return *_offline; }
  bool reviewShown() const;
  bool nextEnabled() const;

 private:
  Routine changeSceneAfter(const char* scene, bool interstitial);
  void showPanelOfMode();
  void offerReview();
  void setUpRewardButton();
  bool leaving() const { return _leaving; }

  std::optional<ResultStagePanel> _stage;
  std::optional<ResultPinCountPanel> _bonus;
  std::optional<ResultPinCountPanel> _100Pin;
  std::optional<ResultOfflinePanel> _offline;
  GameObject* _multi = nullptr;
  GameObject* _reviewPopup = nullptr;
  Button* _nextButton = nullptr;
  Button* _retryButton = nullptr;
  Button* _btnRewardAd = nullptr;
  GameObject* _effectShine = nullptr;
  bool _counted = false;
  bool _leaving = false;
};
