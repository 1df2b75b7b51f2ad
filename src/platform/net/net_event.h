// What a network host reports after servicing its socket.
#pragma once

#include <cstdint>
#include <vector>

/// A peer of a NetHost. Ids carry a generation, so an id of a peer that is gone never
/// reaches a newer peer in the same slot.
using NetPeerId = std::uint32_t;
constexpr NetPeerId NO_NET_PEER = 0;

struct NetEvent {
  enum class Type { CONNECTED, DISCONNECTED, RECEIVED };
  Type type = Type::RECEIVED;
  NetPeerId peer = NO_NET_PEER;
  /// DISCONNECTED: the code the other side gave when it closed the link (0 also when
  /// the link timed out). CONNECTED: the code given when connecting.
  std::uint32_t code = 0;
  /// RECEIVED: the message, exactly as it was sent.
  std::vector<std::uint8_t> bytes;
};
