// Spare practice on the match controller: every ball is one attempt at the leave, counted
// as made or missed into the practice file, and the leave stands again for the next ball;
// at random a different leave each ball; nothing of the profile changes.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "match/pin_state_naming.h"
#include "match_run.h"
#include "profile/practice_record.h"

namespace {

constexpr int BED_POSTS = 576;  // pins 7 and 10
constexpr int TOAD_EYES = 40;   // pins 4 and 6

MatchSetup practiceSetup() {
  MatchSetup setup;
  setup.mode = GameManager::GameModeType::PRACTICE;
  return setup;
}

/// A practice of `leave` (0: at random) played from `rolls`, until the script runs dry
/// (unless `playNow` is false: then play() plays it).
struct PracticeRun {
  PracticeRun(const std::string& rolls, int leave, bool playNow = true) : run(rolls, practiceSetup()) {
    PracticeRecord::reload();
    GameManager::Instance().practiceLeave = leave;
    GameManager::Instance().isPracticeRandom = leave == 0;
    run.game().practiceCounted.add([this](bool made) {
      results.push_back(made);
      leavesAtCount.push_back(run.game().practiceLeave());
    });
    if (playNow) play();
  }
  void play() { run.play(600.0); }
  MatchRun run;
  std::vector<bool> results;
  std::vector<int> leavesAtCount;
};

}  // namespace

TEST(GamePracticeTest, EachBallIsOneAttemptCountedAndTheLeaveStandsAgain) {
  // Both pins, then one of them, then none, then both again.
  PracticeRun practice("2,1,0,m0", BED_POSTS);
  EXPECT_EQ(practice.results, (std::vector<bool>{true, false, false, true}));
  const PracticeRecord::Tally tally = PracticeRecord::Instance().tally(BED_POSTS);
  EXPECT_EQ(tally.made, 2);
  EXPECT_EQ(tally.missed, 2);
  // Read back from the file as a new run would.
  PracticeRecord::reload();
  EXPECT_EQ(PracticeRecord::Instance().tally(BED_POSTS), tally);
  // The next ball meets the leave again, never a full rack and never what the ball left.
  EXPECT_EQ(practice.run.game().practiceLeave(), BED_POSTS);
  EXPECT_EQ(practice.run.game().pinBitmask, BED_POSTS);
  EXPECT_EQ(practice.run.game().currentFrame, 0);
  EXPECT_TRUE(practice.run.game().myScore().empty());
  EXPECT_TRUE(practice.run.popups().opened.empty());
}

TEST(GamePracticeTest, NothingOfTheProfileChangesAndNoSnapshotIsWritten) {
  PracticeRun practice("2,2,2,0,g", TOAD_EYES, false);
  const std::string before = PlayerInfo::Instance().getJsonSaveData();
  practice.play();
  ASSERT_EQ(practice.results.size(), 5u);
  PlayerInfo& profile = PlayerInfo::Instance();
  EXPECT_EQ(profile.gold(), 5000);
  EXPECT_EQ(profile.stageSpareCount(), 0);
  EXPECT_EQ(profile.stageStrikeCount(), 0);
  EXPECT_EQ(profile.multiSpareCount(), 0);
  EXPECT_EQ(profile.itemSizeUp(), 2);
  EXPECT_FALSE(practice.run.game().isItemUseable());
  EXPECT_FALSE(DataFolder::exists(ConstantData::TEMP_STAGE_FILE));
  EXPECT_FALSE(DataFolder::exists(ConstantData::TEMP_OFFLINE_FILE));
  // Only the save counter and the one-shot first-match flag may differ.
  nlohmann::ordered_json was = nlohmann::ordered_json::parse(before);
  nlohmann::ordered_json now = nlohmann::ordered_json::parse(profile.getJsonSaveData());
  for (const char* key : {"save_version", "first_ingame"}) {
    was.erase(key);
    now.erase(key);
  }
  EXPECT_EQ(was, now);
}

TEST(GamePracticeTest, AtRandomEveryBallMeetsALeaveOfTheTableUnlikeTheOneBefore) {
  PracticeRun practice("0,0,0,0,0,0,0,0,0,0,0,0", 0);
  ASSERT_EQ(practice.leavesAtCount.size(), 12u);
  std::set<int> table;
  for (const auto& [mask, name] : PinStateNaming::leaveTable()) table.insert(mask);
  std::set<int> seen;
  for (std::size_t i = 0; i < practice.leavesAtCount.size(); ++i) {
    EXPECT_TRUE(table.contains(practice.leavesAtCount[i])) << practice.leavesAtCount[i];
    if (i > 0) {
      EXPECT_NE(practice.leavesAtCount[i], practice.leavesAtCount[i - 1]);
    }
    seen.insert(practice.leavesAtCount[i]);
  }
  EXPECT_GT(seen.size(), 4u);
  // Each miss went to the leave it was thrown at.
  int misses = 0;
  for (const auto& [leave, tally] : PracticeRecord::Instance().leaves()) misses += tally.missed;
  EXPECT_EQ(misses, 12);
}

TEST(GamePracticeTest, WithoutAChosenLeaveTheFirstLeaveOfTheTableIsPractised) {
  PracticeRun practice("0", -5);
  EXPECT_EQ(practice.run.game().practiceLeave(), PinStateNaming::leaveTable().front().first);
}
