// The versus start: stakes into the pot, ready, the wait for the other side, the stake
// taken once.
#include <gtest/gtest.h>

#include "services/test_doubles.h"
#include "versus/multi_start_flow.h"
#include "versus/versus_invites.h"

namespace {

class MultiStartFlowTest : public GameStateTest {
 protected:
  MultiStartFlow makeFlow(std::int64_t stake) {
    MultiStartFlow::Hooks hooks;
    hooks.playRewardSound = [this] { ++sounds; };
    hooks.sendReady = [this] { ++readies; };
    hooks.startMatch = [this] { ++starts; };
    return MultiStartFlow(stake, hooks);
  }
  /// Frames of 1/60 s until the match starts; -1 when it did not within `seconds`.
  int framesToStart(MultiStartFlow& flow, float seconds) {
    for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
      flow.update(1.0f / 60.0f);
      if (starts > 0) return frame;
    }
    return -1;
  }
  int sounds = 0, readies = 0, starts = 0;
};

}  // namespace

TEST_F(MultiStartFlowTest, AComputerMatchStartsAfterTwoAndAHalfSeconds) {
  PlayerInfo::Instance().setGold(5000);
  GameManager::Instance().isComputer = true;
  MultiStartFlow flow = makeFlow(1000);
  const int frames = framesToStart(flow, 5.0f);
  EXPECT_GE(frames, 150);
  EXPECT_LE(frames, 152);  // plus at most a frame
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(readies, 1);
  EXPECT_EQ(PlayerInfo::Instance().gold(), 4000);
  EXPECT_EQ(flow.totalBet(), 2000);
  EXPECT_EQ(flow.myBet(), 0);
  flow.update(10.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(PlayerInfo::Instance().gold(), 4000);  // taken once
}

TEST_F(MultiStartFlowTest, APeerMatchWaitsForTheOtherSidesReady) {
  PlayerInfo::Instance().setGold(100);
  MultiStartFlow flow = makeFlow(0);
  EXPECT_EQ(framesToStart(flow, 10.0f), -1);
  EXPECT_EQ(flow.phase(), MultiStartFlow::Phase::WAITING_FOR_OTHER);
  EXPECT_EQ(sounds, 0);  // stake 0: no sound, the amounts stay 0
  EXPECT_EQ(flow.totalBet(), 0);
  Adapter::Instance().receiveByteArray("2");
  flow.update(1.0f / 60.0f);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(GameManager::Instance().isReadyForStart);
  EXPECT_EQ(PlayerInfo::Instance().gold(), 100);
}

TEST_F(MultiStartFlowTest, AnEarlyReadyStartsTheMatchAtTheFirstCheck) {
  Adapter::Instance().receiveByteArray("2");
  MultiStartFlow flow = makeFlow(0);
  const int frames = framesToStart(flow, 5.0f);
  EXPECT_GE(frames, 150);
  EXPECT_LE(frames, 152);
}

TEST_F(MultiStartFlowTest, InvitationsGoToTheHostForNoStake) {
  GameManager::Instance().bettingPrice = 700;
  VersusInvites::hostMatch();
  VersusInvites::joinMatch();
  ASSERT_EQ(host.sent.size(), 2u);
  EXPECT_EQ(host.sent[0].type, 31);
  EXPECT_EQ(host.sent[1].type, 32);
  EXPECT_EQ(host.sent[0].bytes.size(), GameManager::MULTI_INFO_SIZE);
  EXPECT_EQ(GameManager::Instance().bettingPrice, 0);
  EXPECT_TRUE(scenes.empty());  // the match begins with the host's gamestart
}
