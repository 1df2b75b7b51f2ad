// A rogue player for the relay's tests: it sends random and truncated bytes, messages
// far over the size limit, a hello of another version, a join of a full room and a
// flood of malformed versus payloads. It exits 0 when the relay answered every hello
// as it should (the refusals came back) and stayed up; 1 otherwise.
//
//   relay_rogue HOST:PORT FULL_ROOM_CODE [SEED]
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "platform/host/relay_protocol.h"
#include "platform/net/net_host.h"

namespace {

using namespace RelayProtocol;
using Clock = std::chrono::steady_clock;

struct Link {
  std::unique_ptr<NetHost> net;
  NetPeerId relay = NO_NET_PEER;
};

bool connectTo(const NetAddress& address, Link& link) {
  std::string error;
  NetHost::Def def;
  def.maxMessageBytes = 64 * 1024;  // the rogue sends more than the relay takes
  link.net = NetHost::create(def, error);
  if (!link.net) return false;
  link.relay = link.net->connect(address, VERSION, error);
  const auto deadline = Clock::now() + std::chrono::seconds(3);
  while (Clock::now() < deadline) {
    for (const NetEvent& event : link.net->service(10)) {
      if (event.type == NetEvent::Type::CONNECTED) return true;
      if (event.type == NetEvent::Type::DISCONNECTED) return false;
    }
  }
  return false;
}

/// Waits for a REFUSED with `reason`; true when it came.
bool expectRefusal(Link& link, Refusal reason) {
  const auto deadline = Clock::now() + std::chrono::seconds(3);
  while (Clock::now() < deadline) {
    for (const NetEvent& event : link.net->service(10)) {
      if (event.type != NetEvent::Type::RECEIVED) continue;
      const auto message = split(event.bytes);
      if (message && message->kind == Kind::REFUSED) {
        const auto refused = decodeRefused(message->body);
        return refused && refused->reason == reason;
      }
    }
  }
  return false;
}

void drain(Link& link, int milliseconds) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < deadline) link.net->service(5);
}

int fail(const char* what) {
  std::fprintf(stderr, "relay_rogue: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return fail("usage: relay_rogue HOST:PORT FULL_ROOM_CODE [SEED]");
  const auto address = NetAddress::parse(argv[1]);
  if (!address) return fail("bad address");
  const std::string fullRoom = argv[2];
  std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 7u);
  auto byte = [&random] { return static_cast<std::uint8_t>(random() & 0xFF); };

  // Random bytes before any hello, including messages over the size limit.
  {
    Link link;
    if (!connectTo(*address, link)) return fail("the relay did not take a connection");
    for (int i = 0; i < 50; ++i) {
      Bytes junk(random() % 2000);
      for (auto& b : junk) b = byte();
      link.net->send(link.relay, junk);
    }
    Bytes huge(40'000, 3);
    link.net->send(link.relay, huge);
    drain(link, 300);
  }
  // Truncated hellos: every prefix of a good one.
  {
    Hello hello;
    hello.intent = Intent::JOIN;
    hello.code = fullRoom;
    hello.name = "rogue";
    const Bytes good = encodeHello(hello);
    for (std::size_t cut = 0; cut < good.size(); cut += 3) {
      Link link;
      if (!connectTo(*address, link)) return fail("the relay stopped taking connections");
      link.net->send(link.relay, Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
      drain(link, 20);
    }
  }
  // Another version of the game.
  {
    Link link;
    if (!connectTo(*address, link)) return fail("no connection for the version check");
    Hello hello;
    hello.version = VERSION + 1;
    hello.code = "THERV2";
    link.net->send(link.relay, encodeHello(hello));
    if (!expectRefusal(link, Refusal::OTHER_VERSION)) return fail("another version was not refused");
  }
  // The running match's room is full.
  {
    Link link;
    if (!connectTo(*address, link)) return fail("no connection for the full room");
    Hello hello;
    hello.intent = Intent::JOIN;
    hello.code = fullRoom;
    hello.name = "gatecrasher";
    link.net->send(link.relay, encodeHello(hello));
    if (!expectRefusal(link, Refusal::ROOM_FULL)) return fail("a full room was not refused");
  }
  // A room of its own, then a flood of malformed and oversized payloads.
  {
    Link link;
    if (!connectTo(*address, link)) return fail("no connection for the flood");
    Hello hello;
    hello.code = "RGUE" + std::to_string(2 + random() % 8);
    hello.name = "flood\n\x1b[31m";
    link.net->send(link.relay, encodeHello(hello));
    for (int i = 0; i < 600; ++i) {
      Bytes payload(1 + random() % 1200);
      for (auto& b : payload) b = byte();
      payload[0] = static_cast<std::uint8_t>(i % 2 == 0 ? 3 : random() % 20);
      link.net->send(link.relay, encodeData(payload));
      if (i % 50 == 0) link.net->service(0);
    }
    drain(link, 500);
  }
  // The relay is still there.
  Link last;
  if (!connectTo(*address, last)) return fail("the relay is gone after the rogue");
  return 0;
}
