// The match flow played headless from roll scripts: frames, turns, the last-frame rule,
// continues, end popups, naming, items and pacing.
#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <random>

#include "match/headless/fallback_stage_builder.h"
#include "match_run.h"

using Mode = GameManager::GameModeType;

namespace {

std::string join(const std::vector<int>& rolls) {
  std::string text;
  for (int r : rolls) text += (text.empty() ? "" : ",") + std::to_string(r);
  return text;
}

// An independent ten-pin scorer over a plain roll list.
int referenceScore(const std::vector<int>& rolls, int frames) {
  int score = 0;
  std::size_t i = 0;
  for (int frame = 0; frame < frames && i < rolls.size(); ++frame) {
    auto at = [&](std::size_t k) { return k < rolls.size() ? rolls[k] : 0; };
    if (at(i) == 10) {
      score += 10 + at(i + 1) + at(i + 2);
      i += 1;
    } else if (at(i) + at(i + 1) == 10) {
      score += 10 + at(i + 2);
      i += 2;
    } else {
      score += at(i) + at(i + 1);
      i += 2;
    }
  }
  return score;
}

// A random valid game of `frames` frames, last frame with its bonus balls.
std::vector<int> randomGame(std::mt19937& rng, int frames) {
  std::vector<int> rolls;
  auto pins = [&](int standing) { return static_cast<int>(rng() % static_cast<unsigned>(standing + 1)); };
  for (int frame = 0; frame < frames - 1; ++frame) {
    const int first = rng() % 4 == 0 ? 10 : pins(10);
    rolls.push_back(first);
    if (first != 10) rolls.push_back(pins(10 - first));
  }
  const int first = rng() % 3 == 0 ? 10 : pins(10);
  rolls.push_back(first);
  const int second = first == 10 ? (rng() % 3 == 0 ? 10 : pins(10)) : pins(10 - first);
  rolls.push_back(second);
  if (first == 10 || first + second == 10) {
    const bool fresh = (first == 10 && second == 10) || (first != 10);
    rolls.push_back(fresh ? pins(10) : pins(10 - second));
  }
  return rolls;
}

/// A stage builder that sets fixed targets and remembers the frame layouts asked for.
class RecordingStageBuilder : public FallbackStageBuilder {
 public:
  explicit RecordingStageBuilder(int target) : _target(target) {}
  bool loadStageData(int level, bool bonus) override {
    FallbackStageBuilder::loadStageData(level, bonus);
    GameManager::Instance().stageScore1 = _target;
    return true;
  }
  bool loadFrameData(int, int frame, bool) override {
    frames.push_back(frame);
    return true;
  }
  std::vector<int> frames;

 private:
  int _target;
};

class RecordingTimer : public MatchTurnTimer {
 public:
  void show(bool visible) override { shown.push_back(visible); }
  void startTimer() override { ++starts; }
  void stopCheck() override { ++stops; }
  std::vector<bool> shown;
  int starts = 0;
  int stops = 0;
};

}  // namespace

TEST(Game, ScoresTenFrameGamesAsAnyTenPinScorer) {
  std::mt19937 rng(2026);
  for (int game = 0; game < 60; ++game) {
    const std::vector<int> rolls = randomGame(rng, 10);
    MatchSetup setup;
    setup.frames = 10;
    MatchRun run(join(rolls), setup);
    run.play();
    ASSERT_TRUE(run.popups().finished()) << join(rolls);
    EXPECT_EQ(run.rollsLeft(), 0) << join(rolls);
    EXPECT_EQ(run.game().getTotalScore(1), referenceScore(rolls, 10)) << join(rolls);
  }
}

TEST(Game, PerfectGameOfFiveFrames) {
  MatchRun run("10,10,10,10,10,10,10");
  run.play();
  EXPECT_EQ(run.game().getTotalScore(1), 150);
  EXPECT_TRUE(run.game().isPerfectGame(1));
  EXPECT_EQ(run.names.back(), SPLIT_TYPE::PERFECT_GAME);
  EXPECT_EQ(run.names[5], SPLIT_TYPE::SIX_BAGGER);
  EXPECT_EQ(run.popups().endPopup(), "GameOverPopup");  // 150 is above the target
  EXPECT_EQ(PlayerInfo::Instance().stageStrikeCount(), 7);
}

