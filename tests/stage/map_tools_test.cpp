// Loading stage and frame files into the scene, GameManager and the match.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "stage/map_tools.h"
#include "stage/stage_backdrop.h"
#include "stage_test_support.h"

namespace {

// Loads small hand-written map files through MapTools and checks what reaches the scene, the
// GameManager singleton and the frame count listener. Each test writes a file under the scratch
// asset root, calls a load method and compares backdrops, obstacles and the captured log lines. A
// refused stage file must keep the previous stage, while a refused frame file must leave no
// obstacles at all. GameManager and the log sink are global, so set-up resets or installs them
// before the map is created, and tear-down takes the sink out again.
class MapToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The singleton outlives a fixture, so scores and rewards of an earlier test would otherwise
    // still be there to be compared.
    GameManager::Instance().resetForNewRun();
    Log::setSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    // Comes after the reset and the sink, so anything logged from here on lands in `logged`.
    map = &MapTools::createInScene(engine.activeScene());
    map->setFrameCountListener([this](int frames) { frameCount = frames; });
  }
  // The sink lambda holds `this`. Left installed, it would write into a destroyed `logged` at the
  // next log line.
  void TearDown() override { Log::setSink({}); }

  std::vector<std::string> backdropNames() const {
    std::vector<std::string> names;
    for (Transform* child : map->_backgroundParents->children()) {
      // A destroyed object can stay in the child list until a frame has run. These tests replace
      // backdrops without running one, so the old ones have to be skipped here.
      if (!child->gameObject().isDestroyed()) names.push_back(child->gameObject().name());
    }
    return names;
  }

  // Declared first, so the asset root is set before the engine exists, and the folder is removed
  // only after the engine is gone.
  ScratchAssets assets{"map_tools"};
  Engine engine;
  MapTools* map = nullptr;
  // No file can give a frame count of -1, so this value means the listener was never called.
  int frameCount = -1;
  std::vector<std::string> logged;
};

// One obstacle entry has eight fields: type, action, position, rotation, scale, target position,
// extra value and stop time. The lower-case "move" is deliberate test data, because action names
// are read without regard to case.
const char* const FRAME_ENTRY =
    "PILLAR_2|move|(1, 0, -10)|(0, 30, 0)|(1, 2, 1)|(-1.5, 0, 50)|2|1";

}  // namespace

