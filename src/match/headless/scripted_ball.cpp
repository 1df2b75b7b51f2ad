/*
 * Plays one script roll per throw through the roll() coroutine, which startBall() and startAi()
 * begin only from STAND_BY and replay() from any status. The coroutine reports the throw, waits,
 * and lets applyNextRoll() change the racks before it reports the finish line, so the listener
 * finds the pins already down. reset() and stopBall() cancel it by its handle; a roll cancelled
 * before the pins fall stays in the script.
 */
#include "match/headless/scripted_ball.h"

#include "match/game.h"

ScriptedBall::ScriptedBall(RollScript& script, std::vector<ScriptedPinRack*> racks)
    : _script(script), _racks(std::move(racks)) {}

void ScriptedBall::reset(bool) {
  stopRoutine(_rolling);
  _status = BallStatus::STOP;
  _isGutter = false;
  _route.clear();
}

void ScriptedBall::stopBall() {
  stopRoutine(_rolling);
  _status = BallStatus::STOP;
}

void ScriptedBall::startBall(float) {
  if (_status != BallStatus::STAND_BY) return;
  _rolling = startRoutine(roll(0.0f));
}

void ScriptedBall::startAi(const std::vector<Vector3>& route) {
  if (_status != BallStatus::STAND_BY) return;
  _route = route;
  const Game* game = Game::Instance();
  const bool firstBallOfFrame = game != nullptr && game->currentRound == 0;
  // That is 5 + 1 = 6 seconds on the first ball of a frame and 1 second on later ones.
  const float wait = (firstBallOfFrame ? COMPUTER_FIRST_BALL_WAIT_SECONDS : 0.0f) + COMPUTER_SWING_SECONDS;
  stopRoutine(_rolling);
  _rolling = startRoutine(roll(wait));
}

void ScriptedBall::replay(const std::vector<Vector3>& path) {
  _route = path;
  stopRoutine(_rolling);
  _rolling = startRoutine(roll(0.0f));
}

Routine ScriptedBall::roll(float delaySeconds) {
  if (delaySeconds > 0.0f) co_await WaitForSeconds(delaySeconds);
  if (!_script.hasNext()) co_return;  // nobody throws: the run ends here
  _status = BallStatus::MOVE;
  _isGutter = false;
  ++_throws;
  if (_events != nullptr) _events->onBallThrown();
  co_await WaitForSeconds(ROLL_SECONDS);
  // After a roll that cannot be played, the finish line is not reported and the status stays MOVE;
  // error() tells why.
  if (!applyNextRoll()) co_return;
  if (_events != nullptr) _events->onFinishLine();
}

int ScriptedBall::standingCount() const {
  int count = 0;
  for (const ScriptedPinRack* rack : _racks) {
    for (int pin = 0; pin < 10; ++pin) count += (rack->getPinBitmask() >> pin) & 1;
  }
  return count;
}

bool ScriptedBall::applyNextRoll() {
  // Taken before it is checked, so used() already counts this roll and gives its 1-based position
  // for the message.
  const RollScript::Roll roll = _script.take();
  const std::string where = "roll " + std::to_string(_script.used()) + " '" + roll.text + "'";
  switch (roll.kind) {
    case RollScript::Roll::Kind::GUTTER:
      _isGutter = true;
      return true;
    case RollScript::Roll::Kind::COUNT: {
      // Checked before any pin falls, so a rejected count leaves the racks as they were.
      if (roll.value > standingCount()) {
        _error = where + " fells more pins than stand (" + std::to_string(standingCount()) + ")";
        return false;
      }
      int left = roll.value;
      // Racks are kept in pin-number order, so the lowest numbers fall first.
      for (ScriptedPinRack* rack : _racks) {
        // With mask 1020 standing (bits 2 to 9), a count of 2 fells bits 2 and 3 and leaves 1008.
        for (int pin = 0; pin < 10 && left > 0; ++pin) {
          const int bit = 1 << pin;
          if (rack->getPinBitmask() & bit) {
            rack->knockDown(bit);
            --left;
          }
        }
      }
      return true;
    }
    case RollScript::Roll::Kind::MASK: {
      ScriptedPinRack* rack = _racks.empty() ? nullptr : _racks.front();
      // The new mask may only keep pins that stand: with 1020 standing, 1008 passes, but 3 asks
      // for bits 0 and 1 and is refused.
      if (rack == nullptr || (roll.value & ~rack->getPinBitmask()) != 0) {
        _error = where + " stands up pins that are already down (standing " +
                 std::to_string(rack != nullptr ? rack->getPinBitmask() : 0) + ")";
        return false;
      }
      rack->setStanding(roll.value);
      return true;
    }
  }
  return false;
}
