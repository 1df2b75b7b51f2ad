// Tells the player, once, about trouble the game met away from any screen: a profile or
// saved match that could not be read and was kept aside, progress that could not be
// saved. The main menu opens it when such notices wait.
#pragma once

#include "profile/player_notices.h"
#include "ui/framework/ui_screen.h"

class Text;

class NoticePopup : public UIScreen {
 public:
  static constexpr const char* NAME = "NoticePopup";

  void awake() override;
  void onEnable() override;

  /// The sentence of a notice in the player's language.
  static std::string textOf(const PlayerNotices::Notice& notice);

  Text* _text = nullptr;
};