TEST(Game, LastFrameRule) {
  const struct {
    const char* lastFrame;
    int balls;
  } cases[] = {{"10,10,10", 3}, {"7,3,5", 3}, {"7,2", 2}, {"10,4,3", 3}, {"0,10,4", 3}, {"10,0,10", 3}};
  for (const auto& c : cases) {
    MatchRun run(std::string("1,1,1,1,1,1,1,1,") + c.lastFrame);
    run.play();
    EXPECT_TRUE(run.popups().finished()) << c.lastFrame;
    EXPECT_EQ(run.rollsLeft(), 0) << c.lastFrame;
    EXPECT_EQ(static_cast<int>(run.game().myScore().size()), 8 + c.balls) << c.lastFrame;
  }
}

TEST(Game, OrdinaryFramesEndOnAStrikeOrAfterTwoBalls) {
  MatchRun run("10,3,7,2,5,10,1,1");
  run.play();
  std::vector<int> frames;
  for (const Score& s : run.game().myScore()) frames.push_back(s.frame);
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 3, 4, 4}));
}

TEST(Game, NamesOfWorkedSequences) {
  const struct {
    const char* rolls;
    std::vector<SPLIT_TYPE> names;
  } cases[] = {
      {"10,10,10", {SPLIT_TYPE::STRIKE, SPLIT_TYPE::DOUBLE, SPLIT_TYPE::TURKEY}},
      {"m576,2", {SPLIT_TYPE::BEAD_POST, SPLIT_TYPE::SPLIT_MADE}},
      {"m520,2", {SPLIT_TYPE::ERROR, SPLIT_TYPE::SPARE}},
      {"0,0", {SPLIT_TYPE::ERROR, SPLIT_TYPE::MISS}},
      {"2,m576", {SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR}},  // the table applies to fresh racks only
      {"g,10,10", {SPLIT_TYPE::GUTTER, SPLIT_TYPE::SPARE, SPLIT_TYPE::STRIKE}},
      // Last frame: 10, 10 after a frame without a strike; 10, 0, 10; 3, 7, 10.
      {"1,1,1,1,1,1,1,1,10,10,1", {SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR,
                                   SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR, SPLIT_TYPE::ERROR,
                                   SPLIT_TYPE::STRIKE, SPLIT_TYPE::DOUBLE, SPLIT_TYPE::ERROR}},
  };
  for (const auto& c : cases) {
    MatchRun run(c.rolls);
    run.play();
    EXPECT_EQ(run.names, c.names) << c.rolls;
  }
  MatchRun lastFrameSpare("1,1,1,1,1,1,1,1,10,0,10");
  lastFrameSpare.play();
  EXPECT_EQ(lastFrameSpare.names[9], SPLIT_TYPE::ERROR);  // a 0 at the fresh rack after the strike
  EXPECT_EQ(lastFrameSpare.names[10], SPLIT_TYPE::SPARE);
  MatchRun lastFrameStrike("1,1,1,1,1,1,1,1,3,7,10");
  lastFrameStrike.play();
  EXPECT_EQ(lastFrameStrike.names[10], SPLIT_TYPE::STRIKE);
}

TEST(Game, GutterBallKeepsTheStrikeRunAndFifthSpareIsAllSpare) {
  // The frame after the strike opens with a gutter ball, so nothing at a fresh rack
  // breaks the run: the next strike is the second of it.
  MatchRun run("10,g,5,10");
  run.play();
  EXPECT_EQ(run.names, (std::vector<SPLIT_TYPE>{SPLIT_TYPE::STRIKE, SPLIT_TYPE::GUTTER, SPLIT_TYPE::ERROR,
                                                SPLIT_TYPE::DOUBLE}));
  MatchRun spares("5,5,5,5,5,5,5,5,5,5,5");
  spares.play();
  EXPECT_EQ(spares.names[9], SPLIT_TYPE::ALL_SPARE);
  EXPECT_EQ(spares.names[7], SPLIT_TYPE::SPARE);
  EXPECT_EQ(PlayerInfo::Instance().stageSpareCount(), 5);
}

TEST(Game, StageBelowTargetOffersAContinueAndEqualDoesNot) {
  RecordingStageBuilder belowBuilder(21);
  MatchSetup below;
  below.stageBuilder = &belowBuilder;
  MatchRun low("2,2,2,2,2,2,2,2,2,2", below);
  low.play();
  EXPECT_EQ(low.game().getTotalScore(1), 20);
  EXPECT_EQ(low.popups().endPopup(), "ContinuePopup");

  RecordingStageBuilder equalBuilder(20);
  MatchSetup equal;
  equal.stageBuilder = &equalBuilder;
  MatchRun even("2,2,2,2,2,2,2,2,2,2", equal);
  even.play();
  EXPECT_EQ(even.popups().endPopup(), "GameOverPopup");
}

