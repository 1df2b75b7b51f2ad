// Fuzz target: the game's link against a relay that sends anything at all. Whatever the
// game is handed must be well formed: peer payloads of a known kind and size, at most
// one match start, names within their limit and free of control characters.
#include <cstdlib>
#include <memory>

#include "net_fuzz_input.h"
#include "platform/core/log.h"
#include "platform/host/relay_client.h"
#include "platform/net/net_host.h"

namespace {

using namespace RelayProtocol;

/// Checks what the link hands to "Adapter".
struct CheckingReceiver : HostReceiver {
  void receive(const std::string&) override {}
  void receiveInt(const std::string&) override {}
  void receiveString(const std::string& text) override {
    if (text.rfind("51|", 0) != 0) return;
    const std::string name = text.substr(3);
    if (name.size() > MAX_NAME_BYTES) std::abort();
    for (char c : name) {
      if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
  }
  void receiveByteArray(const std::string& text) override {
    Bytes payload;
    std::size_t at = 0;
    while (at <= text.size()) {
      const std::size_t bar = std::min(text.find('|', at), text.size());
      const int value = std::atoi(text.substr(at, bar - at).c_str());
      if (value < 0 || value > 255) std::abort();
      payload.push_back(static_cast<std::uint8_t>(value));
      at = bar + 1;
    }
    if (!isValidPayload(payload)) std::abort();
  }
  void gamestart(const std::string&) override {
    if (++starts > 1) std::abort();
  }
  int starts = 0;
};

NetHost& fakeRelay() {
  static std::unique_ptr<NetHost> host = [] {
    Log::setLevel(Log::Level::SILENT);
    NetHost::Def def;
    def.bindHost = "127.0.0.1";
    def.maxPeers = 64;
    def.maxMessageBytes = MAX_MESSAGE_BYTES;
    std::string error;
    auto made = NetHost::create(def, error);
    if (!made) std::abort();
    return made;
  }();
  return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto messages = fuzzMessages({data, size}, 24, MAX_MESSAGE_BYTES);
  Hello hello;
  hello.code = "ABCD23";
  hello.name = "Me";
  RelayClient client(NetAddress{"127.0.0.1", fakeRelay().port()}, hello);
  CheckingReceiver receiver;
  NetPeerId player = NO_NET_PEER;
  for (int i = 0; i < 400 && (player == NO_NET_PEER || !client.isConnected()); ++i) {
    for (const NetEvent& event : fakeRelay().service(0)) {
      if (event.type == NetEvent::Type::CONNECTED) player = event.peer;
    }
    client.pump(receiver, 0);
  }
  if (player == NO_NET_PEER) return 0;
  for (const FuzzMessage& message : messages) {
    fakeRelay().send(player, message.bytes);
    fakeRelay().service(0);
    client.pump(receiver, 0);
  }
  for (int i = 0; i < 4; ++i) {
    fakeRelay().service(0);
    client.pump(receiver, 0);
  }
  client.leave();
  for (int i = 0; i < 4; ++i) fakeRelay().service(0);
  return 0;
}
