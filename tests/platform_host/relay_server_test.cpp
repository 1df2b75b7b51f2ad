// The relay with real clients on loopback, all in this thread: a room opened and
// joined, payloads in order, a stranger kept out, malformed payloads stopped, the
// opponent leaving, and wrong codes limited.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "host_calls.h"
#include "platform/host/relay_client.h"
#include "platform/host/relay_server.h"

namespace {

using namespace RelayProtocol;
using Clock = std::chrono::steady_clock;

// Plays a relay server and its clients against each other in one thread, so nothing is serviced
// except while `until` loops. A test makes players aimed at the relay's port, then waits on a
// condition; each pass steps the relay once and pumps every client that is not frozen. What a
// client reports lands in its player's HostCalls, and the relay's log lines land in `log`. The
// assertions read those two records together with the client states. Most tests begin with
// startMatch, which brings a host and a guest to PLAYING.
struct Player {
  std::unique_ptr<RelayClient> client;
  HostCalls calls;
  bool frozen = false;  ///< its machine stopped: nothing is serviced, nothing answered
};

class RelayServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RelayServer::Def def;
    def.bindHost = "127.0.0.1";
    // Port 0 lets the system pick a free port, so clients have to ask `relay->port()` for the real
    // one.
    def.port = 0;
    // Half of the 3 s that `until` waits, so a silent player is noticed within a single wait.
    def.silenceMs = 1500;
    def.wrongCodesPerMinute = 3;
    def.logLine = [this](const std::string& line) { log.push_back(line); };
    std::string error;
    relay = RelayServer::create(def, error);
    ASSERT_TRUE(relay) << error;
  }

  // The caller owns the player, while `players` keeps a raw pointer for `until` to service.
  // Nothing takes that pointer out again, so a player has to outlive every later call of `until`.
  std::unique_ptr<Player> player(Intent intent, const std::string& code, const std::string& name,
                                 std::uint8_t lane = 1) {
    Hello hello;
    hello.intent = intent;
    hello.code = code;
    hello.name = name;
    // Index 11 is the last of the 12 values in a "gamestart" line, so a test can read there whose
    // record it got.
    hello.record[11] = lane;
    auto p = std::make_unique<Player>();
    p->client = std::make_unique<RelayClient>(NetAddress{"127.0.0.1", relay->port()}, hello);
    players.push_back(p.get());
    return p;
  }

  /// Services everyone until `done` or 3 s.
  bool until(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < deadline) {
      relay->step(1);
      for (Player* p : players) {
        if (p->client && !p->frozen) p->client->pump(p->calls, 0);
      }
      // Checked after the servicing, so even a condition that already holds costs one pass.
      if (done()) return true;
    }
    return false;
  }

  bool logged(const std::string& text) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  /// Host and friend in room `code`, the match started on both.
  void startMatch(const std::string& code) {
    host = player(Intent::OPEN, code, "Host", 3);
    ASSERT_TRUE(until([&] { return host->client->state() == RelayClient::State::WAITING; }));
    // The opener has to be WAITING before this player exists; otherwise the join could reach the
    // relay first and be refused as an unknown code.
    guest = player(Intent::JOIN, code, "Guest", 4);
    ASSERT_TRUE(until([&] {
      return host->client->state() == RelayClient::State::PLAYING && guest->client->state() == RelayClient::State::PLAYING;
    }));
  }

  std::unique_ptr<RelayServer> relay;
  std::vector<std::string> log;
  std::vector<Player*> players;
  std::unique_ptr<Player> host, guest;
};

}  // namespace

TEST_F(RelayServerTest, HowItIsUsed) {
  startMatch("ABCD23");
  // Each side gets its own record first; both take the opener's lane (3).
  ASSERT_TRUE(until([&] { return host->calls.has("string 51|Guest") && guest->calls.has("string 51|Host"); }));
  // The leading number tells the sides apart: 1 for the opener, 0 for the one who joined.
  EXPECT_EQ(host->calls.starting("gamestart"),
            std::vector<std::string>{"gamestart 1|0,0,0,0,0,0,0,0,0,0,0,3|0,0,0,0,0,0,0,0,0,0,0,4"});
  EXPECT_EQ(guest->calls.starting("gamestart"),
            std::vector<std::string>{"gamestart 0|0,0,0,0,0,0,0,0,0,0,0,4|0,0,0,0,0,0,0,0,0,0,0,3"});
  EXPECT_TRUE(host->calls.has("string 61|WAIT_RESPONSE"));
  EXPECT_TRUE(guest->calls.has("string 61|CONNECTED"));
  EXPECT_TRUE(logged("opened room ABCD23"));
  EXPECT_TRUE(logged("started room ABCD23"));
}

