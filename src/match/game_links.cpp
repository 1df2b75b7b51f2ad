// The match's links to the process-wide parts while it runs: the input dispatcher, the
// profile's sound setting and the host bridge (the versus opponent's item messages).
#include "input/input_manager.h"
#include "match/game.h"
#include "profile/constant_data.h"
#include "profile/player_info.h"
#include "services/adapter.h"
#include "services/adapter_match.h"

/// What the bridge may do to the match.
class GameAdapterLink : public AdapterMatch {
 public:
  explicit GameAdapterLink(Game& game) : _game(game) {}
  int currentPlayer() const override { return _game.currentPlayer; }
  bool isBallStandingBy() const override {
    return _game.parts().ball != nullptr && _game.parts().ball->ballStatus() == BallStatus::STAND_BY;
  }
  void item_SizeUp(bool enable) override { _game.item_SizeUp(enable); }
  void item_gutterBlocker(bool enable) override { _game.item_gutterBlocker(enable); }
  void item_randomBonusPin(bool enable) override { _game.item_randomBonusPin(enable); }
  void item_twinBall(bool enable) override { _game.item_twinBall(enable); }
  void item_ghostBall(bool enable) override { _game.item_ghostBall(enable); }

 private:
  Game& _game;
};

void Game::linkProcessParts() {
  PlayerInfo& profile = PlayerInfo::Instance();
  _ballListener = profile.ballDelegate.add([this](int index) { changedBall(index); });
  _soundListener = profile.soundDelegate.add([this](bool isSound) { changedSound(isSound); });
  _enemyBallListener = GameManager::Instance().enemyBallChange.add([this](int index) { changedEnemyBall(index); });

  _input = &InputManager::Instance();
  _touchListener = _input->touchEvent.add(
      [this](int phase, int id, float x, float y, float dx, float dy) { onTouch(phase, id, x, y, dx, dy); });
  _keyListener = _input->keyEvent.add([this](int keyCode) { onKey(keyCode); });

  _adapterLink = std::make_unique<GameAdapterLink>(*this);
  Adapter::Instance().setMatch(_adapterLink.get());
}

void Game::unlinkProcessParts() {
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.ballDelegate.remove(_ballListener);
  profile.soundDelegate.remove(_soundListener);
  GameManager::Instance().enemyBallChange.remove(_enemyBallListener);
  // Objects are freed only at the end of the frame, so the dispatcher is still there
  // even when the scene change destroys it together with the match.
  if (_input != nullptr) {
    _input->touchEvent.remove(_touchListener);
    _input->keyEvent.remove(_keyListener);
    _input = nullptr;
  }
  if (Adapter::Instance().match() == _adapterLink.get()) Adapter::Instance().setMatch(nullptr);
  _adapterLink.reset();
}
