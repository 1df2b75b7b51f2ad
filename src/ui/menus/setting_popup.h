// The settings: sound, smooth edges (anti-aliasing), notifications, tilt or touch steering, the language (all sixteen,
// switching every text at once), the privacy form, signing in and out of the games
// service, rating the game, the player's id and the version.
#pragma once

#include <string>

#include "ui/framework/ui_screen.h"

class Image;
class Text;

class SettingPopup : public UIScreen {
 public:
  void awake() override;
  void onEnable() override;
  void update() override;
  bool backkey() override;

  void setSound();
  /// Smooth edges on or off; the window keeps the choice in its settings file.
  void setAntiAliasing();
  void setPush();
  void setControlTilt();
  void setControlTouch();
  void setLanguage(const std::string& code);
  void showReview();
  void showFacebook();
  /// The host's free-diamond offer for this player's id (no button on a desktop, whose
  /// host serves no offer).
  void getReward();
  void showGdprPopup();
  /// Signs in, or out when signed in.
  void setSignIn();

  Image* _soundImage = nullptr;
  std::string _spriteSoundOn = "icon/sound_on";
  std::string _spriteSoundOff = "icon/sound_off";
  /// The anti-aliasing button and the half-lit pixels of its icon, lit while it is on.
  Image* _imgAntiAliasing = nullptr;
  GameObject* _antiAliasingEdge = nullptr;
  Image* _imgControlTilt = nullptr;
  Image* _imgControlTouch = nullptr;
  Text* _uuid = nullptr;
  Text* _txtVersion = nullptr;
  GameObject* _btnGdpr = nullptr;
  Text* _txtSignIn = nullptr;
  Image* _imgSignIn = nullptr;

 private:
  void refreshSound();
  void refreshAntiAliasing();
  void refreshControl();
  void refreshLanguage();
  void refreshSignIn();
  bool _signedIn = false;
};
