// One end of the network: a UDP socket on ENet with reliable, ordered messages to and
// from its peers. A server listens on a port; a client connects out. Everything happens
// in `service()`, called from the owner's loop (there are no threads here).
//
//   auto host = NetHost::create({.port = 0, .maxPeers = 1}, error);
//   NetPeerId peer = host->connect(*NetAddress::parse("127.0.0.1:7311"), 42, error);
//   host->send(peer, bytes);
//   for (const NetEvent& event : host->service(5)) { ... }
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/net_address.h"
#include "platform/net/net_event.h"

class NetHost {
 public:
  struct Def {
    /// Address to bind; empty binds no fixed port (a client), "0.0.0.0" every interface.
    std::string bindHost;
    /// UDP port to listen on; 0 lets the system choose one (read it from `port()`).
    std::uint16_t port = 0;
    /// Peers connected at once (a client needs 1); at most 4095.
    std::size_t maxPeers = 1;
    /// Largest message (bytes) sent or accepted; a peer sending more is disconnected.
    std::size_t maxMessageBytes = 4096;
  };

  /// A host as `def` says; null (and `error` set) when the socket cannot be made.
  static std::unique_ptr<NetHost> create(const Def& def, std::string& error);
  ~NetHost();
  NetHost(const NetHost&) = delete;
  NetHost& operator=(const NetHost&) = delete;

  /// Starts connecting to `address`; CONNECTED follows from `service()` on success,
  /// DISCONNECTED when nobody answers. `code` reaches the other side with its CONNECTED.
  /// NO_NET_PEER (and `error`) when the address cannot be resolved or no slot is free.
  NetPeerId connect(const NetAddress& address, std::uint32_t code, std::string& error);
  /// Queues a reliable message to `peer`; false when the peer is unknown or gone.
  bool send(NetPeerId peer, std::span<const std::uint8_t> bytes);
  /// Sends what is queued and hands over what arrived, waiting up to `timeoutMs` for
  /// the first event when there is none yet.
  std::vector<NetEvent> service(int timeoutMs);
  /// Sends what is queued now.
  void flush();
  /// Closes the link after the queued messages went out; DISCONNECTED follows.
  void disconnect(NetPeerId peer, std::uint32_t code);
  /// Drops the link at once (the other side sees a timeout); no event follows.
  void disconnectNow(NetPeerId peer);
  /// Smoothed round trip to `peer` in milliseconds (0 when unknown).
  std::uint32_t roundTripMs(NetPeerId peer) const;
  /// How long a silent peer is kept: dropped after between `minimumMs` and `maximumMs`
  /// without acknowledgement (ENet pings idle links twice a second).
  void setTimeout(NetPeerId peer, std::uint32_t minimumMs, std::uint32_t maximumMs);
  /// The other end's IP address as text ("" for an unknown peer).
  std::string remoteAddress(NetPeerId peer) const;
  /// The port the socket is bound to.
  std::uint16_t port() const;
  /// Peers connected or connecting now.
  std::size_t peerCount() const { return _peers.size(); }

 private:
  struct Impl;
  explicit NetHost(std::unique_ptr<Impl> impl);
  NetPeerId remember(void* peer);
  void* find(NetPeerId id) const;
  void forget(NetPeerId id);

  std::unique_ptr<Impl> _impl;
  std::unordered_map<NetPeerId, void*> _peers;
  std::uint32_t _nextSerial = 1;
};
