// Wiring the instant replay into a match scene.
#include "window/replay_wiring.h"

#include "lane/cameras/replay_camera.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "lane/replay/instant_replay.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "profile/constant_data.h"
#include "ui/hud/ui_ingame.h"

namespace {

/// Hands each counted throw to the replay and the replay to the in-game screen, once
/// the screen is there (it is made after the match's objects).
class ReplayLink : public Component {
 public:
  ReplayLink(InstantReplay& replay, Game& game, bool watchEveryReplay)
      : _replay(replay), _game(game), _watchEveryReplay(watchEveryReplay) {}

  void start() override {
    _counted = _game.ballCounted.add([this](int) { _replay.throwCounted(); });
    _screen = UIIngame::Instance();
    if (UIIngame* screen = _screen) {
      ReplayHooks hooks;
      hooks.hasReplay = [this] { return _replay.hasReplay(); };
      hooks.play = [this] { _replay.play(); };
      hooks.skip = [this](bool restoreTime) { _replay.skip(restoreTime); };
      hooks.playing = [this] { return _replay.playing(); };
      screen->replayOffer().setHooks(std::move(hooks));
    }
  }
  void update() override {
    if (_watchEveryReplay && _screen != nullptr && _screen->replayOffer().offered() && !_replay.playing()) {
      _screen->replayOffer().showReplay();
    }
  }
  void onDestroy() override {
    if (_counted != 0) _game.ballCounted.remove(_counted);
  }

 private:
  InstantReplay& _replay;
  Game& _game;
  bool _watchEveryReplay;
  UIIngame* _screen = nullptr;
  Delegate<int>::Id _counted = 0;
};

/// The ball's turning model, the twin's, then every pin, as the replay records them.
std::vector<Transform*> recordedBodies(Scene& scene, const PhysicsMatch& match) {
  std::vector<Transform*> bodies;
  GameObject* ballModel = scene.find("Ball/BallModel");
  if (ballModel == nullptr) return bodies;
  bodies.push_back(&ballModel->transform());
  // The twin is inactive until its item: find it among all objects.
  for (const auto& object : scene.objects()) {
    if (object->name() == "TwinBallModel") bodies.push_back(&object->transform());
  }
  for (const PinControl* rack : match.racks) {
    for (Pin* pin : rack->_pins) bodies.push_back(&pin->transform());
  }
  return bodies;
}

}  // namespace

namespace ReplayWiring {

InstantReplay* install(Scene& scene, PhysicsMatch& match, const Camera* above, bool watchEveryReplay) {
  if (match.game == nullptr || match.ball == nullptr || match.racks.size() != 1) return nullptr;
  InstantReplay::Parts parts;
  parts.ball = match.ball;
  parts.bodies = recordedBodies(scene, match);
  if (parts.bodies.empty()) return nullptr;
  parts.firstPin = static_cast<int>(parts.bodies.size() - match.racks.front()->_pins.size());
  parts.director = &ReplayCamera::install(scene, above);
  Game* game = match.game;
  parts.isLocalThrow = [game] { return game->currentPlayer != ConstantData::PLAYER_MULTI; };
  InstantReplay& replay = InstantReplay::install(scene, std::move(parts));
  scene.createObject("ReplayLink").addComponent<ReplayLink>(replay, *game, watchEveryReplay);
  return &replay;
}

}  // namespace ReplayWiring
