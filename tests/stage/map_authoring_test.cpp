// The authoring side: table converters' field mapping, the writers, positions.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "stage/map_file.h"
#include "stage/map_tools.h"
#include "stage_test_support.h"

namespace {

// Runs the map authoring tools on a scratch asset folder: CSV tables are converted to stage and
// frame files, obstacles in the scene are written out, and both are loaded back. The fixture
// creates the tools in the engine's active scene in authoring mode and collects log lines, so a
// test can compare exact error texts. Written files are compared as decoded text, which pins the
// order of the fields.
class MapAuthoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to remove it. Lines are copied because the
    // view may not outlive the call.
    Log::setSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    map = &MapTools::createInScene(engine.activeScene());
    map->setAuthoringMode(true);
  }
  void TearDown() override { Log::setSink({}); }

  std::string mapText(const std::string& file) const {
    // A file that fails to decode yields a marker text, so the comparison fails with a readable
    // message.
    return MapFile::decode(assets.readRaw(file)).value_or("<unreadable>");
  }

  ScratchAssets assets{"authoring"};
  Engine engine;
  MapTools* map = nullptr;
  std::vector<std::string> logged;
};

// Sixteen columns. The first four do not reach the stage file, the fifth gives its name, and
// background and lane are written ahead of the frame count.
const char* const STAGE_HEADER = "id,note,chapter,difficulty,stage,frames,bg,lane,s1,r1,s2,r2,s3,r3,sp,rp\n";
// After stage and frame come sixteen columns for one obstacle. A line may hold further groups of
// sixteen, which the header does not show.
const char* const OBSTACLE_HEADER = "stage,frame,type,action,px,py,pz,rx,ry,rz,sx,sy,sz,ox,oy,oz,extra,stop\n";

}  // namespace

TEST_F(MapAuthoringTest, StageTableFieldsMapIntoTheStageFile) {
  // The input also covers a Windows line ending and a blank line; neither leaves a trace in the
  // files.
  assets.writeRaw("authoring/Stage.csv", std::string(STAGE_HEADER) +
                                             "1,first,1,0,12,5,BG_3,lane_2,100,10,150,20,200,30,300,50\r\n"
                                             "\n"
                                             "2,,1,0,13,3,bg_1,Lane_1,1,2,3,4,5,6,7,8\n");
  ASSERT_TRUE(map->convertStage());
  EXPECT_EQ(mapText("Map/12.bytes"), "BG_3|lane_2|5|100|10|150|20|200|30|300|50");
  EXPECT_EQ(mapText("Map/13.bytes"), "bg_1|Lane_1|3|1|2|3|4|5|6|7|8");
  ASSERT_TRUE(map->loadStageData(12, false));
  // Scores and rewards alternate in the file, so the scores are every second number from the
  // fourth field on.
  EXPECT_EQ(map->_score, (std::array{100, 150, 200, 300}));
  EXPECT_FALSE(assets.exists("BMap"));  // the table makes no bonus stage
}

TEST_F(MapAuthoringTest, BadTableLinesWriteNothing) {
  const struct {
    std::string line;
    std::string error;
  } cases[] = {
      {"1,,1,0,../../x,5,BG_1,Lane_1,1,1,2,2,3,3,4,4",
       "authoring/Stage line 3: field 4 (stage number) '../../x' is not a whole number"},
      {"1,,1,0,-4,5,BG_1,Lane_1,1,1,2,2,3,3,4,4",
       "authoring/Stage line 3: field 4 (stage number) '-4' is not a positive number"},
      {"1,,1,0,14,5,BG_8,Lane_1,1,1,2,2,3,3,4,4", "authoring/Stage line 3: field 6 (background) 'BG_8' is no member"},
      {"1,,1,0,14,5,BG_1,Lane_1,1,1,2,2,3,3,4", "authoring/Stage line 3: too few fields for a stage line (15 of 16)"},
  };
  for (const auto& c : cases) {
    assets.writeRaw("authoring/Stage.csv",
                    std::string(STAGE_HEADER) + "1,,1,0,20,5,BG_1,Lane_1,1,1,2,2,3,3,4,4\n" + c.line + "\n");
    logged.clear();
    EXPECT_FALSE(map->convertStage()) << c.line;
    EXPECT_EQ(logged, std::vector<std::string>{c.error});
    // Stage 20 comes from the valid line ahead of the bad one, so the table must be checked in
    // full before anything is written.
    EXPECT_FALSE(assets.exists("Map/20.bytes")) << "a bad line stops the whole table";
  }
}