TEST(Game, ContinueAddsALastFrameRuleFrameWithTheLastLayout) {
  RecordingStageBuilder builder(100);
  MatchSetup setup;
  setup.stageBuilder = &builder;
  setup.continues = 2;
  MatchRun run("1,1,1,1,1,1,1,1,1,1,10,10,10,3,4", setup);
  run.play();
  EXPECT_EQ(run.game().currentMaxFrame, 7);
  EXPECT_EQ(run.game().defaultMaxFrame, 5);
  EXPECT_EQ(GameManager::Instance().continueCount, 2);
  EXPECT_EQ(run.screen().frameBoxes, 2);
  EXPECT_EQ(run.rollsLeft(), 0);
  // The added frame took three strikes; the next one two balls.
  EXPECT_EQ(run.game().myScore()[12].frame, 5);
  EXPECT_EQ(run.game().myScore()[13].frame, 6);
  // Frames 5 and 6 reuse frame 4's layout.
  EXPECT_EQ(std::vector<int>(builder.frames.end() - 2, builder.frames.end()), (std::vector<int>{4, 4}));
  EXPECT_EQ(run.popups().endPopup(), "ContinuePopup");
  // Three strikes in the first added frame after none before: STRIKE, DOUBLE, TURKEY.
  EXPECT_EQ(run.names[12], SPLIT_TYPE::TURKEY);
}

