// Throwing the local players' balls in headless physics matches.
#include "lane/scene/auto_bowler.h"

#include "lane/computer.h"
#include "lane/move_ball.h"
#include "match/game.h"
#include "platform/core/time.h"
#include "platform/input/scripted_input_source.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"

AutoBowler::AutoBowler(Game& game, MoveBall& ball, Computer& computer)
    : _game(game), _ball(ball), _computer(&computer) {}

AutoBowler::AutoBowler(Game& game, MoveBall& ball, ScriptedInputSource& input, std::vector<ThrowGesture> throws)
    : _game(game), _ball(ball), _input(&input), _throws(std::move(throws)) {}

bool AutoBowler::isOutOfThrows() const {
  // _next moves on as soon as a gesture is queued, so _busy is what tells a last throw still being
  // swung from a list that is finished. Under autoplay _input is null and the result is false.
  return _input != nullptr && _next >= _throws.size() && _ball.ballStatus() == BallStatus::STAND_BY && !_busy;
}

void AutoBowler::update() {
  const bool myThrow = _game.currentPlayer != ConstantData::PLAYER_MULTI && !_game.isOrganizing() &&
                       !_game.isMatchOver();
  // The ball leaving STAND_BY shows that the throw was released. Clearing both fields here gives
  // the next ball its full aiming time.
  if (!myThrow || _ball.ballStatus() != BallStatus::STAND_BY) {
    _standingBy = 0.0f;
    _busy = false;
    return;
  }
  // The ball stays in STAND_BY during the swing, so without this return another throw would be
  // started after the next aiming pause.
  if (_busy) return;  // the swing is under way
  _standingBy += Time::deltaTime();
  if (_standingBy < AIM_SECONDS) return;
  _standingBy = 0.0f;
  if (_computer != nullptr) {
    _busy = true;
    _ball.startAi(_computer->getLine(_game.pinBitmask == ConstantData::FULL_RACK, _ball.size() * 0.5f));
  } else if (_next < _throws.size()) {
    _busy = true;
    const ThrowGesture& gesture = _throws[_next++];
    // Touch steering needs the touch control type: with tilt a level device cancels it.
    if (gesture.steer != 0 && PlayerInfo::Instance().controlType() != 1) PlayerInfo::Instance().setControlType(1);
    gesture.queue(*_input, _ball.transform().localPosition().x);
  }
}
