// One autoplayed stage on the physics lane.
#include "physics_bowler.h"

#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "match/headless/headless_popups.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "stage/map_tools.h"

namespace PhysicsBowler {

// Gets the score by building the scene, running frames until the match's popups finish, and
// reading the total from the game. The generator is seeded and the singletons are set before the
// scene exists, so its construction already sees this run's seed, mode and level.
std::optional<int> playStage(int stage, bool bonus, unsigned long long seed) {
  Log::setLevel(Log::Level::ERROR);
  Random::global().seed(seed);
  GameManager& manager = GameManager::Instance();
  manager.resetForNewRun();
  manager.gameMode = GameManager::GameModeType::STAGE;
  manager.isBonusStage = bonus;
  PlayerInfo::Instance().level = stage;
  // The tutorials would wait for a player; the calibration bowler needs none.
  PlayerInfo::Instance().setControlTouchTutorial(true);

  // Declared outside the block so the result outlives the engine and match. It stays empty when
  // the time limit ends the loop first.
  std::optional<int> total;
  {
    Engine engine;
    PhysicsMatch match;
    engine.scenes().registerScene(ConstantData::SCENE_GAME, [&match](Scene& scene) {
      MapTools& map = MapTools::createInScene(scene);
      PhysicsMatchOptions options;
      options.stageBuilder = &map;
      match = buildPhysicsMatchScene(scene, options);
      map.setGame(match.game);
    });
    // Runs the builder registered above, which fills match; the loop below dereferences
    // match.popups, so loading must come first.
    engine.scenes().loadSceneNow(ConstantData::SCENE_GAME);
    while (Time::time() < LONGEST_STAGE_SECONDS && !match.popups->finished()) engine.runFrame();
    if (match.popups->finished()) total = match.game->getTotalScore(ConstantData::PLAYER_1);
  }
  return total;
}

}  // namespace PhysicsBowler