// After background, lane and frame count, scores and rewards alternate:
// 100|10|150|20|200|30|300|50 gives the scores 100, 150, 200, 300 and the rewards 10, 20, 30, 50.
// Types count from zero, so "BG_3" becomes 2, and "lane_2" becomes 1 despite its lower case.
TEST_F(MapToolsTest, StageFileFillsTheSceneGameManagerAndTheMatch) {
  assets.writeMap("Map/3.bytes", "BG_3|lane_2|5|100|10|150|20|200|30|300|50");
  ASSERT_TRUE(map->loadStageData(3, false));
  EXPECT_EQ(map->bgType(), 2);
  EXPECT_EQ(map->laneType(), 1);
  EXPECT_EQ(map->_frameCount, 5);
  EXPECT_EQ(frameCount, 5);
  const GameManager& gm = GameManager::Instance();
  EXPECT_EQ((std::array{gm.stageScore1, gm.stageScore2, gm.stageScore3, gm.stageScorePerfect}),
            (std::array{100, 150, 200, 300}));
  EXPECT_EQ((std::array{gm.stageReward1, gm.stageReward2, gm.stageReward3, gm.stageRewardPerfect}),
            (std::array{10, 20, 30, 50}));
  EXPECT_EQ(backdropNames(), (std::vector<std::string>{"BG_3", "Lane_2"}));
  // Child 1 is the lane only while nothing has been replaced. After the second load, destroyed
  // backdrops may still hold the first places.
  EXPECT_EQ(map->_backgroundParents->getChild(1)->gameObject().getComponent<StageBackdrop>()->type, 1);

  // A second stage replaces both.
  assets.writeMap("Map/4.bytes", "BG_1|Lane_5|3|1|1|2|2|3|3|90|4");
  ASSERT_TRUE(map->loadStageData(4, false));
  EXPECT_EQ(backdropNames(), (std::vector<std::string>{"BG_1", "Lane_5"}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(MapToolsTest, BonusStageReadsBonusFilesAndExactRewardNames) {
  // A bonus stage adds five fields to the usual eleven: the chip reward at 11 and four reward
  // kinds at 12 to 15, from one star up to perfect.
  assets.writeMap("BMap/7.bytes",
                  "BG_Bonus1|Lane_Bonus1|4|20|1|40|2|60|3|400|5|150|ITEM_TWIN_BALL|RES_DIAMOND|VIP_SALE|VIP_BONUS");
  assets.writeMap("BFrame/7_1.bytes", FRAME_ENTRY);
  // An ordinary stage with the same number stands beside the bonus one. Reading the wrong folder
  // would give background type 0 instead of 5 below.
  assets.writeMap("Map/7.bytes", "BG_1|Lane_1|3|1|1|2|2|3|3|90|4");
  ASSERT_TRUE(map->loadStageData(7, true));
  const GameManager& gm = GameManager::Instance();
  EXPECT_EQ(gm.bonusRewardChip, 150);
  EXPECT_EQ(gm.bonusRewardType1, RewardType::ITEM_TWIN_BALL);
  EXPECT_EQ(gm.bonusRewardTypePerfect, RewardType::VIP_BONUS);
  EXPECT_EQ(map->bgType(), 5);
  ASSERT_TRUE(map->loadFrameData(7, 1, true));
  EXPECT_EQ(map->obstacles().size(), 1u);
  ASSERT_TRUE(map->loadFrameData(7, 0, true));  // no BFrame/7_0: a frame without obstacles
  EXPECT_TRUE(map->obstacles().empty());

  // The scene's own bonus flag also forces the bonus paths.
  map->_isBonusStage = true;
  // The argument says "not bonus" and there is no Frame/7_1, which would load as an empty frame.
  // The one obstacle can therefore only come from BFrame/7_1.
  ASSERT_TRUE(map->loadFrameData(7, 1, false));
  EXPECT_EQ(map->obstacles().size(), 1u);

  assets.writeMap("BMap/8.bytes",
                  "BG_Bonus1|Lane_Bonus1|4|20|1|40|2|60|3|400|5|150|item_twin_ball|RES_DIAMOND|VIP_SALE|VIP_BONUS");
  // Reward kinds must match in case, unlike background, lane and action names. The only change
  // from the accepted file is the lower-case spelling in field 12.
  EXPECT_FALSE(map->loadStageData(8, true));
  EXPECT_EQ(map->lastError(), "BMap/8: field 12 (one-star reward kind) 'item_twin_ball' is no member");
  EXPECT_EQ(gm.bonusRewardChip, 150);  // untouched by the failed load
}

// Absence means different things to the two loaders. A missing or empty stage file fails and keeps
// the current stage; a missing or empty frame file succeeds as a frame without obstacles. Neither
// counts as malformed, so nothing is logged.
TEST_F(MapToolsTest, MissingOrEmptyFilesLeaveThingsAsTheyWere) {
  assets.writeMap("Map/2.bytes", "BG_2|Lane_2|4|1|1|2|2|3|3|120|4");
  assets.writeMap("Frame/2_0.bytes", FRAME_ENTRY);
  assets.writeMap("Frame/2_1.bytes", "");
  ASSERT_TRUE(map->loadStageData(2, false));
  EXPECT_FALSE(map->loadStageData(99, false));  // no such stage
  assets.writeMap("Map/98.bytes", "");
  EXPECT_FALSE(map->loadStageData(98, false));  // empty text
  EXPECT_EQ(map->_frameCount, 4);
  EXPECT_EQ(backdropNames(), (std::vector<std::string>{"BG_2", "Lane_2"}));

  ASSERT_TRUE(map->loadFrameData(2, 0, false));
  EXPECT_EQ(map->obstacles().size(), 1u);
  ASSERT_TRUE(map->loadFrameData(2, 1, false));  // zero characters
  EXPECT_TRUE(map->obstacles().empty());
  // Puts an obstacle back first, so the empty list after the missing file shows that it was
  // cleared and not merely still empty.
  ASSERT_TRUE(map->loadFrameData(2, 0, false));
  ASSERT_TRUE(map->loadFrameData(2, 5, false));  // no file at all
  EXPECT_TRUE(map->obstacles().empty());
  EXPECT_TRUE(logged.empty());
}

TEST_F(MapToolsTest, MalformedStageFilesStopTheLoadAndChangeNothing) {
  assets.writeMap("Map/1.bytes", "BG_1|Lane_1|3|10|1|20|2|30|3|90|4");
  ASSERT_TRUE(map->loadStageData(1, false));
  // The frame count is checked in turn for being a whole number, being above zero and being at
  // most 99. 100 is the first count over the limit, and 2147483647 fits an int yet is refused by
  // the same limit.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"BG_7|Lane_1|3|10|1|20|2|30|3|90|4", "Map/5: field 0 (background) 'BG_7' is no member"},
      {"BG_1|Lane_1|three|10|1|20|2|30|3|90|4", "Map/5: field 2 (frame count) 'three' is not a whole number"},
      {"BG_1|Lane_1|0|10|1|20|2|30|3|90|4", "Map/5: field 2 (frame count) '0' is not a positive count"},
      {"BG_1|Lane_1|2147483647|10|1|20|2|30|3|90|4",
       "Map/5: field 2 (frame count) '2147483647' is more than 99 frames"},
      {"BG_1|Lane_1|100|10|1|20|2|30|3|90|4", "Map/5: field 2 (frame count) '100' is more than 99 frames"},
      {"BG_1|Lane_1|3|10|1|20|2|30|3|90", "Map/5: too few fields for a stage (10 of 11)"},
      {"BG_1|Lane_1|3|10|1|2.5|2|30|3|90|4", "Map/5: field 5 (two-star score) '2.5' is not a whole number"},
  };
  for (const auto& c : cases) {
    // Every case reuses one path, so each load has to read the file afresh and must not answer
    // from an earlier read.
    assets.writeMap("Map/5.bytes", c.text);
    logged.clear();
    EXPECT_FALSE(map->loadStageData(5, false)) << c.text;
    EXPECT_EQ(logged, std::vector<std::string>{c.error}) << c.text;
    EXPECT_EQ(GameManager::Instance().stageScore1, 10);
    // Still the 3 of stage 1: a refused count such as 100 must not reach the listener.
    EXPECT_EQ(frameCount, 3);
    EXPECT_EQ(backdropNames(), (std::vector<std::string>{"BG_1", "Lane_1"}));
  }
  // Written raw because writeMap would store a matching count. The explicit length keeps the zero
  // bytes, at which a plain C string would end.
  assets.writeRaw("Map/6.bytes", std::string("\x09\x00\x00\x00BG_1", 8));
  EXPECT_FALSE(map->loadStageData(6, false));
  EXPECT_EQ(map->lastError(), "Map/6: fewer characters than its count");
}

// Frame loading is all or nothing. A valid first entry followed by a bad one still yields no
// obstacles. Field numbers run on through the file, so the position of the second entry is
// reported as field 8 + 2 = 10.
TEST_F(MapToolsTest, MalformedFrameFilesLeaveTheFrameWithoutObstacles) {
  const std::string good = FRAME_ENTRY;
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"WALL_1|MOVE|(1, 0, -10)|(0, 0, 0)|(1, 1, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 0 (obstacle type) 'WALL_1' is no member"},
      {good + "|PILLAR_1|NONE|(1, 0)|(0, 0, 0)|(1, 1, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 10 (position) '(1, 0)' is not a vector of three numbers"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 0, 0)|(1, 1, 1)|(0, 0, 0)|fast|1",
       "Frame/1_0: field 6 (extra value) 'fast' is not a number"},
      {good + "|PILLAR_1", "Frame/1_0: 9 fields, not whole obstacle entries of 8"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 0, 0)|(3e38, 1, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 4 (scale) '(3e38, 1, 1)' is not a scale from 0.01 to 100"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 0, 0)|(1, 0, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 4 (scale) '(1, 0, 1)' is not a scale from 0.01 to 100"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 0, 0)|(1, -1, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 4 (scale) '(1, -1, 1)' is not a scale from 0.01 to 100"},
      {"PILLAR_1|NONE|(1, 0, 1e30)|(0, 0, 0)|(1, 1, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 2 (position) '(1, 0, 1e30)' lies beyond the stage"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 1e9, 0)|(1, 1, 1)|(0, 0, 0)|2|1",
       "Frame/1_0: field 3 (rotation) '(0, 1e9, 0)' is not an angle from -3600 to 3600"},
      {"PILLAR_1|MOVE|(1, 0, 0)|(0, 0, 0)|(1, 1, 1)|(-2000, 0, 0)|2|1",
       "Frame/1_0: field 5 (target position) '(-2000, 0, 0)' lies beyond the stage"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 0, 0)|(1, 1, 1)|(0, 0, 0)|1e-30|1",
       "Frame/1_0: field 6 (extra value) '1e-30' is not from -1000 to 1000 (positive: 0.01 or more)"},
      {"PILLAR_1|NONE|(1, 0, 0)|(0, 0, 0)|(1, 1, 1)|(0, 0, 0)|2|-1",
       "Frame/1_0: field 7 (stop time) '-1' is not a time from 0 to 1000 seconds"},
  };
  for (const auto& c : cases) {
    // Each round starts from a loaded obstacle, so the empty list after the bad file proves that
    // the failed load removed it.
    assets.writeMap("Frame/1_0.bytes", good);
    ASSERT_TRUE(map->loadFrameData(1, 0, false));
    ASSERT_EQ(map->obstacles().size(), 1u);
    assets.writeMap("Frame/1_0.bytes", c.text);
    logged.clear();
    EXPECT_FALSE(map->loadFrameData(1, 0, false)) << c.text;
    EXPECT_TRUE(map->obstacles().empty()) << c.text;
    EXPECT_EQ(logged, std::vector<std::string>{c.error});
  }
}

