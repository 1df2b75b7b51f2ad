// Pausing the window's match.
#include "window/match_pause.h"

#include "input/input_manager.h"
#include "ui/framework/ui_input_bridge.h"
#include "match/game.h"
#include "match/match_ball.h"
#include "platform/core/time.h"
#include "platform/input/sdl/sdl_input_source.h"

MatchPause::MatchPause(SdlInputSource& input) : _input(input) {
  InputManager& manager = InputManager::Instance();
  // The back key goes to the screen manager; with no screen open (a match without its
  // in-game screen) it pauses here.
  UiInputBridge::backKeyWithoutScreens = [this] { backKey(); };
  UiInputBridge::install();
  // A paused match shows its notice over the whole screen: no touch reaches the lane.
  manager.hasSelectedUi = [this] { return _paused; };
  _focusListener = input.focusChanged.add([this](bool focused) {
    if (!focused) pause();
  });
}

MatchPause::~MatchPause() {
  _input.focusChanged.remove(_focusListener);
  InputManager& manager = InputManager::Instance();
  UiInputBridge::backKeyWithoutScreens = nullptr;
  manager.hasSelectedUi = nullptr;
  resume();
}

void MatchPause::backKey() {
  if (_paused) {
    resume();
    return;
  }
  const Game* game = Game::Instance();
  if (game == nullptr) return;
  const MatchBall* ball = game->parts().ball;
  if (ball != nullptr && ball->ballStatus() == BallStatus::MOVE) return;
  pause();
}

void MatchPause::pause() {
  if (_paused) return;
  _savedScale = Time::timeScale();
  Time::setTimeScale(0.0f);
  _paused = true;
}

void MatchPause::resume() {
  if (!_paused) return;
  Time::setTimeScale(_savedScale);
  _paused = false;
}
