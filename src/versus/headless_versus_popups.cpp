/*
 * Runs the versus popups' logic on frame time without widgets. A start request creates a flow and
 * goes no further; a game-over request settles the result and is then passed on like the other
 * names.
 */
#include "versus/headless_versus_popups.h"

#include "match/game.h"
#include "platform/core/time.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "versus/versus_exchange.h"

HeadlessVersusPopups::HeadlessVersusPopups(Game& game, MatchPopups& others) : _game(game), _others(others) {}

void HeadlessVersusPopups::showPopup(const std::string& name, int param, bool swap) {
  if (name == ConstantData::POPUP_MULTI_START) {
    MultiStartFlow::Hooks hooks;
    hooks.sendReady = [] { VersusExchange::sendReady(); };
    hooks.startMatch = [this] { _game.startCamMove(); };
    // A further start request replaces the flow, so its time counts from zero again.
    _start = std::make_unique<MultiStartFlow>(GameManager::Instance().bettingPrice, std::move(hooks));
    return;
  }
  if (name == ConstantData::POPUP_GAME_OVER) {
    VersusResult::MatchFacts facts;
    facts.isWin = GameManager::Instance().isWin;
    facts.stake = GameManager::Instance().bettingPrice;
    facts.totalScore = _game.getTotalScore(ConstantData::PLAYER_1);
    facts.perfectGame = _game.isPerfectGame(ConstantData::PLAYER_1);
    // Settling comes first, so the popups behind find the match already booked.
    _result.settle(facts);
  }
  _others.showPopup(name, param, swap);
}

void HeadlessVersusPopups::update() {
  if (_start) _start->update(Time::deltaTime());
  _result.update(Time::deltaTime());
}
