/*
 * Shows the player's settings and writes each change straight to its owner: sound and steering to
 * the profile, anti-aliasing to the render settings, the language through LanguageChoice. awake()
 * finds the template's elements and binds the buttons, and onEnable() redraws from those owners,
 * so the popup keeps no copy except _signedIn. A setter changes the value first and then calls the
 * matching refresh, which only reads; swapping the two would draw the old state. Elements the
 * template lacks are skipped by the null checks.
 */
#include "ui/menus/setting_popup.h"

#include <utility>

#include "content/ui/ui_theme.h"
#include "localization/xml_localization.h"
#include "platform/render/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_text_settings.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/gpgs_manager.h"
#include "services/language_choice.h"
#include "services/ump_manager.h"
#include "ui/framework/ui_text_binding.h"

namespace {
/// Buttons that play the button sound before they act.
constexpr std::pair<const char*, void (SettingPopup::*)()> SOUNDED_BUTTONS[] = {
    {"setAntiAliasing", &SettingPopup::setAntiAliasing},
    {"showReview", &SettingPopup::showReview},
    {"showGdprPopup", &SettingPopup::showGdprPopup},
    {"setSignIn", &SettingPopup::setSignIn},
};
// The index is cast straight to the enum, so it must lie between 0 and LANGUAGE_COUNT - 1.
const char* languageCode(int index) { return XmlLocalization::languageName(static_cast<XmlLocalization::Language>(index)); }
}  // namespace

void SettingPopup::awake() {
  _soundImage = part<Image>("setSound/icon");
  _imgAntiAliasing = part<Image>("setAntiAliasing");
  _antiAliasingEdge = element("setAntiAliasing/icon/edge");
  _imgControlTilt = part<Image>("setControlTilt");
  _imgControlTouch = part<Image>("setControlTouch");
  _uuid = part<Text>("uuid");
  _txtVersion = part<Text>("version");
  _btnGdpr = element("showGdprPopup");
  _txtSignIn = part<Text>("setSignIn/label");
  _imgSignIn = part<Image>("setSignIn/icon");
  // Sound plays inside setSound (after the switch) and not at all for steering.
  onButton("setSound", [this] { setSound(); });
  onButton("setPush", [this] { setPush(); });
  onButton("setControlTilt", [this] { setControlTilt(); });
  onButton("setControlTouch", [this] { setControlTouch(); });
  for (const auto& [name, action] : SOUNDED_BUTTONS) {
    // In C++17 a structured binding cannot be captured by its plain name, hence "action = action";
    // the copy also outlasts the loop.
    onButton(name, [this, action = action] {
      playButtonSound();
      (this->*action)();
    });
  }
  onButton("close", [this] { close(); });
  // The language buttons are named "language/CODE"; their labels are each language's own name.
  GameObject* languages = element("languages");
  // The null test sits in the loop condition, so a template without a "languages" element binds no
  // language buttons.
  for (int i = 0; languages != nullptr && i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    const std::string code = languageCode(i);
    // Several elements may carry the same language name, and each one found gets the handler.
    for (GameObject* found : UiBuilder::findAll(*languages, "language/" + code)) {
      if (Button* button = found->getComponent<Button>()) {
        // The code is captured by copy, because the string ends with this pass of the loop while
        // the handler stays.
        button->onClick.add([this, code] {
          playButtonSound();
          setLanguage(code);
        });
      }
    }
  }
}

void SettingPopup::onEnable() {
  refreshSound();
  refreshAntiAliasing();
  refreshControl();
  refreshLanguage();
  refreshSignIn();
  if (_uuid != nullptr) _uuid->setText(PlayerInfo::Instance().uuid());
  if (_txtVersion != nullptr) _txtVersion->setText(GameManager::Instance().versionName());
  // Asked on each opening, so the privacy button shows just where isEU() answers true.
  if (_btnGdpr != nullptr) _btnGdpr->setActive(UmpManager::isEU());
}

void SettingPopup::update() {
  // Signing in finishes after the tap (and may fail): the button follows the outcome.
  if (_signedIn != GameManager::Instance().isSignin()) refreshSignIn();
}

void SettingPopup::refreshSound() {
  if (_soundImage != nullptr) _soundImage->setSprite(PlayerInfo::Instance().isSound() ? _spriteSoundOn : _spriteSoundOff);
}

void SettingPopup::refreshAntiAliasing() {
  const bool on = RenderSettings::antiAliasing();
  // Off, the button greys like a switch turned off and its icon shows bare stair steps.
  if (_imgAntiAliasing != nullptr) _imgAntiAliasing->color = on ? UiTheme::PANEL_HEADER : UiTheme::DISABLED;
  // Only the edge piece is switched; the rest of the icon stays in both states.
  if (_antiAliasingEdge != nullptr) _antiAliasingEdge->setActive(on);
}

