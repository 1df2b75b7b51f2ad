// Achievements and leaderboards reported from the profile's statistics.
#include <gtest/gtest.h>

#include "../services/test_doubles.h"

namespace C = ConstantData;

namespace {

// Checks which client calls checkAchievements and submitAllLeaderboards make for given statistics.
// Tests set values through the profile's setters, which can cause calls of their own, so many of
// them clear games.calls before the step they examine. The recorded calls are then compared as
// whole texts, order included, with lines built by unlock, steps and score. The profile is the
// shared PlayerInfo instance, and resetToFresh starts it over within a test.
class AchievementsTest : public GameStateTest {
 protected:
  PlayerInfo& profile = PlayerInfo::Instance();
  // Spreads the stars over stages from 1 upwards, three to a stage, with the remainder on the last
  // one. For 599, stages 1 to 199 get 3 and stage 200 gets 2.
  void gradeStages(int stars) {
    for (int stage = 1; stars > 0; ++stage, stars -= 3) profile.setClearGrade(stage, stars >= 3 ? 3 : stars);
  }
  static std::string unlock(const char* id) { return std::string("unlock ") + id + " 100"; }
  static std::string steps(const char* id, int n) { return std::string("steps ") + id + " " + std::to_string(n); }
  static std::string score(const char* id, long long n) { return std::string("score ") + id + " " + std::to_string(n); }
};

}  // namespace

TEST_F(AchievementsTest, NothingIsEarnedByAFreshProfile) {
  profile.checkAchievements();
  EXPECT_TRUE(games.calls.empty());  // the three step reports carry 0 and make no call
}

TEST_F(AchievementsTest, StarThresholds) {
  // One star below the first threshold. Stage 200 holds the last 2 stars, so stage 201 is still
  // free to supply the 600th.
  gradeStages(599);
  games.calls.clear();
  profile.checkAchievements();
  EXPECT_TRUE(games.calls.empty());
  profile.setClearGrade(201, 1);  // 600
  games.calls.clear();
  profile.checkAchievements();
  EXPECT_EQ(games.calls, std::vector<std::string>{unlock(C::ACHI_STAR_600)});
  // Needed because a stage's grade only rises: the total has to be built from zero again.
  profile.resetToFresh();
  gradeStages(1200);
  games.calls.clear();
  profile.checkAchievements();
  // Every threshold reached is reported, lowest first, not just the highest one.
  EXPECT_EQ(games.calls, (std::vector<std::string>{unlock(C::ACHI_STAR_600), unlock(C::ACHI_STAR_900),
                                                   unlock(C::ACHI_STAR_1200)}));
}

TEST_F(AchievementsTest, APerfectGradeCountsThreeStars) {
  for (int stage = 1; stage <= 150; ++stage) profile.setClearGrade(stage, 4);
  for (int stage = 151; stage <= 200; ++stage) profile.setClearGrade(stage, 3);
  // 150 and 50 stages at three stars each give 600. Counting grade 4 as four stars would give 750,
  // which still unlocks only the first achievement, so the total itself has to be checked.
  EXPECT_EQ(profile.totalStar(), 600);
  games.calls.clear();
  profile.checkAchievements();
  EXPECT_EQ(games.calls, std::vector<std::string>{unlock(C::ACHI_STAR_600)});
}

TEST_F(AchievementsTest, ChipThresholds) {
  // One chip below the threshold, then exactly on it: the bound is inclusive.
  profile.setGold(99999999);
  profile.checkAchievements();
  EXPECT_TRUE(games.calls.empty());
  profile.setGold(100000000);
  profile.checkAchievements();
  EXPECT_EQ(games.calls, std::vector<std::string>{unlock(C::ACHI_CHIP_100M)});
  games.calls.clear();
  // Five billion does not fit in 32 bits, so the comparison has to be made on the wide value.
  profile.setGold(5000000000LL);
  profile.checkAchievements();
  EXPECT_EQ(games.calls, (std::vector<std::string>{unlock(C::ACHI_CHIP_100M), unlock(C::ACHI_CHIP_5B)}));
}