TEST_F(MapToolsTest, CreateObstaclePlacesBodyTargetAndOrigin) {
  Obstacle* pillar = map->createObstacle(Obstacle::ObstacleType::PILLAR_2, Obstacle::ObstacleActionType::MOVE,
                                         {1, 0, -10}, {0, 30, 0}, {1, 2, 1}, {-1.5f, 0, 50}, 2.0f, 0.5f);
  ASSERT_NE(pillar, nullptr);
  EXPECT_EQ(&pillar->transform().parent()->gameObject(), &map->gameObject());
  EXPECT_EQ(pillar->transform().localPosition(), Vector3(1, 0, -10));
  EXPECT_EQ(pillar->originPosition(), Vector3(1, 0, 50));  // the stage root stands at z 60
  EXPECT_NEAR(pillar->obstacleRotation().y, 30.0f, 1e-3f);
  EXPECT_EQ(pillar->obstacleScale(), Vector3(1, 2, 1));
  // The target is a world position, while the obstacle's own position is local to the stage root.
  // Its z therefore stays 50 and is not moved to 110, which puts it level with the origin at -10 +
  // 60.
  EXPECT_EQ(pillar->getTargetPosition(), Vector3(-1.5f, 0, 50));
  EXPECT_EQ(pillar->action(), Obstacle::ObstacleActionType::MOVE);
  EXPECT_EQ(pillar->getExtraValue(), 2.0f);
  EXPECT_EQ(pillar->getStopTime(), 0.5f);

  // Without a marker the target is the zero vector and nothing moves.
  Obstacle* pad = map->createObstacle(Obstacle::ObstacleType::SPEED_1, Obstacle::ObstacleActionType::NONE,
                                      {0, 0, 5}, {}, {1, 1, 1}, {3, 3, 3}, 0.3f, 1.0f);
  EXPECT_EQ(pad->getTargetPosition(), Vector3(0.0f));
  EXPECT_EQ(map->obstacles().size(), 2u);
  map->clearAllObstacles();
  EXPECT_TRUE(map->obstacles().empty());
  // The obstacle list empties at once, but the objects leave the scene only when a frame runs.
  engine.runFrame();
  EXPECT_EQ(map->transform().childCount(), 0);
}

TEST_F(MapToolsTest, RemoveAllBackgroundsAndOffTableTypes) {
  map->createBG(4);
  map->createLane(4);
  map->createBG(17);  // no such template: recorded, nothing placed
  EXPECT_EQ(map->getBGType(), 17);
  // Types count from zero, so 4 gives BG_5. The unknown type 17 replaced the recorded number but
  // left the backdrop of type 4 standing.
  EXPECT_EQ(backdropNames(), (std::vector<std::string>{"BG_5", "Lane_5"}));
  map->removeAllBG();
  EXPECT_TRUE(backdropNames().empty());
}