void SettingPopup::refreshControl() {
  // As in the pause popup, 0 means tilt and any other value counts as touch.
  const bool tilt = PlayerInfo::Instance().controlType() == 0;
  if (_imgControlTilt != nullptr) _imgControlTilt->color = tilt ? UiTheme::ACCENT : UiTheme::PANEL_INSET;
  if (_imgControlTouch != nullptr) _imgControlTouch->color = tilt ? UiTheme::PANEL_INSET : UiTheme::ACCENT;
  for (Image* image : {_imgControlTilt, _imgControlTouch}) {
    if (image == nullptr) continue;
    // True for the chosen button. With tilt on, the tilt image gives true == true and the touch
    // image false == true; with touch on, the touch image gives false == false and is the lit one.
    const bool on = (image == _imgControlTilt) == tilt;
    // Label and icon change with the background, since dark text made for the inset colour is
    // swapped for the on-dark one on the accent.
    if (Text* label = UiBuilder::findComponent<Text>(image->gameObject(), "label")) label->color = on ? UiTheme::TEXT_ON_DARK : UiTheme::TEXT;
    if (Image* icon = UiBuilder::findComponent<Image>(image->gameObject(), "icon")) icon->color = on ? UiTheme::TEXT_ON_DARK : UiTheme::TEXT_MUTED;
  }
}

void SettingPopup::refreshLanguage() {
  GameObject* languages = element("languages");
  if (languages == nullptr) return;
  // The current language is held as a code, the same form languageCode() gives, so a plain string
  // comparison finds the button to light.
  const std::string& current = UiTextSettings::language();
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    const std::string code = languageCode(i);
    for (GameObject* found : UiBuilder::findAll(*languages, "language/" + code)) {
      const bool on = code == current;
      if (Image* image = found->getComponent<Image>()) image->color = on ? UiTheme::ACCENT : UiTheme::PANEL_INSET;
      if (Text* label = UiBuilder::findComponent<Text>(*found, "label")) label->color = on ? UiTheme::TEXT_ON_DARK : UiTheme::TEXT;
    }
  }
}

void SettingPopup::refreshSignIn() {
  // Remembers what is drawn, so update() redraws once for each change instead of every frame.
  _signedIn = GameManager::Instance().isSignin();
  // The button names what a press will do, not the present state: signed in, it shows text 216 and
  // the sign-out icon.
  if (_txtSignIn != nullptr) _txtSignIn->localizationId = _signedIn ? "216" : "215";
  if (_imgSignIn != nullptr) _imgSignIn->setSprite(_signedIn ? "icon/signout" : "icon/signin");
}

void SettingPopup::setSound() {
  PlayerInfo& profile = PlayerInfo::Instance();
  // Sound off takes effect first, so the button is not heard switching it off.
  profile.setSound(!profile.isSound());
  refreshSound();
  playButtonSound();
}

void SettingPopup::setAntiAliasing() {
  RenderSettings::setAntiAliasing(!RenderSettings::antiAliasing());
  refreshAntiAliasing();
}

void SettingPopup::setPush() { playButtonSound(); }

void SettingPopup::setControlTilt() {
  // Setting the type already in use is harmless to the display, as the refresh just draws the same
  // choice again.
  PlayerInfo::Instance().setControlType(0);
  refreshControl();
}

void SettingPopup::setControlTouch() {
  PlayerInfo::Instance().setControlType(1);
  refreshControl();
}

void SettingPopup::setLanguage(const std::string& code) {
  // Applied before followLanguage(), so the bound texts follow the new language and not the old
  // one. The buttons come last, because refreshLanguage() lights the one whose code equals the
  // current language.
  LanguageChoice::apply(code);
  UiTextBinding::followLanguage();
  refreshLanguage();
}

// Sends this game's own package name, so the request is about this game and not one of the others.
void SettingPopup::showReview() { Adapter::Instance().send(MESSAGE::MOREGAMES_GAME, std::string(ConstantData::PACKAGE_NAME)); }

void SettingPopup::showFacebook() { Adapter::Instance().send(MESSAGE::SHOW_FACEBOOK); }

void SettingPopup::getReward() { Adapter::Instance().send(MESSAGE::REWARD, PlayerInfo::Instance().uuid()); }

void SettingPopup::showGdprPopup() { UmpManager::Show(); }

void SettingPopup::setSignIn() {
  // Nothing is redrawn here, since the answer comes later; update() sees isSignin() change and
  // refreshes the button. The 0 stands where MenuActions passes the number of the screen to show.
  if (GameManager::Instance().isSignin()) Adapter::Instance().send(MESSAGE::SIGNOUT);
  else Adapter::Instance().send(MESSAGE::SIGNIN, 0);
}

// The back key does the same as the close button, and the answer is true each time.
bool SettingPopup::backkey() {
  close();
  return true;
}