TEST(Game, OfflineFramesAdvanceAfterPlayerTwoAndWaitForTheTap) {
  MatchSetup setup;
  setup.mode = Mode::OFFLINE;
  setup.autoTap = false;
  MatchRun run("3,4,10", setup);
  run.playUntil([&] { return run.screen().isTurnNoticeWaiting(); });
  EXPECT_EQ(run.game().currentPlayer, 1);
  run.screen().tapTurnNotice();  // "Player 1 Start"
  run.playUntil([&] { return run.screen().isTurnNoticeWaiting() && run.game().currentPlayer == 2; });
  EXPECT_EQ(run.game().currentFrame, 0);  // player 2 still to play frame 0
  EXPECT_EQ(run.game().currentTurn, 1);
  run.engine.runFor(30.0);
  EXPECT_TRUE(run.screen().isTurnNoticeWaiting());  // nothing happens until tapped
  run.screen().tapTurnNotice();
  run.playUntil([&] { return run.game().currentFrame == 1; });
  EXPECT_EQ(run.game().currentTurn, 0);
  EXPECT_EQ(run.throwers, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(run.game().enemyScore().size(), 1u);
}

TEST(Game, VersusWithTheOpponentOpeningThrowsFirstEveryFrame) {
  RecordingTimer timer;
  MatchSetup setup;
  setup.mode = Mode::MULTI;
  setup.startPlayer = 4;
  setup.turnTimer = &timer;
  MatchRun run("10,9,0,10,3,3,10,10,1,1,10,2,2,10,10,10", setup);
  run.play();
  EXPECT_TRUE(run.popups().finished());
  EXPECT_EQ(run.rollsLeft(), 0);
  EXPECT_EQ(run.throwers, (std::vector<int>{4, 1, 1, 4, 1, 1, 4, 1, 4, 4, 1, 4, 4, 1, 1, 1}));
  EXPECT_EQ(run.popups().opened.front(), "MultiStartPopup");
  // The timer starts only when player 1 aims: one start per ball of player 1.
  EXPECT_EQ(timer.starts, static_cast<int>(std::count(run.throwers.begin(), run.throwers.end(), 1)));
  EXPECT_EQ(run.game().getTotalScore(4), 69);
  EXPECT_EQ(run.game().getTotalScore(1), 105);
  EXPECT_EQ(GameManager::Instance().isWin, ConstantData::WIN);
}

TEST(Game, NoTurnTimerStaysOverTheVersusResult) {
  // The local player opens, so the opponent's last ball hands the turn back to us just
  // as the match ends.
  RecordingTimer timer;
  MatchSetup setup;
  setup.mode = Mode::MULTI;
  setup.startPlayer = 1;
  setup.frames = 2;
  setup.turnTimer = &timer;
  MatchRun run("3,4,5,2,6,1,2,2", setup);
  run.play();
  ASSERT_TRUE(run.popups().finished());
  ASSERT_FALSE(timer.shown.empty());
  EXPECT_FALSE(timer.shown.back());
}

TEST(Game, EqualTotalsAreADraw) {
  MatchSetup setup;
  setup.mode = Mode::OFFLINE;
  MatchRun run("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", setup);
  run.play();
  EXPECT_EQ(GameManager::Instance().isWin, ConstantData::DRAW);
  EXPECT_EQ(run.popups().endPopup(), "GameOverPopup");
}

TEST(Game, HundredPinsIsOneBallOverTenRacks) {
  MatchSetup setup;
  setup.mode = Mode::PIN_100;
  MatchRun run("57", setup);
  run.play();
  EXPECT_EQ(run.game().defaultMaxFrame, 1);
  EXPECT_EQ(run.game().myScore().size(), 1u);
  EXPECT_EQ(run.game().myScore()[0].pinCount, 57);
  EXPECT_EQ(run.game().getBonusTotalPin(), 57);
  EXPECT_EQ(run.popups().endPopup(), "GameOverPopup");
  EXPECT_EQ(run.game().parts().pinControls.size(), 10u);
}

TEST(Game, BonusStageKeepsStandingPinsUntilAllAreDown) {
  MatchSetup setup;
  setup.bonusStage = true;
  MatchRun run("30,40,30,60,20", setup);
  run.play();
  std::vector<int> pins;
  for (const Score& s : run.game().myScore()) pins.push_back(s.pinCount);
  // Each record holds every pin of the field down; only a cleared field comes back fresh.
  EXPECT_EQ(pins, (std::vector<int>{30, 70, 100, 60, 80}));
  EXPECT_EQ(run.game().parts().pinControls.size(), 10u);
  EXPECT_EQ(run.game().getBonusTotalPin(), 180);
  EXPECT_EQ(run.game().lastSplitState(), SPLIT_TYPE::ERROR);  // bonus stages name nothing
  EXPECT_TRUE(run.screen().pinStateNotices.empty());
  EXPECT_EQ(run.popups().endPopup(), "GameOverPopup");
}

TEST(Game, PacingOfNoticesAndSettling) {
  MatchRun run("4,5");
  double thrown = -1, counted = -1, nextBall = -1;
  run.playUntil([&] { return run.ball().throwsStarted() == 1; });
  thrown = Time::time();
  run.playUntil([&] { return !run.game().myScore().empty(); });
  counted = Time::time();
  run.playUntil([&] { return run.ball().ballStatus() == BallStatus::STAND_BY; });
  nextBall = Time::time();
  // Roll to the finish line, then 2.0 s of settling; the pin-state notice then holds
  // the next ball back for 1.0 s.
  EXPECT_NEAR(counted - thrown, ScriptedBall::ROLL_SECONDS + Game::SETTLE_SECONDS, 0.05);
  EXPECT_NEAR(nextBall - counted, HeadlessScreen::PIN_STATE_NOTICE_SECONDS, 0.05);
  // The first ball came after the fly-over (1 + 3 s) and the frame notice (1 s).
  EXPECT_EQ(run.screen().frameNotices.front(), 0);
}

TEST(Game, ASecondEndSignalIsIgnoredAndNoBallAfterTheEnd) {
  MatchRun run("4,5,1,1,1,1,1,1,1,1");
  run.playUntil([&] { return run.game().isOrganizing(); });
  run.game().skipRound();
  run.game().onFinishLine();
  run.play();
  EXPECT_EQ(run.game().myScore().size(), 10u);
  EXPECT_TRUE(run.game().isMatchOver());
  run.game().setPlayableBall();
  EXPECT_NE(run.ball().ballStatus(), BallStatus::STAND_BY);
}

TEST(Game, BonusPinsScoreOnTopAndItemsClearAfterEachBall) {
  MatchRun run("10,1,1");
  run.playUntil([&] { return run.ball().ballStatus() == BallStatus::STAND_BY; });
  ASSERT_TRUE(run.game().isItemUseable());
  run.game().item_randomBonusPin(true);
  run.game().item_SizeUp(true);
  EXPECT_EQ(run.game().bonusPinBitmask, 1023);
  EXPECT_FALSE(run.game().isBonusScorePinAble());
  run.playUntil([&] { return run.game().myScore().size() == 1 && !run.game().isOrganizing(); });
  EXPECT_EQ(run.game().myScore()[0].bonusScore, 10);
  EXPECT_EQ(run.game().getTotalScore(1), 20);
  EXPECT_EQ(run.game().bonusPinBitmask, 0);
  EXPECT_EQ(run.ball().size(), 1.0f);
}

// Career counters may already sit at the top of the int range (years of play, a damaged
// or hand-edited file): one more strike or spare holds them there instead of wrapping.
TEST(Game, StrikeAndSpareCountersHoldAtTheTopOfTheirRange) {
  MatchRun run("10,3,7");
  PlayerInfo& profile = PlayerInfo::Instance();
  profile.setStageStrikeCount(INT_MAX);
  profile.setStageSpareCount(INT_MAX - 1);
  run.play();
  EXPECT_EQ(profile.stageStrikeCount(), INT_MAX);
  EXPECT_EQ(profile.stageSpareCount(), INT_MAX);
}