TEST_F(RelayServerTest, PayloadsArriveInOrderAsTheHostsByteArrayText) {
  startMatch("ABCD24");
  Bytes record(52 + 8, 0);
  record[0] = 3;
  // Hex 21 is 33, which is how it reads in the decimal text checked below.
  record[1] = 0x21;
  for (int i = 0; i < 5; ++i) host->client->sendPayload({11, static_cast<std::uint8_t>(i)});
  host->client->sendPayload(record);
  guest->client->sendPayload({13, 7});
  ASSERT_TRUE(until([&] { return guest->calls.starting("bytes").size() == 6 && host->calls.has("bytes 13|7"); }));
  const auto got = guest->calls.starting("bytes");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], "bytes 11|" + std::to_string(i));
  // rfind from position 0 can match only at the start, so this compares the first four values and
  // leaves the rest of the 60 bytes open.
  EXPECT_EQ(got[5].rfind("bytes 3|33|0|0|", 0), 0u);
  // Both directions count: five short payloads and the record from the host, one from the guest.
  EXPECT_EQ(relay->relayedCount(), 7u);
}

TEST_F(RelayServerTest, MalformedPayloadsGoNowhere) {
  startMatch("ABCD25");
  for (const Bytes& bad : std::vector<Bytes>{{}, {3, 1, 2}, Bytes(53, 3), {11}, {12, 1, 1}, {40}, {2, 2}}) {
    host->client->sendPayload(bad);
  }
  host->client->sendPayload({11, 5});  // the good one after them still passes
  ASSERT_TRUE(until([&] { return guest->calls.has("bytes 11|5"); }));
  // Payloads keep their order, so a bad one let through would have arrived before the good one. A
  // count of 1 therefore shows that none passed.
  EXPECT_EQ(guest->calls.starting("bytes").size(), 1u);
  EXPECT_TRUE(logged("malformed versus payload"));
}

TEST_F(RelayServerTest, AFullRoomAnUnknownCodeAndATakenCodeAreRefused) {
  startMatch("ABCD26");
  auto third = player(Intent::JOIN, "ABCD26", "Third");
  auto lost = player(Intent::JOIN, "ZZZZ22", "Lost");
  auto twin = player(Intent::OPEN, "ABCD26", "Twin");
  // Waits for all three together, since the refusals may come in any order.
  ASSERT_TRUE(until([&] {
    return third->client->state() == RelayClient::State::FAILED && lost->client->state() == RelayClient::State::FAILED &&
           twin->client->state() == RelayClient::State::FAILED;
  }));
  EXPECT_EQ(third->client->failure(), describe(Refusal::ROOM_FULL));
  EXPECT_EQ(lost->client->failure(), describe(Refusal::UNKNOWN_CODE));
  EXPECT_EQ(twin->client->failure(), describe(Refusal::CODE_IN_USE));
  EXPECT_TRUE(third->calls.has("string 61|CONNECT_FAIL"));
  EXPECT_TRUE(third->calls.starting("gamestart").empty());
}

TEST_F(RelayServerTest, TheOpponentLeavingIsReportedAndNoStrangerTakesTheSeat) {
  startMatch("ABCD27");
  guest->client->leave();
  ASSERT_TRUE(until([&] { return host->calls.has("receive 40"); }));
  EXPECT_EQ(host->client->state(), RelayClient::State::OPPONENT_GONE);
  // The guest's seat stays taken after it left, so a newcomer with the right code still finds the
  // room full.
  auto stranger = player(Intent::JOIN, "ABCD27", "Stranger");
  ASSERT_TRUE(until([&] { return stranger->client->state() == RelayClient::State::FAILED; }));
  EXPECT_EQ(stranger->client->failure(), describe(Refusal::ROOM_FULL));
  EXPECT_EQ(host->calls.starting("gamestart").size(), 1u);
  host->client->leave();
  // The room lasts until its second player leaves too.
  ASSERT_TRUE(until([&] { return relay->roomCount() == 0; }));
  EXPECT_TRUE(logged("closed room ABCD27"));
}

TEST_F(RelayServerTest, AnOpponentGoneSilentIsReportedAfterTheTimeout) {
  startMatch("ABCD28");
  // The guest sends no goodbye here; the relay can only notice that it stopped answering, after
  // 1500 ms.
  guest->frozen = true;
  const auto start = Clock::now();
  EXPECT_TRUE(until([&] { return host->calls.has("receive 40"); }));
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(logged("went silent room ABCD28"));
}

TEST_F(RelayServerTest, WrongCodesFromOneAddressAreLimited) {
  // Keeps the three guessers alive to the end of the test, because `until` goes on pumping them.
  std::vector<std::unique_ptr<Player>> tries;
  // Three wrong codes use up wrongCodesPerMinute exactly, so the next join is refused even with a
  // right code.
  for (const char* code : {"QQQQ22", "QQQQ23", "QQQQ24"}) tries.push_back(player(Intent::JOIN, code, "Guess"));
  ASSERT_TRUE(until([&] {
    return std::all_of(tries.begin(), tries.end(), [](const auto& p) { return p->client->state() == RelayClient::State::FAILED; });
  }));
  // The room exists, but this address has tried too often this minute.
  host = player(Intent::OPEN, "REAL22", "Host");
  // The limit does not stop opening a room: the host shares the guessers' address and still gets
  // to WAITING.
  ASSERT_TRUE(until([&] { return host->client->state() == RelayClient::State::WAITING; }));
  auto late = player(Intent::JOIN, "REAL22", "Guess");
  ASSERT_TRUE(until([&] { return late->client->state() == RelayClient::State::FAILED; }));
  EXPECT_EQ(late->client->failure(), describe(Refusal::TOO_MANY_TRIES));
}