TEST_F(MapAuthoringTest, ObstacleTableGroupsBecomeFrameEntries) {
  // Stage 12, frame 1, one group: the target is position + offset + 60 down the lane.
  assets.writeRaw("authoring/Obstacle.csv",
                  std::string(OBSTACLE_HEADER) +
                      "12,1,PILLAR_2,MOVE,1.5,0,-10,0,30,0,1,2,1,-3,0,4,2,1\n"
                      "12,2,,,,,,,,,,,,,,,,,SPIN_1,ROTATE,0,0,5,0,0,0,1,1,1,0,0,0,4,0\n"
                      "12,3,,,,,,,,,,,,,,,,\n");
  ASSERT_TRUE(map->convertFrame());
  // Frames count from 1 in the table and from 0 in file names. The target is x 1.5 - 3 = -1.5 and
  // z -10 + 4 + 60 = 54.
  EXPECT_EQ(mapText("Frame/12_0.bytes"), "PILLAR_2|MOVE|(1.5, 0, -10)|(0, 30, 0)|(1, 2, 1)|(-1.5, 0, 54)|2|1");
  // The first group on this line is blank and is skipped; the second one still becomes an entry.
  EXPECT_EQ(mapText("Frame/12_1.bytes"), "SPIN_1|ROTATE|(0, 0, 5)|(0, 0, 0)|(1, 1, 1)|(0, 0, 65)|4|0");
  EXPECT_FALSE(assets.exists("Frame/12_2.bytes"));  // a line without entries writes nothing

  map->loadFrameData(12, 0, false);
  ASSERT_EQ(map->obstacles().size(), 1u);
  EXPECT_EQ(map->obstacles()[0]->getTargetPosition(), Vector3(-1.5f, 0, 54));

  assets.writeRaw("authoring/Obstacle.csv", std::string(OBSTACLE_HEADER) + "12,1,PILLAR_2,MOVE,1.5,0,-10,0,30\n");
  EXPECT_FALSE(map->convertFrame());
  // A full group needs 2 + 16 = 18 fields.
  EXPECT_EQ(logged.back(), "authoring/Obstacle line 2: too few fields for an obstacle group (9 of 18)");
}

TEST_F(MapAuthoringTest, PositionsAndGeneratedEntries) {
  // Line type + 2 holds x, z pairs by position index.
  assets.writeRaw("authoring/position.csv",
                  "p0x,p0z,p1x,p1z\nx and z of each position\n"
                  "0,0,0,0\n"
                  "0,-20,1.5,-5\n"
                  "x,3\n");
  EXPECT_EQ(map->getObstablePosition(1, 0), Vector3(0, 0, -20));
  // Type 1 is row 3 counting from 0, after two heading rows and type 0. Position 1 is its second
  // pair, 1.5 and -5.
  EXPECT_EQ(map->getObstablePosition(1, 1), Vector3(1.5f, 0, -5));
  EXPECT_EQ(map->getObstablePosition(2, 0), Vector3(0, 0, 3));  // a field that does not parse is 0
  // A position or type outside the table gives the zero vector.
  EXPECT_EQ(map->getObstablePosition(1, 7), Vector3(0.0f));
  EXPECT_EQ(map->getObstablePosition(40, 0), Vector3(0.0f));

  // Authoring index 1 is template 6 (PILLAR_3, standing); index 11 is template 4; an
  // index off the table is template 0.
  EXPECT_EQ(MapTools::authoringTemplate(1), 6);
  EXPECT_EQ(MapTools::authoringTemplate(12), 18);
  EXPECT_EQ(MapTools::authoringTemplate(23), 9);
  EXPECT_EQ(MapTools::authoringTemplate(24), 0);
  // The place is the one read above for type 1, position 1, and the target z is -5 + 60 = 55.
  EXPECT_EQ(map->getObstacleData(1, 1), "PILLAR_3|NONE|(1.5, 0, -5)|(0, 0, 0)|(1, 1, 1)|(1.5, 0, 55)|1|1");
  // A moving template carries its marker's offset into the target.
  EXPECT_EQ(map->getObstacleData(12, 0).substr(0, 14), "PILLAR_2|MOVE|");
}

