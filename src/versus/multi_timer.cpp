#include "versus/multi_timer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "profile/game_manager.h"

namespace {
/// Whole seconds, rounded half away from zero as the display's number format does.
std::string wholeSeconds(float seconds) { return std::to_string(std::lround(std::max(seconds, 0.0f))); }
}  // namespace

MultiTimer::MultiTimer(std::function<void()> skipRound)
    : _skipRound(std::move(skipRound)), _txtTime(wholeSeconds(BALL_THROW_TIME_LIMIT)) {}

void MultiTimer::show(bool visible) {
  if (visible) {
    _txtTime = wholeSeconds(BALL_THROW_TIME_LIMIT);
  } else {
    stopCheck();
  }
  _shown = visible;
}

void MultiTimer::startCheck() {
  _check = true;
  _elapsed = 0.0f;
  _alertShown = false;
}

void MultiTimer::stopCheck() {
  _check = false;
  _alertShown = false;
}

void MultiTimer::update() { advance(Time::deltaTime()); }

void MultiTimer::advance(float deltaSeconds) {
  if (!_check) return;
  _elapsed += std::max(deltaSeconds, 0.0f);
  _txtTime = wholeSeconds(BALL_THROW_TIME_LIMIT - _elapsed);
  if (_elapsed >= BALL_THROW_TIME_LIMIT - BALL_THROW_ALERT_TIME) _alertShown = true;
  if (_elapsed < BALL_THROW_TIME_LIMIT) return;
  // Time is up: the ball is lost where it stands, and the record says so.
  GameManager::Instance().isSkipRound = true;
  _check = false;
  if (_skipRound) _skipRound();
}
