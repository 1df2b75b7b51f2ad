// The end of a match ("GameOverPopup"): the result panel of the mode, and the ways on —
// retry, the next stage, the menus, share, a store review now and then, and a rewarded
// video for two diamonds. A versus match shows the versus result panel (ResultMultiManager)
// like the other modes' panels; leaving the popup's scene leaves the match's room, once.
#pragma once

#include <optional>
#include <vector>

#include "platform/routine/routine.h"
#include "ui/framework/ui_screen.h"
#include "ui/hud/result_panels.h"
#include "ui/versus/result_multi_manager.h"

class Button;
class RectTransform;

class GameoverPopup : public UIScreen {
 public:
  static constexpr float INTERSTIAL_DELAY = 0.4f;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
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
  ResultMultiManager& multiPanel() { return *_multi; }
  bool reviewShown() const;
  bool nextEnabled() const;
  bool retryEnabled() const;

 private:
  Routine changeSceneAfter(const char* scene, bool interstitial);
  void showPanelOfMode();
  void centreWaysOnWithoutNext(bool nextHidden);
  void offerReview();
  void setUpRewardButton();
  void watchVersusRetry();
  bool leaving() const { return _leaving; }

  std::optional<ResultStagePanel> _stage;
  std::optional<ResultPinCountPanel> _bonus;
  std::optional<ResultPinCountPanel> _100Pin;
  std::optional<ResultOfflinePanel> _offline;
  std::optional<ResultMultiManager> _multi;
  GameObject* _multiRoot = nullptr;
  GameObject* _reviewPopup = nullptr;
  Button* _nextButton = nullptr;
  struct WayOn {
    RectTransform* rect;
    float templateX;
    float centredX;
  };
  std::vector<WayOn> _waysOn;  // home and retry with their two places
  Button* _retryButton = nullptr;
  Button* _btnRewardAd = nullptr;
  GameObject* _effectShine = nullptr;
  bool _counted = false;
  bool _leaving = false;
  /// A rematch was asked of a person: retry waits until the computer takes the match.
  bool _rematchAsked = false;
};