TEST_F(AchievementsTest, FlagsSuppressTheirReportsAndReportsRepeat) {
  profile.setGold(5000000000LL);
  // With this flag set, the amount passes both chip thresholds but only the 5 billion one is
  // reported.
  profile.setAchiChip100m(true);
  profile.setLose(100);
  // Stage and multi strikes are added for the step report: 7 + 5 = 12.
  profile.setStageStrikeCount(7);
  profile.setMultiStrikeCount(5);
  profile.setStagePerfectCount(2);
  // The flag silences the step report that the 2 perfect games would otherwise cause. Spares stay
  // at 0 and make no call either.
  profile.setAchiPerfect1000(true);
  games.calls.clear();
  profile.checkAchievements();
  profile.checkAchievements();
  const std::vector<std::string> once = {unlock(C::ACHI_CHIP_5B), unlock(C::ACHI_LOSE_100),
                                         steps(C::ACHI_STRIKE_1000, 12)};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(games.calls, twice);
  EXPECT_FALSE(profile.achiChip5b());  // reporting never sets the flags
}

TEST_F(AchievementsTest, LeaderboardsInOrder) {
  profile.setClearLevel(42);
  profile.setWin(7);
  profile.setStageStrikeCount(3);
  profile.setMultiStrikeCount(4);
  profile.setStageSpareCount(5);
  profile.setMultiSpareCount(6);
  // The setters above submit scores themselves; only the explicit submission should be compared.
  games.calls.clear();
  profile.submitAllLeaderboards();
  // Strikes and spares are sums over both modes: 3 + 4 = 7 and 5 + 6 = 11.
  EXPECT_EQ(games.calls, (std::vector<std::string>{score(C::LEADER_STAGE, 42), score(C::LEADER_MULTI, 7),
                                                   score(C::LEADER_STRIKE, 7), score(C::LEADER_SPARE, 11)}));
}

TEST_F(AchievementsTest, RaisesOfTheRankedValuesSubmitTheLeaderboards) {
  struct Case {
    const char* name;
    // Setters with the same signature can share one table, called on the profile through this
    // member pointer.
    void (PlayerInfo::*set)(int);
    bool submits;
  };
  const Case cases[] = {
      {"clearLevel", &PlayerInfo::setClearLevel, true},   {"win", &PlayerInfo::setWin, true},
      {"multiStrike", &PlayerInfo::setMultiStrikeCount, true},
      {"multiSpare", &PlayerInfo::setMultiSpareCount, true},
      {"stageStrike", &PlayerInfo::setStageStrikeCount, true},
      {"stageSpare", &PlayerInfo::setStageSpareCount, true}, {"draw", &PlayerInfo::setDraw, false},
      {"lose", &PlayerInfo::setLose, false},              {"stagePerfect", &PlayerInfo::setStagePerfectCount, false},
  };
  // Called through a local reference: g++ 12's UBSan takes a member-function pointer
  // called on a reference member for an access through a null pointer.
  PlayerInfo& player = profile;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.resetToFresh();
    games.calls.clear();
    (player.*c.set)(1);
    // A raise from 0 to 1 submits all four leaderboards, not only the one the value belongs to.
    EXPECT_EQ(games.calls.size(), c.submits ? 4u : 0u);
    games.calls.clear();
    (player.*c.set)(1);  // not a raise
    EXPECT_TRUE(games.calls.empty());
  }
}

TEST_F(AchievementsTest, TheSendShapesReachTheBridge) {
  // The bridge serves these inside the game: nothing reaches the host.
  profile.setGold(200000000);
  profile.checkAchievements();
  profile.submitAllLeaderboards();
  EXPECT_TRUE(host.sent.empty());
  // 200 million chips pass the first chip threshold only: one unlock, plus the four leaderboard
  // scores.
  EXPECT_EQ(games.calls.size(), 5u);
}
