// Pausing the window's match.
#include "window/match_pause.h"

#include "input/input_manager.h"
#include "match/game.h"
#include "match/match_ball.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/scene/game_object.h"
#include "profile/constant_data.h"
#include "ui/framework/ui_input_bridge.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"

MatchPause::MatchPause(SdlInputSource& input) : _input(input) {
  // The back key goes to the screen manager; with no screen open (a match without its
  // in-game screen) it pauses here.
  UiInputBridge::backKeyWithoutScreens = [this] { backKey(); };
  UiInputBridge::install();
  _focusListener = input.focusChanged.add([this](bool focused) {
    if (!focused && !UIManager::Instance().isAlreadyPopup()) pause();
  });
}

MatchPause::~MatchPause() {
  _input.focusChanged.remove(_focusListener);
  UiInputBridge::backKeyWithoutScreens = nullptr;
}

bool MatchPause::paused() const {
  if (!UIManager::exists()) return false;
  const UIScreen* top = UIManager::Instance().topPopup();
  return top != nullptr && top->gameObject().name() == ConstantData::POPUP_PAUSE;
}

void MatchPause::backKey() {
  const Game* game = Game::Instance();
  if (game == nullptr) return;
  // A rolling ball is not paused by the key.
  const MatchBall* ball = game->parts().ball;
  if (ball != nullptr && ball->ballStatus() == BallStatus::MOVE) return;
  pause();
}

void MatchPause::pause() {
  if (Game::Instance() == nullptr || paused()) return;
  UIManager::Instance().showPopup(ConstantData::POPUP_PAUSE, 0, true);
}
