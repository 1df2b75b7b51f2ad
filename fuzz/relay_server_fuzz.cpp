// Fuzz target: the relay against two players on loopback who send anything at all.
// Each message of the input goes out from the first or the second player (bit 0 of its
// tag); bit 1 wraps it as a DATA message. The relay must neither crash nor hang, and
// once both have gone it must hold no player and no room of theirs.
#include <chrono>
#include <cstdlib>
#include <memory>

#include "net_fuzz_input.h"
#include "platform/core/log.h"
#include "platform/host/relay_server.h"
#include "platform/net/net_host.h"

namespace {

using namespace RelayProtocol;

RelayServer& relay() {
  static std::unique_ptr<RelayServer> server = [] {
    Log::setLevel(Log::Level::SILENT);
    RelayServer::Def def;
    def.bindHost = "127.0.0.1";
    def.port = 0;
    def.maxRooms = 8;
    def.logLine = [](const std::string&) {};
    def.wrongCodesPerMinute = 1 << 30;  // every input comes from this one address
    std::string error;
    auto made = RelayServer::create(def, error);
    if (!made) std::abort();
    return made;
  }();
  return *server;
}

struct Link {
  std::unique_ptr<NetHost> net;
  NetPeerId peer = NO_NET_PEER;
  bool up = false;
};

Link connect() {
  Link link;
  std::string error;
  NetHost::Def def;
  def.maxMessageBytes = MAX_MESSAGE_BYTES;
  link.net = NetHost::create(def, error);
  if (!link.net) std::abort();
  link.peer = link.net->connect(NetAddress{"127.0.0.1", relay().port()}, VERSION, error);
  return link;
}

/// Services the relay and the links for a few rounds.
void serviceAll(Link* links, std::size_t count, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    relay().step(0);
    for (std::size_t k = 0; k < count; ++k) {
      for (const NetEvent& event : links[k].net->service(0)) {
        if (event.type == NetEvent::Type::CONNECTED) links[k].up = true;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto messages = fuzzMessages({data, size}, 24, MAX_PAYLOAD_BYTES);
  Link links[2] = {connect(), connect()};
  for (int i = 0; i < 200 && !(links[0].up && links[1].up); ++i) serviceAll(links, 2, 1);
  for (const FuzzMessage& message : messages) {
    Link& from = links[message.tag & 1];
    from.net->send(from.peer, (message.tag & 2) != 0 ? encodeData(message.bytes) : message.bytes);
    serviceAll(links, 2, 2);
  }
  serviceAll(links, 2, 4);
  for (Link& link : links) link.net->disconnect(link.peer, 1);
  serviceAll(links, 2, 4);
  // The relay forgets both (no room or player may stay behind for ever).
  for (int i = 0; i < 200 && relay().playerCount() > 0; ++i) serviceAll(links, 2, 1);
  if (relay().playerCount() != 0 || relay().roomCount() != 0) std::abort();
  return 0;
}
