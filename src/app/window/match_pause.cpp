// Pausing the window's match.
#include "window/match_pause.h"

#include "lane/move_ball.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/scene/engine.h"
#include "profile/player_info.h"
#include "ui/framework/ui_input_bridge.h"
#include "ui/menus/match_pause_entry.h"

namespace {
// The pad steers a rolling ball the way the player chose to steer: tilt or touch.
PadThrow::Roll ballRoll() {
  const MoveBall* ball = Engine::current().scenes().activeScene().findComponent<MoveBall>(false);
  // A scene without a ball and a ball in any state but MOVE give the same answer, so the steering
  // setting is read only while a ball rolls.
  if (ball == nullptr || ball->ballStatus() != BallStatus::MOVE) return PadThrow::Roll::NotRolling;
  return PlayerInfo::Instance().controlType() == 0 ? PadThrow::Roll::SteersByTilt : PadThrow::Roll::SteersByTouch;
}
}  // namespace

MatchPause::MatchPause(SdlInputSource& input) : _input(input) {
  MatchPauseEntry::install();
  UiInputBridge::pauseKeyWithoutScreens = MatchPauseEntry::pauseKey;
  UiInputBridge::ballRoll = ballRoll;
  UiInputBridge::install();
  // The listener captures nothing and acts only on a lost focus; its id is kept so that the
  // destructor can take it off again.
  _focusListener = input.focusChanged.add([](bool focused) {
    if (!focused) MatchPauseEntry::focusLost();
  });
}

// The input source must outlive this object, as its listener is removed here. The hooks are
// static, so destroying one MatchPause also clears those a second one has set.
MatchPause::~MatchPause() {
  _input.focusChanged.remove(_focusListener);
  UiInputBridge::backKeyWithoutScreens = nullptr;
  UiInputBridge::pauseKeyWithoutScreens = nullptr;
  UiInputBridge::ballRoll = nullptr;
}

bool MatchPause::paused() const { return MatchPauseEntry::paused(); }
