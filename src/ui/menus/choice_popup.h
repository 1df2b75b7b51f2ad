// A yes / no question whose text and answers depend on its type, the extra value it is
// shown with: short of chips or diamonds, resume a saved match, quit or retry a match.
#pragma once

#include "platform/routine/routine.h"
#include "ui/framework/ui_screen.h"

class Text;

class ChoicePopup : public UIScreen {
 public:
  enum class CHOICE_POPUP_TYPE {
    NONE = 0,
    PURCHASE_DIAMOND = 1,
    PURCHASE_GOLD = 2,
    PURCHASE_DIAMOND_INGAME = 3,
    PURCHASE_GOLD_INGAME = 4,
    QUIT_INGAME = 5,
    CONTINUE_STAGE = 6,
    CONTINUE_OFFLINE = 7,
    GOTO_MAIN = 8,
    RETRY = 9,
  };
  /// Real seconds between asking for an interstitial and the scene change.
  static constexpr float INTERSTIAL_DELAY = 0.4f;
  /// The question's text id of each type (0 for none).
  static int textIdOf(CHOICE_POPUP_TYPE type);

  void awake() override;
  void onEnable() override;
  /// 0 keeps the type and text; 1..9 set both; other values set the type only.
  void setExtraValue(int extraValue) override;
  /// The yes button.
  void OnClick();
  /// The no button (and the back key).
  void close() override;

  CHOICE_POPUP_TYPE _popupType = CHOICE_POPUP_TYPE::NONE;
  Text* _descriptionText = nullptr;

 private:
  void resumeStage();
  void closeThen(const char* popup, int extraValue);
  void hideMiddleAdAndClose();
  Routine gotoMainWithAdmob();
  Routine retryWithAdmob();
};
