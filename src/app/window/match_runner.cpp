// Building and chaining matches.
#include "window/match_runner.h"

#include <algorithm>

#include "content/art/art_dressing.h"
#include "lane/cameras/camera_move.h"
#include "lane/cameras/lane_cameras.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "match/headless/headless_popups.h"
#include "platform/core/time.h"
#include "platform/input/sdl/sdl_input_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "window/camera_bridge.h"
#include "window/look_sync.h"
#include "window/room_sync.h"
#include "window/obstacle_dressing.h"
#include "window/replay_wiring.h"
#include "stage/map_tools.h"
#include "match/match_stage_builder.h"
#include "lane/move_ball.h"
#include "lane/pin.h"
#include "lane/pin_control.h"
#include "services/language_choice.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_text_binding.h"
#include "ui/hud/match_autoplay.h"
#include "ui/menus/game_scenes.h"
#include "ui/versus/versus_match_setup.h"
#include "content/sound/game_sounds.h"
#include "sound/sound_manager.h"

namespace {
/// The stage a player meets next: the one after the last cleared stage.
int nextStageOfProfile() { return std::clamp(PlayerInfo::Instance().clearLevel() + 1, 1, ConstantData::MAX_STAGE); }
}  // namespace

MatchRunner::MatchRunner(Engine& engine, SdlInputSource* input, const AppOptions& options)
    : _engine(engine), _input(input), _options(options) {
  MatchAutoplay::set(options.autoplay);
}

MatchRunner::~MatchRunner() { _match.reset(); }

void MatchRunner::chooseMatchFromOptions() {
  GameManager& manager = GameManager::Instance();
  manager.gameMode = static_cast<GameManager::GameModeType>(_options.mode);
  manager.isBonusStage = _options.bonus && _options.mode == 0;
  if (manager.gameMode == GameManager::GameModeType::MULTI) manager.isComputer = true;
  PlayerInfo::Instance().level = _options.stage > 0 ? _options.stage : nextStageOfProfile();
  _chained = true;
  // The title, which settles the language, is skipped: the match still speaks the
  // player's language.
  LanguageChoice::settle();
  UiTextBinding::followLanguage();
}

const char* MatchRunner::matchScene() {
  const GameManager& manager = GameManager::Instance();
  const bool wide = manager.gameMode == GameManager::GameModeType::PIN_100 || manager.isBonusStage;
  return wide ? ConstantData::SCENE_BONUS : ConstantData::SCENE_GAME;
}

void MatchRunner::start() {
  chooseMatchFromOptions();
  GameScenes::registerAll(_engine.scenes(), [this](Scene& scene) { build(scene); });
  _engine.scenes().loadSceneNow(matchScene());
}

void MatchRunner::build(Scene& scene) {
  _match.reset();  // the last match's world goes before the new one is made
  _endedAt = -1.0;
  GameManager& manager = GameManager::Instance();
  _stage = PlayerInfo::Instance().level;
  SoundManager::PlayBGM(AudioClips::get(SoundNames::BGM_MATCH));

  // The stage builder reads the stage's map and frame files: background, lane, frames,
  // targets and each frame's obstacles.
  MapTools& map = MapTools::createInScene(scene);
  PhysicsMatchOptions options;
  options.stageBuilder = &map;
  options.turnTimer = VersusMatchSetup::addTurnTimer(scene);
  _match = std::make_unique<PhysicsMatch>(buildPhysicsMatchScene(scene, options));
  map.setGame(_match->game);
  if (_match->game != nullptr && _match->popups != nullptr) VersusMatchSetup::attach(scene, *_match->game, *_match->popups);
  scene.createObject("ObstacleDressing").addComponent<ObstacleDressing>();
  // The player throws by hand in the window; screenshots and --autoplay let the
  // computer's aim play.
  MatchAutoplay::applyTo(scene);

  const bool wide = manager.gameMode == GameManager::GameModeType::PIN_100 || manager.isBonusStage;
  DressingOptions dressing;
  const int layout = (_stage - 1) % 5;
  dressing.bgType = wide ? 5 : (_options.bgType >= 0 ? _options.bgType : layout);
  dressing.laneType = wide ? 5 : (_options.laneType >= 0 ? _options.laneType : layout);
  dressing.ballType = _options.ballType >= 0 ? _options.ballType : PlayerInfo::Instance().equipBall();
  ArtDressing::dressScene(scene, dressing);
  // Matches whose builder chooses the room (every mode but a stage without stage
  // content) are dressed again once it has.
  if (_options.bgType < 0 && _options.laneType < 0) scene.createObject("RoomSync").addComponent<RoomSync>(map, dressing);
  LaneCameras& cameras = LaneCameras::install(scene);
  if (_match->cameras != nullptr) {
    if (cameras.camMove != nullptr) cameras.camMove->showsNotice = false;
    scene.createObject("CameraBridge").addComponent<CameraBridge>(*_match->cameras, cameras);
  }
  if (_options.showSubCamera) cameras.useSubCamera(true);
  ReplayWiring::install(scene, *_match, cameras.subCamera != nullptr ? cameras.subCamera : cameras.mainCamera,
                        _options.watchReplays);
  if (_match->ball != nullptr) {
    std::vector<Pin*> pins;
    for (PinControl* rack : _match->racks) pins.insert(pins.end(), rack->_pins.begin(), rack->_pins.end());
    std::vector<GameObject*> models;
    for (const char* path : {"Ball/BallModel", "TwinBall/TwinBallModel"}) {
      if (GameObject* model = scene.find(path)) models.push_back(model);
    }
    // The twin is inactive until its item: find it among all objects.
    if (models.size() < 2) {
      for (const auto& object : scene.objects()) {
        if (object->name() == "TwinBallModel") models.push_back(object.get());
      }
    }
    scene.createObject("LookSync").addComponent<LookSync>(*_match->ball, std::move(pins), std::move(models), _options.ballType);
  }

  // The window's input must take its turn after the scene's own scripted source.
  if (_input != nullptr) {
    _engine.removeSystem(*_input);
    _engine.addSystem(*_input);
  }
  if (_match->game != nullptr) {
    _match->game->matchEnded.add([this](const std::string&) { _endedAt = Time::realtimeSinceStartup(); });
  }
}

void MatchRunner::update() {
  // A player leaves a match's result through its popup; only a computer playing for
  // itself (--autoplay) goes on to the next match by itself.
  if (!_options.autoplay || !_chained) return;
  if (_endedAt < 0.0 || Time::realtimeSinceStartup() - _endedAt < NEXT_MATCH_DELAY) return;
  _endedAt = -1.0;
  if (GameManager::Instance().gameMode == GameManager::GameModeType::STAGE) {
    PlayerInfo::Instance().level = std::min(_stage + 1, ConstantData::MAX_STAGE);
  }
  _engine.scenes().loadScene(matchScene());
}