TEST_F(MapAuthoringTest, WritersRoundTripThroughTheLoaders) {
  // The writers must put their files where the loaders look for them, here the scratch folder.
  map->setAuthoringRoot(assets.root());
  map->_level = 30;
  map->_isBonusStage = true;
  // This frame number goes into the file name unchanged, as 30_2, unlike the table's frames, which
  // count from 1.
  map->_selectFrame = 2;
  map->_bgType = 5;
  map->_laneType = 5;
  map->_frameCount = 6;
  map->_score = {30, 60, 90, 500};
  map->_reward = {1, 2, 3, 4};
  map->_rewardChip = 250;
  map->_rewardType = {RewardType::ITEM_BONUS_PIN, RewardType::ITEM_GHOST_BALL, RewardType::RES_DIAMOND,
                      RewardType::VIP_BONUS};
  map->createObstacle(Obstacle::ObstacleType::SHUTTER_2, Obstacle::ObstacleActionType::SHUTTER2, {0, 0, 10},
                      {0, 15, 0}, {1, 1.5f, 1}, {}, 0.8f, 1.25f);
  map->createObstacle(Obstacle::ObstacleType::PILLAR_2, Obstacle::ObstacleActionType::MOVE, {-1, 0, -5}, {},
                      {1, 1, 1}, {2, 0, 55}, 2.0f, 1.0f);
  ASSERT_TRUE(map->generateMapfile());
  // A bonus stage goes to its own folders, and its line adds the chip reward and four reward kinds
  // after the score and reward pairs.
  EXPECT_EQ(mapText("BMap/30.bytes"),
            "BG_Bonus1|Lane_Bonus1|6|30|1|60|2|90|3|500|4|250|ITEM_BONUS_PIN|ITEM_GHOST_BALL|RES_DIAMOND|VIP_BONUS");
  EXPECT_EQ(mapText("BFrame/30_2.bytes"),
            "SHUTTER_2|SHUTTER2|(0, 0, 10)|(0, 15, 0)|(1, 1.5, 1)|(0, 0, 0)|0.8|1.25|"
            "PILLAR_2|MOVE|(-1, 0, -5)|(0, 0, 0)|(1, 1, 1)|(2, 0, 55)|2|1");

  // Scores and obstacles are emptied first, so the values checked below can only come from the
  // files.
  map->_score = {};
  map->clearAllObstacles();
  ASSERT_TRUE(map->loadMapFile());
  EXPECT_EQ(map->_score, (std::array{30, 60, 90, 500}));
  EXPECT_EQ(map->_rewardType[3], RewardType::VIP_BONUS);
  ASSERT_EQ(map->obstacles().size(), 2u);
  // Obstacles keep the order in which they were created and written.
  EXPECT_EQ(map->obstacles()[1]->getTargetPosition(), Vector3(2, 0, 55));
  EXPECT_EQ(GameManager::Instance().bonusRewardChip, 0) << "authoring loads leave the game state alone";
}

TEST_F(MapAuthoringTest, DefaultObstacleTakesItsWorldPlacementAsLocal) {
  map->_createObstacleType = static_cast<int>(Obstacle::ObstacleType::SPIN_3);
  GameObject* spinner = map->createDefaultObstacle();
  ASSERT_NE(spinner, nullptr);
  // With nothing else set, the obstacle stands 60 down the lane, the same distance that is added
  // to table targets.
  EXPECT_EQ(spinner->transform().localPosition(), Vector3(0, 0, 60));
  EXPECT_EQ(spinner->getComponent<Obstacle>()->action(), Obstacle::ObstacleActionType::ROTATE);
}
