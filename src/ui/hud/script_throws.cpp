/*
 * Connects the UI script runner to the running match through two function pointers set by install:
 * one asks whether a throw is possible now, the other prepares it and returns the ball's sideways
 * position.
 */
#include "ui/hud/script_throws.h"

#include "lane/move_ball.h"
#include "lane/throw_gesture.h"
#include "match/game.h"
#include "platform/scene/game_object.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_script_device.h"
#include "ui/hud/ui_ingame.h"

namespace {

// Null when the match has no ball or the ball is of another type, which readyThrow tests for.
MoveBall* ballOf(const Game& game) { return dynamic_cast<MoveBall*>(game.parts().ball); }

float readyThrow(const ThrowGesture& gesture) {
  // Touch steering needs the touch control type: with tilt a level device cancels it.
  if (gesture.steer != 0 && PlayerInfo::Instance().controlType() != 1) PlayerInfo::Instance().setControlType(1);
  const Game* game = Game::Instance();
  const MoveBall* ball = game != nullptr ? ballOf(*game) : nullptr;
  // The ball's local x, or 0 without a match or a ball.
  return ball != nullptr ? ball->transform().localPosition().x : 0.0f;
}

}  // namespace

void ScriptThrows::install() {
  UiScriptMatch::ballPlayable = ballPlayable;
  UiScriptMatch::readyThrow = readyThrow;
}

bool ScriptThrows::ballPlayable() {
  const Game* game = Game::Instance();
  UIIngame* screen = UIIngame::Instance();
  // The null tests come first because the rest of the condition uses the match.
  if (game == nullptr || screen == nullptr || game->isMatchOver() || game->isOrganizing()) return false;
  if (game->currentPlayer == ConstantData::PLAYER_MULTI || !game->isItemUseable()) return false;
  if (screen->uiState() != INGAME_UI_STAGE::BASE || screen->isShown("skipCamMove")) return false;
  // Any open popup blocks the throw.
  return UIManager::Instance().topPopup() == nullptr;
}
