/*
 * Funnels the back key, the pad's Start and a lost focus into pause(). It keeps no state, so each
 * call asks the running match and the screen manager afresh.
 */
#include "ui/menus/match_pause_entry.h"

#include "match/game.h"
#include "match/match_ball.h"
#include "platform/scene/game_object.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_input_bridge.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"

void MatchPauseEntry::install() { UiInputBridge::backKeyWithoutScreens = backKey; }

bool MatchPauseEntry::paused() {
  // Asked before Instance(), so the question can be put with no manager about and is answered with
  // false.
  if (!UIManager::exists()) return false;
  const UIScreen* top = UIManager::Instance().topPopup();
  return top != nullptr && top->gameObject().name() == ConstantData::POPUP_PAUSE;
}

void MatchPauseEntry::backKey() {
  const Game* game = Game::Instance();
  if (game == nullptr) return;
  const MatchBall* ball = game->parts().ball;
  // Only a ball in MOVE blocks the key; a match that has no ball yet still pauses.
  if (ball != nullptr && ball->ballStatus() == BallStatus::MOVE) return;
  pause();
}

void MatchPauseEntry::pause() {
  // With the popup already in front nothing happens, so it is not stacked twice.
  if (Game::Instance() == nullptr || paused()) return;
  UIManager::Instance().showPopup(ConstantData::POPUP_PAUSE, 0, true);
}

void MatchPauseEntry::pauseKey() {
  // The in-game screen decides as for its pause button (not during a notice or a roll).
  UIManager& manager = UIManager::Instance();
  if (manager.topPopup() == nullptr && manager.topScreen() != nullptr) {
    manager.OnBackKey();
    return;
  }
  backKey();
}

void MatchPauseEntry::focusLost() {
  if (!UIManager::Instance().isAlreadyPopup()) pause();
}
