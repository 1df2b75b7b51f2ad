// The desktop host's versus side: "host a match" and "join a match" through a relay the
// game starts itself, the relay setting, a missing or malformed code, and analytics
// events written to the log.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/core/log.h"
#include "platform/host/desktop_host.h"
#include "platform_host/host_calls.h"
#include "test_doubles.h"

namespace {

using Clock = std::chrono::steady_clock;

// A 12-byte player record: 107,114 are the letters "kr", followed by 3 wins and 9 games as four
// bytes each, lowest first, then ball 2 and lane 1.
const DesktopVersus::Bytes kRecord = {107, 114, 3, 0, 0, 0, 9, 0, 0, 0, 2, 1};

// Repeats pump until done holds. The condition is tested before the first pump, so one that
// already holds returns true at once. After five seconds the result is false, which lets the
// caller's assertion fail instead of hanging; the steady clock keeps that limit independent of
// changes to the system time.
bool until(const std::function<void()>& pump, const std::function<bool()>& done) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    pump();
  }
  return true;
}

using DesktopVersusTest = GameStateTest;

}  // namespace

// Plays a whole session with two objects in one process: host, wait, join, start, exchange data,
// leave. Each stage waits for the recorded call that proves the one before it.
TEST_F(DesktopVersusTest, HowItIsUsed) {
  // The host's machine serves the room itself; the friend names it as the relay.
  DesktopVersus hosting, joining;
  HostCalls hostCalls, joinCalls;
  hosting.setPlayerName("Ana");
  hosting.hostMatch(kRecord);
  const std::string code = hosting.inviteCode();
  EXPECT_EQ(code.size(), RelayProtocol::MADE_CODE_LENGTH);
  std::string error;
  const auto relay = hosting.relayAddress(error);
  ASSERT_TRUE(relay) << error;
  // Both sides advance in the same loop, since either may be waiting for something the other has
  // yet to send.
  auto pump = [&] {
    hosting.pump(hostCalls, 1);
    joining.pump(joinCalls, 1);
  };
  ASSERT_TRUE(until(pump, [&] { return hostCalls.has("string 61|WAIT_RESPONSE"); }));
  joining.setRelay(*relay);
  joining.setPlayerName("Bo");
  joining.setJoinCode(code);
  joining.joinMatch(kRecord);
  ASSERT_TRUE(until(pump, [&] { return !hostCalls.starting("gamestart").empty() && !joinCalls.starting("gamestart").empty(); }));
  // The joining side gets flag 0, so the other side opens, and its own record comes first in the
  // text.
  EXPECT_EQ(joinCalls.starting("gamestart")[0].rfind("gamestart 0|107,114,3", 0), 0u);
  joining.sendData({11, 4});
  ASSERT_TRUE(until(pump, [&] { return hostCalls.has("bytes 11|4") && hostCalls.has("string 51|Bo"); }));
  joining.leaveRoom();
  // When the friend leaves, the host side receives type 40, the message that makes the opponent a
  // computer.
  ASSERT_TRUE(until(pump, [&] { return hostCalls.has("receive 40"); }));
}

// A missing code is a question to the player, not a failure: the callback runs once and no link is
// created.
TEST_F(DesktopVersusTest, JoiningWithoutACodeAsksForOne) {
  DesktopVersus joining;
  int asked = 0;
  joining.codeRequested = [&] { ++asked; };
  joining.joinMatch(kRecord);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(joining.link(), nullptr);
}

TEST_F(DesktopVersusTest, AMalformedCodeFailsWithANotice) {
  DesktopVersus joining;
  HostCalls calls;
  joining.setRelay(NetAddress{"127.0.0.1", 9});
  joining.setJoinCode("no good");
  joining.joinMatch(kRecord);
  joining.pump(calls, 0);
  EXPECT_EQ(calls.all, std::vector<std::string>{"string 61|CONNECT_FAIL"});
  // The notice is the general CONNECT_FAIL, so the failure text is what shows that the code was
  // the cause and not the connection.
  EXPECT_NE(joining.failure().find("not an invitation code"), std::string::npos);
}

// An address given by setRelay comes before the one in the settings file, and without a usable
// setting the object provides a relay on the local machine. Each object is created after its file
// is written, so it meets the setting under test.
TEST_F(DesktopVersusTest, TheRelaySettingIsUsedAndAMalformedOneIgnored) {
  std::string error;
  ASSERT_TRUE(DataFolder::write(DesktopVersus::SETTINGS_FILE, R"({"relay": "relay.example.org:7400", "name": "Cy"})"));
  DesktopVersus named;
  const auto relay = named.relayAddress(error);
  ASSERT_TRUE(relay);
  EXPECT_EQ(relay->host, "relay.example.org");
  EXPECT_EQ(relay->port, 7400);
  named.setRelay(NetAddress{"127.0.0.1", 7500});  // the command line wins
  EXPECT_EQ(named.relayAddress(error)->port, 7500);

  ASSERT_TRUE(DataFolder::write(DesktopVersus::SETTINGS_FILE, R"({"relay": "no port here"})"));
  DesktopVersus local;
  const auto own = local.relayAddress(error);  // falls back to a relay of its own
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->host, "127.0.0.1");
}

TEST_F(DesktopVersusTest, AnalyticsButtonEventsAreLogged) {
  std::vector<std::string> lines;
  Log::setSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  DesktopHost desktop;
  desktop.send(50, "MainScene", "click", "MULTI");
  // The sink refers to the local vector, so it is removed before an assertion can end the test
  // early.
  Log::setSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "analytics: category 'MainScene', action 'click', label 'MULTI'");
}
