// The main menu, root screen of "MainScene": the four modes, the shop, settings, profile,
// the side menu, the games-service screens, sharing and the maker's other games. Every
// button is named after the operation it calls, so scripts tap them by name.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/routine/routine.h"
#include "ui/framework/ui_screen.h"

class Button;
class RectTransform;
class Text;

class UIMain : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void update() override;
  bool backkey() override;

  // Buttons.
  void setStage();
  void setOffline();
  void setMulti();
  void startMulti();
  void set100Pin();
  /// Spare practice: the leave picker.
  void showPractice();
  void showShop();
  void showProfile();
  void showSetting();
  void showQuit();
  void showSlide();
  void showAchievements();
  void showLeaderboards();
  void showMoregames();
  void showShare();
  void showFacebook();
  void showYoutube();
  void showReview();
  /// The special packs of the menu: the starter, value and item packs (products 6, 7, 8).
  void purchaseSpecial1();
  void purchaseSpecial2();
  void purchaseSpecial3();

  /// Today's attendance number: year * 365 + day of the year (1..366), local date.
  static int todayAttendanceDay();

  GameObject* _mainmenu = nullptr;
  RectTransform* _btnFacebook = nullptr;
  RectTransform* _btnYoutube = nullptr;
  RectTransform* _btnShare = nullptr;
  RectTransform* _btnReview = nullptr;
  GameObject* _btnSlide = nullptr;
  std::shared_ptr<const AudioClip> _bgm;
  GameObject* _imgControlAlert = nullptr;
  Text* _imgTitle = nullptr;
  GameObject* _btnMulti = nullptr;
  GameObject* _labelMultiLock = nullptr;
  /// The lock on the versus button, shown while versus is locked.
  GameObject* _multiLockIcon = nullptr;
  Button* _btnReward = nullptr;
  Text* _goldText = nullptr;
  Text* _diamondText = nullptr;
  /// The price labels of the three special packs.
  Text* _txtSpecialPrice[3] = {nullptr, nullptr, nullptr};

 private:
  void bindButtons();
  void showMenuFacebookOrYoutube();
  void showSpecialPrices();
  Routine blinkMultiLock();
  RoutineHandle _blink;
};
