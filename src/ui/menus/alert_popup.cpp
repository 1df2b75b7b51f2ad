/*
 * Shows one of two notices and decides what answering it costs. The extra value picks the notice,
 * and the button and the back key both end in cancel(), which branches on the type stored then.
 */
#include "ui/menus/alert_popup.h"

#include "platform/core/time.h"
#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "ui/framework/ui_manager.h"

void AlertPopup::awake() {
  _text = part<Text>("text");
  onButton("cancel", [this] { cancel(); });
}

void AlertPopup::setExtraValue(int type) {
  _type = type == 0 ? ALERT_TYPE::NETWORK_DISCONNECT : ALERT_TYPE::GAMECENTER_REQUIRED;
  if (_type == ALERT_TYPE::GAMECENTER_REQUIRED) {
    if (_text != nullptr) _text->localizationId = "38";
    return;
  }
  if (_text != nullptr) _text->localizationId = "35";
  // Only the disconnect notice stops game time, so cancel() sets the scale back to 1 on that
  // branch alone, before it changes the scene.
  Time::setTimeScale(0.0f);
}

bool AlertPopup::backkey() {
  cancel();
  return true;
}

void AlertPopup::cancel() {
  playButtonSound();
  if (_type == ALERT_TYPE::GAMECENTER_REQUIRED) {
    UIManager::Instance().closePopup();
    return;
  }
  Time::setTimeScale(1.0f);
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setLose(profile.lose() + 1);
  UIManager::Instance().changeScene(ConstantData::SCENE_MAIN);
}
