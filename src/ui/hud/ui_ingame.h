// The screen of a match ("IngameUI"): the score panel of the mode, the notices that pace
// the match (frame, turn, pin state), the stage banner, the item box, the tutorial, the
// steering halves for touch control, and the camera-skip and pause buttons. The match and
// the ball talk to the HUD only through it (MatchScreen and the ball's hooks).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "match/match_screen.h"
#include "ui/framework/ui_screen.h"
#include "ui/hud/item_box.h"
#include "ui/hud/replay_offer.h"
#include "ui/hud/score_panel.h"
#include "ui/hud/tutorial_overlay.h"

class Button;
class Image;
class RectTransform;
class Text;

class UIIngame : public UIScreen, public MatchScreen {
 public:
  static constexpr float FRAME_NOTICE_SECONDS = 1.0f;
  static constexpr float PIN_STATE_NOTICE_SECONDS = 1.0f;
  static constexpr float VERSUS_TURN_NOTICE_SECONDS = 1.0f;
  static constexpr float STRIKE_SWELL_SECONDS = 0.25f;
  static constexpr float STRIKE_FLIGHT_SECONDS = 0.5f;
  static constexpr float CONTROL_BLINK_SECONDS = 0.2f;
  static constexpr float STAGE_ALERT_SECONDS = 1.0f;
  /// Layout units the buttons down the right side move down in a versus match, to clear
  /// the players' bar under the score board.
  static constexpr float VERSUS_BAR_ROOM = 116.0f;

  /// The in-game screen of the scene, or null.
  static UIIngame* Instance();

  void awake() override;
  void onEnable() override;
  void update() override;
  /// Acts as the pause button.
  bool backkey() override;
  /// A pad in a match throws and steers the ball; it does not walk the HUD's buttons.
  bool takesPadFocus() const override { return false; }

  // The match's calls.
  void reset() override;
  void setScore(int player, const std::vector<Score>& scores) override;
  void addFrameBox() override;
  void setVisibleFrame(int frame) override;
  void resetForNextRound() override;
  void setPinVisualizer(int bitmask) override;
  void resetPinVisualizer() override;
  void setBonusPinVisualizer(int bitmask) override;
  void setPinStateNotice(SPLIT_TYPE state, const Score* lastScore, const Score& score, int pinBitmask,
                         int strikeCount) override;
  void setTurnNotice(int player) override;
  void setFrameNotice(int frame) override;
  void setStageAlert(bool visible) override;
  void showBoxSelect(bool isStateChange) override;
  void refreshItemButtons() override { showBoxSelect(false); }
  void showTutorial() override;
  void setTutorialStep(TUTORIAL_STEP step) override;
  INGAME_UI_STAGE uiState() const override { return _uiState; }
  void setUiState(INGAME_UI_STAGE state) override { _uiState = state; }
  void disableItemButton(int itemType);

  // The ball's and the cameras' calls.
  void enableButtonBallController(bool isEnable);
  void setControllerState(int velocity);
  void controlDisableAlert();
  void disableTouchTutorialBlink();
  bool isTutorialShown() const;
  /// The fly-over began: the skip button shows, the stage banner goes after a second.
  void cameraFlightStarted();
  void showCamSkipButton();
  void hideCamSkipButton();

  // The buttons.
  void skipCamMove();
  void showItemBox();
  /// The versus quick-message tray opened or closed.
  void messageBoxShown(bool open);
  /// Opens the in-game ball shop ("BallPopup") while the ball waits for a throw.
  void showBallChange();
  void showBoxSelectWithSound();
  void pause();
  /// The offline turn notice's button (and the back key while it is up).
  void closeTurnNotice();
  void refreshControlAlert();

  // What is shown, for tests and scripts.
  ScorePanel* currentPanel() { return _currentUI; }
  ScorePanel* panel(int mode);
  ItemBoxPanel& itemBox() { return *_itemBox; }
  /// The instant replay's button and overlay (the scene that records throws sets its hooks).
  ReplayOffer& replayOffer() { return *_replayOffer; }
  TutorialOverlay& tutorial() { return *_tutorial; }
  bool isTurnNoticeWaiting() const { return _turnNoticeWaiting; }
  std::string frameNoticeText() const;
  std::string turnNoticeText() const;
  std::string pinCountText() const;
  std::string pinStateText() const;
  std::string stageAlertText() const;
  bool isShown(const char* elementName);

 private:
  Routine closeFrameNotice();
  Routine closePinStateNotice(bool strikeFlight);
  Routine closeTurnNoticeAfter(float seconds);
  Routine tapTurnNoticeAfter(float seconds);
  Routine strikeFlight();
  Routine blinkControlDisabled();
  Routine hideStageAlertAfter(float seconds);
  void finishTurnNotice();
  /// Binds a row button ("useItem/2") by its exact name.
  void bindRow(const std::string& name, std::function<void()> action);
  ScorePanel* choosePanel();
  void placeSideButtons();

  INGAME_UI_STAGE _uiState = INGAME_UI_STAGE::BASE;
  std::optional<ScorePanel> _stageUI, _offlineUI, _multiUI, _100PinUI;
  GameObject* _bonusUI = nullptr;
  ScorePanel* _currentUI = nullptr;
  GameObject* _frameNotice = nullptr;
  Text* _frameNoticeText = nullptr;
  GameObject* _turnNotice = nullptr;
  Text* _turnNoticeText = nullptr;
  GameObject* _pinStateNotice = nullptr;
  GameObject* _pinStateBg = nullptr;
  GameObject* _pinCount = nullptr;
  Text* _pinCountText = nullptr;
  Text* _noticeText = nullptr;
  GameObject* _stageAlert = nullptr;
  Text* _stageText = nullptr;
  GameObject* _itemBoxButton = nullptr;
  GameObject* _ballSelectButton = nullptr;
  GameObject* _btnCamSkip = nullptr;
  GameObject* _btnPause = nullptr;
  GameObject* _btnBallController = nullptr;
  Image* _leftController = nullptr;
  Image* _rightController = nullptr;
  GameObject* _imgControlDisabled = nullptr;
  GameObject* _imgControlAlert = nullptr;
  std::optional<ItemBoxPanel> _itemBox;
  std::optional<TutorialOverlay> _tutorial;
  std::optional<ReplayOffer> _replayOffer;
  bool _turnNoticeWaiting = false;
  RoutineHandle _frameNoticeRoutine;
  RoutineHandle _pinStateRoutine;
  RoutineHandle _controlBlink;
  Vector2 _pinCountHome{0, 0};
  std::vector<std::pair<RectTransform*, Vector2>> _sideButtons;  ///< with their places in the template
};
