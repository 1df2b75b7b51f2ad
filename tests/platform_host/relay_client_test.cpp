// The game's side of the relay link against a relay that misbehaves: what it sends out
// of turn or malformed never reaches the game, and a relay that goes away mid-match
// leaves the match to the computer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "host_calls.h"
#include "platform/host/relay_client.h"
#include "platform/net/net_host.h"

namespace {

using namespace RelayProtocol;
using Clock = std::chrono::steady_clock;

/// A relay of our own making that says what the test tells it to.
class FakeRelay : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    NetHost::Def def;
    def.bindHost = "127.0.0.1";
    def.maxPeers = 4;
    def.maxMessageBytes = 64 * 1024;
    relay = NetHost::create(def, error);
    ASSERT_TRUE(relay) << error;
    Hello hello;
    hello.code = "ABCD23";
    hello.name = "Me";
    client = std::make_unique<RelayClient>(NetAddress{"127.0.0.1", relay->port()}, hello);
    ASSERT_TRUE(until([&] { return peer != NO_NET_PEER && client->isConnected(); }));
  }

  bool until(const std::function<bool()>& done, int ms = 2000) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < deadline) {
      for (const NetEvent& event : relay->service(1)) {
        if (event.type == NetEvent::Type::CONNECTED) peer = event.peer;
      }
      client->pump(calls, 0);
      if (done()) return true;
    }
    return false;
  }
  void say(const Bytes& bytes) { relay->send(peer, bytes); }
  /// Lets everything said so far arrive.
  void settle() { until([] { return false; }, 150); }

  std::unique_ptr<NetHost> relay;
  NetPeerId peer = NO_NET_PEER;
  std::unique_ptr<RelayClient> client;
  HostCalls calls;
};

}  // namespace

TEST_F(FakeRelay, NothingOfTheMatchBeforeItStarts) {
  say(encodePeerData(Bytes{11, 3}));
  say(encodePing(3));
  say(encodeText(Kind::ENEMY_NAME, "Early"));
  say(encodeEnemyMissing());
  settle();
  EXPECT_TRUE(calls.all.empty());
  EXPECT_EQ(client->state(), RelayClient::State::CONNECTING);
}

TEST_F(FakeRelay, MalformedPayloadsAndNamesAreStoppedAtTheLink) {
  say(encodeText(Kind::GAMESTART, "1|0,0,0,0,0,0,0,0,0,0,0,0|0,0,0,0,0,0,0,0,0,0,0,0"));
  say(encodePeerData(Bytes{3, 1, 2}));        // a throw record cut short
  say(encodePeerData(Bytes(61, 3)));          // half a path point
  say(encodePeerData(Bytes{11, 1, 1}));       // a quick message with a tail
  say(encodePeerData(Bytes{}));
  say(Bytes{99, 1, 2});                       // no message of ours
  say(encodeWaiting("ABCD23"));               // no longer in turn; harmless
  say(encodeText(Kind::ENEMY_NAME, "Bad\nName\x1b[31m" + std::string(40, 'x')));
  say(encodePeerData(Bytes{12, 1}));
  settle();
  const auto names = calls.starting("string 51|");
  EXPECT_EQ(calls.starting("bytes"), std::vector<std::string>{"bytes 12|1"});
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].find_first_of("\n\x1b"), std::string::npos);
  EXPECT_LE(names[0].size(), std::string("string 51|").size() + MAX_NAME_BYTES);
}

TEST_F(FakeRelay, ARelayGoneMidMatchLeavesTheMatchToTheComputer) {
  say(encodeText(Kind::GAMESTART, "0|0,0,0,0,0,0,0,0,0,0,0,0|0,0,0,0,0,0,0,0,0,0,0,0"));
  settle();
  ASSERT_EQ(client->state(), RelayClient::State::PLAYING);
  relay->disconnect(peer, 0);
  ASSERT_TRUE(until([&] { return client->state() == RelayClient::State::OPPONENT_GONE; }));
  EXPECT_EQ(std::count(calls.all.begin(), calls.all.end(), "receive 40"), 1);
  client->sendPayload(Bytes{11, 1});  // nowhere to go: dropped quietly
}

TEST(RelayClient, NoRelayThereFailsOnce) {
  Hello hello;
  hello.code = "ABCD23";
  RelayClient client(NetAddress{"127.0.0.1", 9}, hello);
  HostCalls calls;
  const auto deadline = Clock::now() + std::chrono::seconds(8);
  while (client.state() != RelayClient::State::FAILED && Clock::now() < deadline) client.pump(calls, 10);
  client.pump(calls, 0);
  EXPECT_EQ(client.state(), RelayClient::State::FAILED);
  EXPECT_EQ(client.failure(), "the relay cannot be reached");
  EXPECT_EQ(calls.all, std::vector<std::string>{"string 61|CONNECT_FAIL"});
}
