/*
 * Settles a finished versus match in the profile and then runs the pot animation. settle() has to
 * come first, since update() does nothing before it and takes the outcome and stake from it. The
 * gold is paid in full at once; update() changes only the amounts shown.
 */
#include "versus/versus_result.h"

#include <algorithm>

#include "profile/player_info.h"

bool VersusResult::settle(const MatchFacts& facts) {
  if (_settled) return false;
  _settled = true;
  _outcome = facts.isWin > 0 ? Outcome::WIN : (facts.isWin < 0 ? Outcome::LOSE : Outcome::DRAW);
  _stake = std::max<std::int64_t>(facts.stake, 0);
  PlayerInfo& profile = PlayerInfo::Instance();
  switch (_outcome) {
    case Outcome::WIN: profile.setWin(profile.win() + 1); break;
    case Outcome::LOSE: profile.setLose(profile.lose() + 1); break;
    case Outcome::DRAW: profile.setDraw(profile.draw() + 1); break;
  }
  if (facts.perfectGame) profile.setMultiPerfectCount(profile.multiPerfectCount() + 1);
  profile.setMultiTotalScore(profile.multiTotalScore() + facts.totalScore);
  profile.setMultiBestScore(facts.totalScore);
  _payout = _outcome == Outcome::WIN ? 2 * _stake : (_outcome == Outcome::DRAW ? _stake : 0);
  if (_payout > 0) profile.setGold(profile.gold() + _payout);
  _pot = 2 * _stake;
  return true;
}

void VersusResult::update(float deltaSeconds, const std::function<void()>& playRewardSound) {
  if (!_settled) return;
  _elapsed += std::max(deltaSeconds, 0.0f);
  if (_elapsed < SOUND_DELAY_SECONDS) return;
  if (!_soundPlayed) {
    _soundPlayed = true;
    if (playRewardSound) playRewardSound();
  }
  const double t = std::min(_elapsed - SOUND_DELAY_SECONDS, POT_SECONDS);
  // p runs from 0 to 1 as t runs to 0.5, so the factor 2 belongs to POT_SECONDS. With a stake of
  // 100 at 0.75 s elapsed, p is 0.5: the pot shows 100, a winner 100, and in a draw each side 50.
  const double p = 2.0 * t;
  _pot = 2 * static_cast<std::int64_t>(static_cast<double>(_stake) * (1.0 - p));
  const std::int64_t taken = _outcome == Outcome::DRAW ? _stake : 2 * _stake;
  const auto reward = static_cast<std::int64_t>(p * static_cast<double>(taken));
  _myReward = _outcome != Outcome::LOSE ? reward : 0;
  _enemyReward = _outcome != Outcome::WIN ? reward : 0;
}
