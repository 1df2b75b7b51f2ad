// The rules a resume snapshot must keep before a match takes it, and what the match
// does with one that breaks them (starts fresh, keeps the file aside, tells the player).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "match/snapshot_rules.h"
#include "match/temp_data.h"
#include "match_run.h"
#include "platform/resources/data_folder.h"

using Mode = GameManager::GameModeType;

namespace {

// Stage 12 left at the start of frame 3: a strike, then 7 and a spare's 3.
TempData stageInFrameThree() {
  TempData d;
  d.level = 12;
  d.bgType = 2;
  d.laneType = 1;
  d.myScore = {{10, 0, 0, 0}, {7, 1, 0, 1}, {3, 1, 1, 0}};  // pinCount, frame, round, bonusScore
  d.myBonusScore = 1;
  d.currentFrame = 2;
  d.defaultMaxFrame = 5;
  d.currentMaxFrame = 5;
  d.mySpareChains = 1;
  d.myStrikeCount = 1;
  d.currentPlayer = ConstantData::PLAYER_1;
  d.enemyBallType = 3;
  return d;
}

// Two players, frame 2 of 3, player 2 to throw: both played frame 1, player 1 frame 2.
TempData offlineWithPlayerTwoToThrow() {
  TempData d = stageInFrameThree();
  d.level = 1;
  d.myScore = {{3, 0, 0, 0}, {4, 0, 1, 0}, {10, 1, 0, 0}};
  d.myBonusScore = 0;
  d.mySpareChains = 0;
  d.enemyScore = {{5, 0, 0, 0}, {5, 0, 1, 0}};
  d.enemySpareChains = 1;
  d.currentFrame = 1;
  d.currentTurn = 1;
  d.currentPlayer = ConstantData::PLAYER_2;
  d.defaultMaxFrame = d.currentMaxFrame = 3;
  return d;
}

// The last frame of three, every ball a strike: the last-frame rule's three balls.
TempData stageAfterAPerfectLastFrame() {
  TempData d = stageInFrameThree();
  d.myScore = {{10, 0, 0, 0}, {10, 1, 0, 0}, {10, 2, 0, 0}, {10, 2, 1, 0}, {10, 2, 2, 0}};
  d.myBonusScore = 0;
  d.mySpareChains = 0;
  d.myStrikeCount = 5;
  d.myStrikeChains = 5;
  d.defaultMaxFrame = 3;
  d.currentMaxFrame = 4;  // a continue bought after the third frame
  d.continueCount = 1;
  d.currentFrame = 3;
  return d;
}

}  // namespace

TEST(SnapshotRules, WhatTheGameWritesKeepsThem) {
  EXPECT_EQ(SnapshotRules::brokenRule(stageInFrameThree(), Mode::STAGE), "");
  EXPECT_EQ(SnapshotRules::brokenRule(offlineWithPlayerTwoToThrow(), Mode::OFFLINE), "");
  EXPECT_EQ(SnapshotRules::brokenRule(stageAfterAPerfectLastFrame(), Mode::STAGE), "");
}

TEST(SnapshotRules, EachBrokenValueIsDamage) {
  struct Case {
    const char* name;
    std::function<TempData()> make;
    Mode mode = Mode::STAGE;
  };
  auto stage = [](std::function<void(TempData&)> change) {
    return [change] {
      TempData d = stageInFrameThree();
      change(d);
      return d;
    };
  };
  const std::vector<Case> cases = {
      {"a ball of 1000 pins", stage([](TempData& d) { d.myScore[0].pinCount = 1000; })},
      {"a negative pin count", stage([](TempData& d) { d.myScore[1].pinCount = -3; })},
      {"a frame of 7 + 4", stage([](TempData& d) { d.myScore[2].pinCount = 4; })},
      {"a second ball after a strike", stage([](TempData& d) { d.myScore[0].round = 1; })},
      {"a frame of -5", stage([](TempData& d) { d.currentFrame = -5; })},
      {"the frame beyond the match", stage([](TempData& d) { d.currentFrame = 5; })},
      {"records beyond the frames played", stage([](TempData& d) { d.currentFrame = 1; })},
      {"a frame not finished", stage([](TempData& d) { d.myScore.pop_back(); })},
      {"a bonus of 2147483600", stage([](TempData& d) { d.myBonusScore = 2147483600; })},
      {"a ball's bonus of 11", stage([](TempData& d) { d.myScore[1].bonusScore = 11; })},
      {"more strikes than balls", stage([](TempData& d) { d.myStrikeCount = INT_MAX; })},
      {"a ball number of 3", stage([](TempData& d) { d.currentRound = 3; })},
      {"stage 0", stage([](TempData& d) { d.level = 0; })},
      {"stage 1001", stage([](TempData& d) { d.level = 1001; })},
      {"an unknown background", stage([](TempData& d) { d.bgType = 6; })},
      {"an unknown lane", stage([](TempData& d) { d.laneType = -1; })},
      {"unknown item flags", stage([](TempData& d) { d.itemFlags = 32; })},
      {"no frames", stage([](TempData& d) { d.defaultMaxFrame = d.currentMaxFrame = 0; })},
      {"2147483647 frames", stage([](TempData& d) { d.defaultMaxFrame = d.currentMaxFrame = INT_MAX; })},
      {"frames added without a continue", stage([](TempData& d) { d.currentMaxFrame = 6; })},
      {"an unknown ball", stage([](TempData& d) { d.enemyBallType = 10; })},
      {"player 2 in a stage", stage([](TempData& d) { d.currentPlayer = ConstantData::PLAYER_2; })},
      {"player 7", stage([](TempData& d) { d.currentPlayer = 7; })},
      {"player 1 on player 2's turn",
       [] {
         TempData d = offlineWithPlayerTwoToThrow();
         d.currentPlayer = ConstantData::PLAYER_1;
         return d;
       },
       Mode::OFFLINE},
      {"a bonus stage in a two-player match",
       [] {
         TempData d = offlineWithPlayerTwoToThrow();
         d.isBonusStage = true;
         return d;
       },
       Mode::OFFLINE},
      {"player 2 has thrown ahead",
       [] {
         TempData d = offlineWithPlayerTwoToThrow();
         d.enemyScore.push_back({10, 1, 0, 0});
         return d;
       },
       Mode::OFFLINE},
      {"a versus match", [] { return stageInFrameThree(); }, Mode::MULTI},
      {"a fourth ball in the last frame",
       [] {
         TempData d = stageAfterAPerfectLastFrame();
         d.myScore.push_back({10, 2, 3, 0});
         return d;
       }},
  };
  for (const Case& c : cases) {
    EXPECT_NE(SnapshotRules::brokenRule(c.make(), c.mode), "") << c.name;
  }
}

