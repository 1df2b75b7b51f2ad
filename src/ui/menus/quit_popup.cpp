/*
 * Wires the quit question's buttons to saving and quitting, to the other games and to closing. The
 * ad message sent in onEnable() is matched by the hiding one in onDisable().
 */
#include "ui/menus/quit_popup.h"

#include "platform/core/application.h"
#include "platform/ui/text.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "ui/menus/menu_actions.h"

void QuitPopup::awake() {
  _description = part<Text>("description");
  _btnMore = element("showMoreGames");
  onButton("quitApplication", [this] {
    playButtonSound();
    quitApplication();
  });
  onButton("showMoreGames", [this] {
    playButtonSound();
    showMoreGames();
  });
  onButton("close", [this] { close(); });
}

void QuitPopup::onEnable() {
  Adapter::Instance().send(MESSAGE::SHOW_ADMOB_MIDDLE);
  // The label gets a table key rather than a finished sentence, leaving the lookup to the text
  // system.
  if (_description != nullptr) _description->localizationId = "26";
}

void QuitPopup::onDisable() { Adapter::Instance().send(MESSAGE::HIDE_ADMOB_MIDDLE); }

void QuitPopup::quitApplication() {
  // The profile is written before the loop ends, so nothing of the run is lost.
  PlayerInfo::Instance().save();
  Application::quit();
}

void QuitPopup::showMoreGames() { MenuActions::showMoreGames(); }
