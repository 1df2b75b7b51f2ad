// The game's link to the versus relay: says hello with the room code, the player's name
// and record, then turns what the relay sends into the host's calls on "Adapter"
// (gamestart, ENEMY_NAME, DATA payloads, PING, ENEMY_MISSING, and the status words of
// TOAST), and carries the game's payloads and its leaving back to the relay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/host_bridge.h"
#include "platform/host/relay_protocol.h"
#include "platform/net/net_address.h"
#include "platform/net/net_host.h"

class RelayClient {
 public:
  enum class State {
    CONNECTING,  ///< reaching the relay
    WAITING,     ///< our room is open; the friend has not come yet
    PLAYING,     ///< the match started; payloads flow
    OPPONENT_GONE,  ///< the match goes on against the computer
    ENDED,       ///< we left
    FAILED,      ///< refused or unreachable; see failure()
  };

  /// Seconds to reach the relay before giving up.
  static constexpr std::uint32_t CONNECT_TIMEOUT_MS = 5000;
  /// Host wire numbers used here (the game's message numbers).
  static constexpr int PING = 1;
  static constexpr int ENEMY_MISSING = 40;
  static constexpr int ENEMY_NAME = 51;
  static constexpr int MY_NAME = 52;
  static constexpr int TOAST = 61;

  /// Starts connecting; the hello goes out once the link is up.
  RelayClient(const NetAddress& relay, RelayProtocol::Hello hello);
  ~RelayClient();

  /// Services the link (waiting up to `timeoutMs` for traffic) and makes the host calls
  /// for what arrived on `receiver`.
  void pump(HostReceiver& receiver, int timeoutMs);
  /// A versus payload (first byte its kind) for the opponent; dropped unless playing.
  void sendPayload(const RelayProtocol::Bytes& payload);
  /// Leaves the room; the opponent goes on against the computer.
  void leave();

  State state() const { return _state; }
  const std::string& failure() const { return _failure; }
  const std::string& code() const { return _hello.code; }
  /// The relay answered the connection.
  bool isConnected() const { return _connected; }

 private:
  void onReceived(HostReceiver& receiver, const RelayProtocol::Bytes& bytes);
  void onLinkLost(HostReceiver& receiver);
  void fail(HostReceiver& receiver, const std::string& why);
  void reportFailure(HostReceiver& receiver);

  RelayProtocol::Hello _hello;
  std::unique_ptr<NetHost> _net;
  NetPeerId _relay = NO_NET_PEER;
  State _state = State::CONNECTING;
  bool _connected = false;
  std::string _failure;
  bool _failureReported = false;
};
