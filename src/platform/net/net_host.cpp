/*
 * Wraps an ENet host so that callers deal in number ids instead of ENet's peer pointers. Each
 * known peer is recorded twice, as an id in the peer's data field and as a pointer in _peers, and
 * remember() and forget() keep the two in step. Calls by id look the pointer up and do nothing, or
 * return an empty result, when the id is unknown. Connections, messages and closed links come out
 * of service(), which must be called regularly for the links to make progress.
 */
#include "platform/net/net_host.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <enet/enet.h>

namespace {

// send() uses channel 0, the only one, so all messages to a peer share one order.
constexpr std::size_t kChannels = 1;
constexpr std::size_t kMostPeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;

// ENet's global set-up runs once for the process, whichever host comes first.
bool initializeOnce() {
  // The result is kept: after a failed start every later call returns false without trying again.
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
    ready = enet_initialize() == 0;
    if (ready) std::atexit(enet_deinitialize);
  });
  return ready;
}

ENetPeer* asPeer(void* peer) { return static_cast<ENetPeer*>(peer); }

// Null data turns into 0, which is NO_NET_PEER, so a peer without an id needs no separate check.
NetPeerId idOf(const ENetPeer* peer) {
  return static_cast<NetPeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

struct NetHost::Impl {
  ENetHost* host = nullptr;
  // Runs after the body of ~NetHost(), so the peer pointers used there are still valid.
  ~Impl() {
    if (host != nullptr) enet_host_destroy(host);
  }
};

NetHost::NetHost(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

NetHost::~NetHost() {
  // Say goodbye to every peer still linked, so the other ends hear it at once instead
  // of waiting for a timeout.
  if (_impl && _impl->host != nullptr && !_peers.empty()) {
    for (auto& [id, peer] : _peers) enet_peer_disconnect_now(asPeer(peer), 0);
    enet_host_flush(_impl->host);
  }
}

std::unique_ptr<NetHost> NetHost::create(const Def& def, std::string& error) {
  if (!initializeOnce()) {
    error = "the network library could not start";
    return nullptr;
  }
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = def.port;
  const bool bound = !def.bindHost.empty();
  if (bound && def.bindHost != "0.0.0.0" && enet_address_set_host(&address, def.bindHost.c_str()) != 0) {
    error = "unknown address '" + def.bindHost + "'";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // At least one slot and at most ENet's limit: 0 becomes 1, 5000 becomes 4095.
  const std::size_t peers = std::clamp<std::size_t>(def.maxPeers, 1, kMostPeers);
  impl->host = enet_host_create(bound ? &address : nullptr, peers, kChannels, 0, 0);
  if (impl->host == nullptr) {
    error = bound ? "cannot listen on port " + std::to_string(def.port) + " (in use?)" : "cannot open a socket";
    return nullptr;
  }
  // ENet applies this limit to outgoing packets too, so send() returns false for a longer message.
  impl->host->maximumPacketSize = def.maxMessageBytes;
  return std::unique_ptr<NetHost>(new NetHost(std::move(impl)));
}

NetPeerId NetHost::remember(void* peer) {
  NetPeerId id = _nextSerial++;
  // After 4294967295 the serial comes to 0, which would read as no peer, so it is skipped.
  if (id == NO_NET_PEER) id = _nextSerial++;  // the serial wrapped around
  asPeer(peer)->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  _peers[id] = peer;
  return id;
}

void* NetHost::find(NetPeerId id) const {
  const auto it = _peers.find(id);
  return it == _peers.end() ? nullptr : it->second;
}

void NetHost::forget(NetPeerId id) {
  // ENet reuses peer slots and leaves data alone. Without this, the next peer to come in on the
  // slot would be taken for the old id in service().
  if (void* peer = find(id)) asPeer(peer)->data = nullptr;
  _peers.erase(id);
}

NetPeerId NetHost::connect(const NetAddress& address, std::uint32_t code, std::string& error) {
  ENetAddress target{};
  // Looking up a host name can block the caller until the resolver answers.
  if (enet_address_set_host(&target, address.host.c_str()) != 0) {
    error = "unknown host '" + address.host + "'";
    return NO_NET_PEER;
  }
  target.port = address.port;
  ENetPeer* peer = enet_host_connect(_impl->host, &target, kChannels, code);
  if (peer == nullptr) {
    error = "no free connection slot";
    return NO_NET_PEER;
  }
  return remember(peer);
}

bool NetHost::send(NetPeerId id, std::span<const std::uint8_t> bytes) {
  void* peer = find(id);
  if (peer == nullptr) return false;
  // ENet copies the bytes, so the span need only last for this call.
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet == nullptr) return false;
  // ENet takes the packet over only on success, so a refused one is destroyed here. It also
  // refuses while the link is not yet connected.
  if (enet_peer_send(asPeer(peer), 0, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

std::vector<NetEvent> NetHost::service(int timeoutMs) {
  std::vector<NetEvent> events;
  ENetEvent event;
  int wait = std::max(0, timeoutMs);
  while (enet_host_service(_impl->host, &event, static_cast<enet_uint32>(wait)) > 0) {
    wait = 0;  // only the first event is waited for; the rest are what already arrived
    NetEvent out;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        out.type = NetEvent::Type::CONNECTED;
        // Outgoing links already have an id; incoming ones get theirs now.
        out.peer = event.peer->data != nullptr ? idOf(event.peer) : remember(event.peer);
        out.code = event.data;
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        out.type = NetEvent::Type::DISCONNECTED;
        out.peer = idOf(event.peer);
        out.code = event.data;
        // Must come after idOf(), since forgetting clears the id stored in the peer.
        forget(out.peer);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        out.type = NetEvent::Type::RECEIVED;
        out.peer = idOf(event.peer);
        // The bytes are copied out before the packet that holds them is destroyed.
        out.bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        break;
      default: continue;
    }
    if (out.peer != NO_NET_PEER) events.push_back(std::move(out));
  }
  return events;
}

void NetHost::flush() { enet_host_flush(_impl->host); }

void NetHost::disconnect(NetPeerId id, std::uint32_t code) {
  // The peer stays in _peers until service() reports DISCONNECTED and forgets it.
  if (void* peer = find(id)) enet_peer_disconnect_later(asPeer(peer), code);
}

void NetHost::disconnectNow(NetPeerId id) {
  void* peer = find(id);
  if (peer == nullptr) return;
  enet_peer_reset(asPeer(peer));
  // A reset raises no event, so service() would never forget this peer.
  forget(id);
}

std::uint32_t NetHost::roundTripMs(NetPeerId id) const {
  const void* peer = find(id);
  return peer == nullptr ? 0 : static_cast<const ENetPeer*>(peer)->roundTripTime;
}

void NetHost::setTimeout(NetPeerId id, std::uint32_t minimumMs, std::uint32_t maximumMs) {
  // The limit counts retransmissions before the minimum applies; ENet's default is 32.
  if (void* peer = find(id)) enet_peer_timeout(asPeer(peer), ENET_PEER_TIMEOUT_LIMIT, minimumMs, maximumMs);
}

std::string NetHost::remoteAddress(NetPeerId id) const {
  const void* peer = find(id);
  if (peer == nullptr) return "";
  char text[64] = {};
  if (enet_address_get_host_ip(&static_cast<const ENetPeer*>(peer)->address, text, sizeof text) != 0) return "";
  return text;
}

std::uint16_t NetHost::port() const { return _impl->host->address.port; }
