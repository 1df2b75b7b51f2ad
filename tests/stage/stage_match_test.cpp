// A stage match on the shipped stage files: the builder sets the match's frame count
// and the stage's targets, and each frame meets the obstacles of its own frame file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "match/headless/headless_run.h"
#include "lane/scene/physics_match_scene.h"
#include "match/game.h"
#include "match/headless/headless_match_scene.h"
#include "match/headless/headless_popups.h"
#include "match/headless/roll_script.h"
#include "platform/core/random.h"
#include "platform/physics/rigid_body.h"
#include "platform/resources/data_folder.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"
#include "profile/player_info.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"

namespace {

// A data folder of the test's own, so no resume snapshot of another match is picked up.
void useFreshDataFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() /
                      (std::string("bowling-stage-test-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  DataFolder::configure(folder.string());
}

// The number of obstacle entries in a shipped frame file (0 without one).
std::size_t shippedObstacles(int stage, int frame) {
  const auto bytes = Resources::loadBytes(MapTools::frameResource(stage, frame, false));
  if (!bytes) return 0;
  return MapFile::splitFields(*MapFile::decode(*bytes)).size() / MapTools::OBSTACLE_FIELDS;
}

}  // namespace

TEST(StageMatch, PlaysTheShippedStageFrameByFrame) {
  useFreshDataFolder("frames");
  constexpr int STAGE = 140;  // introduces SPIN_3: one in every frame
  HeadlessRunSetup setup;
  setup.level = STAGE;
  setup.seed = 3;
  prepareHeadlessRun(setup);

  Engine engine;
  MapTools& map = MapTools::createInScene(engine.activeScene());
  std::string error;
  RollScript script = *RollScript::parse("10,10,10,10,10,10,10,10,10,10,10,10", error);
  HeadlessMatchOptions options;
  options.stageBuilder = &map;
  HeadlessMatch match = buildHeadlessMatch(engine.activeScene(), script, options);
  map.setGame(match.game);

  std::vector<std::pair<int, std::size_t>> seen;  // frame loaded, obstacles there, per ball
  match.game->ballCounted.add([&](int) { seen.emplace_back(map._selectFrame, map.obstacles().size()); });
  for (int frame = 0; frame < 200000 && !match.popups->finished(); ++frame) engine.runFrame();

  const auto stageBytes = Resources::loadBytes(MapTools::stageResource(STAGE, false));
  MapTools::StageData data;
  ASSERT_TRUE(MapTools::parseStageText("Map/140", *MapFile::decode(*stageBytes), false, data, error));
  EXPECT_EQ(match.game->defaultMaxFrame, data.frameCount);
  EXPECT_EQ(match.game->currentMaxFrame, data.frameCount);
  const GameManager& manager = GameManager::Instance();
  EXPECT_EQ(manager.stageScore1, data.score[0]);
  EXPECT_EQ(manager.stageRewardPerfect, data.reward[3]);
  ASSERT_TRUE(match.popups->finished());
  // A strike per ball: one ball in each ordinary frame, three in the last.
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(data.frameCount + 2));
  for (std::size_t ball = 0; ball < seen.size(); ++ball) {
    const int frame = std::min(static_cast<int>(ball), data.frameCount - 1);
    EXPECT_EQ(seen[ball].first, frame) << "ball " << ball;
    EXPECT_EQ(seen[ball].second, shippedObstacles(STAGE, frame)) << "ball " << ball;
    EXPECT_GT(seen[ball].second, 0u);
  }
}

TEST(StageMatch, AutoplayOnThePhysicsLaneMeetsTheObstacles) {
  useFreshDataFolder("autoplay");
  constexpr int STAGE = 160;  // introduces SHUTTER_3: a row of shutters in every frame
  HeadlessRunSetup setup;
  setup.level = STAGE;
  setup.seed = 11;
  prepareHeadlessRun(setup);

  Engine engine;
  PhysicsMatch match;
  MapTools* map = nullptr;
  engine.scenes().registerScene(ConstantData::SCENE_GAME, [&](Scene& scene) {
    map = &MapTools::createInScene(scene);
    PhysicsMatchOptions options;
    options.stageBuilder = map;
    match = buildPhysicsMatchScene(scene, options);
    map->setGame(match.game);
  });
  engine.scenes().loadSceneNow(ConstantData::SCENE_GAME);
  std::size_t bodies = 0;
  match.game->ballCounted.add([&](int) {
    for (Obstacle* obstacle : map->obstacles()) bodies += obstacle->gameObject().getComponent<RigidBody>() != nullptr;
  });
  while (Time::time() < 1800.0 && !match.popups->finished()) engine.runFrame();

  ASSERT_TRUE(match.popups->finished()) << "the stage played to its end";
  EXPECT_EQ(match.game->defaultMaxFrame, 4);
  EXPECT_GE(match.game->myScore().size(), 5u);
  EXPECT_GE(bodies, match.game->myScore().size()) << "every ball met a frame with an obstacle body";
}
