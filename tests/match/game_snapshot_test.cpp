// Leaving a match and coming back: the snapshot written at each frame's end.
#include <gtest/gtest.h>

#include <fstream>

#include "match/temp_data.h"
#include "match_run.h"
#include "platform/resources/data_folder.h"

using Mode = GameManager::GameModeType;

TEST(GameSnapshot, StageResumesAtTheStartOfTheFrameInProgress) {
  {
    // The inner scope destroys the first run before the second is built, as if the player had
    // left. By then 10, 10, 3, 4 have filled frames 0 to 2.
    MatchRun first("10,10,3,4,10");
    first.playUntil([&] { return first.game().currentFrame == 3; });
    ASSERT_TRUE(DataFolder::exists(ConstantData::TEMP_STAGE_FILE));
  }  // the player leaves during frame 3
  // keepDataFolder lets the new run find the first one's snapshot.
  MatchRun resumed("10,10,10,10", {}, /*keepDataFolder=*/true);
  // One engine frame is run before the restored state is read.
  resumed.engine.runFrame();
  Game& game = resumed.game();
  EXPECT_EQ(game.currentFrame, 3);
  EXPECT_EQ(game.currentRound, 0);
  EXPECT_EQ(game.myScore().size(), 4u);
  EXPECT_EQ(resumed.screen().myBoard.size(), 4u);  // frames 1 to 3 back on the board
  EXPECT_EQ(game.strikeChains(1), 0);              // the 3, 4 frame broke the run
  EXPECT_EQ(game.getStrikeCount(1), 2);
  resumed.play();
  // The first three frames come from the snapshot: 10+10+3, 10+3+4 and 3+4. The resumed rolls add
  // a strike followed by two more, then three strikes in the last frame.
  EXPECT_EQ(game.getTotalScore(1), 23 + 17 + 7 + 30 + 30);
  EXPECT_FALSE(DataFolder::exists(ConstantData::TEMP_STAGE_FILE));  // the result deletes it
}

// The first run stops in the middle of frame 1: player 1 has thrown 3, 4 and 2, 2, player 2 only
// 5, 5. The snapshot must therefore keep whose turn it is, not just the frame.
TEST(GameSnapshot, OfflineResumesWithPlayerTwoToThrow) {
  MatchSetup offline;
  offline.mode = Mode::OFFLINE;
  {
    MatchRun first("3,4,5,5,2,2", offline);
    first.playUntil([&] { return first.game().currentFrame == 1 && first.game().currentPlayer == 2; });
  }
  MatchRun resumed("9,0", offline, /*keepDataFolder=*/true);
  resumed.engine.runFrame();
  EXPECT_EQ(resumed.game().currentPlayer, 2);
  EXPECT_EQ(resumed.game().currentTurn, 1);
  EXPECT_EQ(resumed.game().currentFrame, 1);
  EXPECT_EQ(resumed.game().myScore().size(), 4u);
  EXPECT_EQ(resumed.game().enemyScore().size(), 2u);
}

TEST(GameSnapshot, ADamagedSnapshotIsIgnored) {
  {
    MatchRun first("10,3,4,5");
    first.playUntil([&] { return first.game().currentFrame == 2; });
  }
  std::string bytes = *DataFolder::read(ConstantData::TEMP_STAGE_FILE);
  // The length stays the same, so the damage has to be noticed from the content. The whole
  // snapshot is then dropped and the match starts at frame 0 with no scores.
  bytes[10] ^= 0x01;  // one flipped bit inside the block
  ASSERT_TRUE(DataFolder::write(ConstantData::TEMP_STAGE_FILE, bytes));
  MatchRun resumed("10", {}, /*keepDataFolder=*/true);
  resumed.engine.runFrame();
  EXPECT_EQ(resumed.game().currentFrame, 0);
  EXPECT_TRUE(resumed.game().myScore().empty());
}

TEST(GameSnapshot, VersusAndHundredPinMatchesWriteNone) {
  MatchSetup versus;
  versus.mode = Mode::MULTI;
  MatchRun run("3,4,5,5,2", versus);
  // Reaching frame 1 means both sides have finished frame 0, so a frame's end has passed without
  // either file appearing.
  run.playUntil([&] { return run.game().currentFrame == 1; });
  EXPECT_FALSE(DataFolder::exists(ConstantData::TEMP_STAGE_FILE));
  EXPECT_FALSE(DataFolder::exists(ConstantData::TEMP_OFFLINE_FILE));
}