TEST(SnapshotRules, ABonusStageRecordsOnePinTotalPerFrame) {
  TempData d = stageInFrameThree();
  d.isBonusStage = true;
  d.myScore = {{100, 0, 0, 0}, {37, 1, 0, 0}};
  d.myBonusScore = 0;
  d.mySpareChains = 0;
  d.myStrikeCount = 0;
  EXPECT_EQ(SnapshotRules::brokenRule(d, Mode::STAGE), "");
  d.myScore[1].pinCount = 1000;
  EXPECT_NE(SnapshotRules::brokenRule(d, Mode::STAGE), "");
}

// A snapshot whose checksum is right but whose values are not: the match starts fresh,
// the file is kept aside (not deleted, not written over) and the player is told.
TEST(SnapshotRules, AForgedSnapshotStartsTheMatchFreshAndIsKeptAside) {
  MatchRun::useFreshDataFolder();
  TempData forged = stageInFrameThree();
  forged.level = 5;  // the stage MatchRun plays
  forged.myScore[0].pinCount = 1000;
  const std::string bytes = forged.encode();
  ASSERT_TRUE(TempData::decode(bytes));  // the checksum holds
  ASSERT_TRUE(DataFolder::write(ConstantData::TEMP_STAGE_FILE, bytes));
  GameManager::Instance().playerNotices.takeAll();

  MatchRun resumed("10", {}, /*keepDataFolder=*/true);
  resumed.engine.runFrame();
  EXPECT_EQ(resumed.game().currentFrame, 0);
  EXPECT_LE(resumed.game().getTotalScore(1), 30);

  const auto notices = GameManager::Instance().playerNotices.takeAll();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].kind, PlayerNotices::Kind::SNAPSHOT_KEPT_ASIDE);
  ASSERT_TRUE(DataFolder::exists(notices[0].keptCopy)) << notices[0].keptCopy;
  EXPECT_EQ(*DataFolder::read(notices[0].keptCopy), bytes);
  EXPECT_NE(notices[0].text().find("temp_stage.dat.damaged-"), std::string::npos);
}

// A snapshot of an ordinary stage met by a bonus stage's field of a hundred pins (or the
// reverse) once went on there, its balls counting the wrong field: 56 pins in one ball
// of an ordinary frame. The match starts fresh instead; the snapshot is no damage, so it
// is neither kept aside nor reported.
TEST(SnapshotRules, ASnapshotOfTheOtherKindOfStageIsNotResumed) {
  for (const bool snapshotOfABonusStage : {false, true}) {
    SCOPED_TRACE(snapshotOfABonusStage ? "bonus snapshot, ordinary stage" : "ordinary snapshot, bonus stage");
    MatchRun::useFreshDataFolder();
    TempData saved = stageInFrameThree();
    saved.level = 5;
    if (snapshotOfABonusStage) {
      saved.isBonusStage = true;
      saved.myScore = {{100, 0, 0, 0}, {37, 1, 0, 0}};
      saved.myBonusScore = 0;
      saved.mySpareChains = 0;
      saved.myStrikeCount = 0;
    }
    ASSERT_EQ(SnapshotRules::brokenRule(saved, Mode::STAGE), "");
    ASSERT_TRUE(DataFolder::write(ConstantData::TEMP_STAGE_FILE, saved.encode()));
    GameManager::Instance().playerNotices.takeAll();

    MatchSetup other;
    other.bonusStage = !snapshotOfABonusStage;
    MatchRun run("10", other, /*keepDataFolder=*/true);
    run.engine.runFrame();
    EXPECT_EQ(run.game().currentFrame, 0);
    EXPECT_TRUE(run.game().myScore().empty());
    EXPECT_TRUE(GameManager::Instance().playerNotices.pending().empty());
    EXPECT_EQ(*DataFolder::read(ConstantData::TEMP_STAGE_FILE), saved.encode());
  }
}
