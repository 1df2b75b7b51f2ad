// The match side of a remote versus match on the scripted lane: a record after every
// local ball, the opponent's records played one per ball in arrival order, malformed
// ones dropped, and the computer taking over when the opponent is gone.
#include <gtest/gtest.h>

#include "match/match_run.h"
#include "services/test_doubles.h"
#include "versus/versus_exchange.h"

namespace {

/// A record whose path starts at x = `x`.
std::vector<std::uint8_t> received(float x, std::uint8_t flags = 0) {
  ThrowRecord record;
  record.itemFlags = flags;
  record.path = {{x, 0.0f}, {x, 20.0f}, {x, 60.0f}};
  auto bytes = record.encode();
  bytes.erase(bytes.begin());
  return bytes;
}

class VersusExchangeTest : public GameStateTest {
 protected:
  void start(const std::string& rolls) {
    MatchSetup setup;
    setup.mode = GameManager::GameModeType::MULTI;
    setup.frames = 5;
    run = std::make_unique<MatchRun>(rolls, setup);
    HostBridge::install(&host);  // the run set up its own game state; keep our host
    Adapter::Instance().attachToHost();
    GameManager::Instance().isComputer = false;  // a remote opponent
    exchange = &run->engine.activeScene().createObject("VersusExchange").addComponent<VersusExchange>(run->game());
    run->game().setVersusParts(exchange, nullptr);
    run->game().ballCounted.add([this](int player) {
      if (player != ConstantData::PLAYER_MULTI) return;
      const auto& path = GameManager::Instance()._receiveVector;
      opponentStarts.push_back(path.empty() ? -99.0f : path.front().x);
    });
  }
  /// Plays until `count` balls of the opponent were counted (or 600 s of game time).
  void playOpponentBalls(std::size_t count) {
    run->playUntil([&] { return opponentStarts.size() >= count; });
  }
  std::vector<SentCall> sentRecords() const {
    std::vector<SentCall> records;
    for (const SentCall& call : host.of(3)) {
      if (!call.bytes.empty() && call.bytes[0] == 3) records.push_back(call);
    }
    return records;
  }

  std::unique_ptr<MatchRun> run;
  VersusExchange* exchange = nullptr;
  std::vector<float> opponentStarts;
};

}  // namespace

TEST_F(VersusExchangeTest, HowItIsUsed) {
  start("7,2,8,1,6,3,5,4");
  GameManager::Instance().multiData.push_back(received(0.5f));
  GameManager::Instance().multiData.push_back(received(-0.5f));
  playOpponentBalls(2);
  EXPECT_EQ(opponentStarts, (std::vector<float>{0.5f, -0.5f}));  // oldest first, one per ball
  const auto records = sentRecords();
  ASSERT_EQ(records.size(), 2u);  // one for each local ball
  for (const SentCall& call : records) {
    EXPECT_TRUE(ThrowRecord::decode(std::span(call.bytes).subspan(1)));
  }
  EXPECT_FALSE(exchange->isOpponentMissing());
}

TEST_F(VersusExchangeTest, AMalformedRecordIsDroppedAndTheNextOneIsPlayed) {
  start("7,2,8,1,6,3");
  auto& queue = GameManager::Instance().multiData;
  queue.push_back(std::vector<std::uint8_t>(12, 0));  // far too short
  auto farAway = received(0.0f);
  farAway[51] = 0xFF;  // a path point that is not a number
  farAway[52] = 0xFF;
  farAway[53] = 0xFF;
  farAway[54] = 0x7F;
  queue.push_back(farAway);
  queue.push_back(received(1.0f));
  queue.push_back(received(2.0f));
  playOpponentBalls(2);
  EXPECT_EQ(opponentStarts, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_EQ(exchange->droppedRecords(), 2);
}

TEST_F(VersusExchangeTest, TheOpponentGoneWhileWaitingLeavesTheBallToTheComputer) {
  start("7,2,8,1,6,3,5,4");
  run->playUntil([&] { return run->game().currentPlayer == ConstantData::PLAYER_MULTI; });
  run->playUntil([] { return false; }, 5.0);  // the match waits for the record, as long as it takes
  EXPECT_TRUE(opponentStarts.empty());
  Adapter::Instance().receive("40");
  playOpponentBalls(2);
  EXPECT_TRUE(GameManager::Instance().isComputer);
  EXPECT_TRUE(exchange->hasComputerTakenOver());
  EXPECT_EQ(opponentStarts.size(), 2u);
}

TEST_F(VersusExchangeTest, RecordsThatArrivedBeforeTheOpponentWentAreStillPlayed) {
  start("7,2,8,1,6,3,5,4");
  GameManager::Instance().multiData.push_back(received(0.75f));
  Adapter::Instance().receive("40");
  EXPECT_FALSE(GameManager::Instance().isComputer);  // one of theirs still waits
  playOpponentBalls(2);
  ASSERT_EQ(opponentStarts.size(), 2u);
  EXPECT_EQ(opponentStarts[0], 0.75f);
  EXPECT_TRUE(GameManager::Instance().isComputer);
  EXPECT_TRUE(exchange->hasComputerTakenOver());
}

TEST_F(VersusExchangeTest, ASkippedTurnEndsAtOnceAndIsCountedFromTheRecord) {
  start("7,2,6,3");
  ThrowRecord skipped;
  skipped.itemFlags = ThrowRecord::SKIPPED;
  auto bytes = skipped.encode();
  bytes.erase(bytes.begin());
  GameManager::Instance().multiData.push_back(bytes);
  playOpponentBalls(1);
  EXPECT_EQ(opponentStarts.size(), 1u);
  EXPECT_EQ(run->ball().throwsStarted(), 2);  // the local two: the skipped ball was never rolled
  EXPECT_EQ(run->rollsLeft(), 2);
}
