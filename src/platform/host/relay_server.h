// The versus relay: rooms of two players keyed by an invitation code. The first player
// opens a room with a code, the friend joins with it; the relay then gives each side
// its match-start text and the other's name, passes every versus payload to the other
// side in order, reports the link figure once a second and tells the remaining side
// when the other leaves or goes silent. It checks every message against its size and a
// rate limit and logs one line per room event. Run by bowling-relay, and by the game
// itself (on a thread of its own, see RelayThread) for a match on the local network.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/host/relay_protocol.h"
#include "platform/net/net_host.h"

class RelayServer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Def {
    std::string bindHost = "0.0.0.0";
    std::uint16_t port = RelayProtocol::DEFAULT_PORT;  ///< 0: any free port
    std::size_t maxRooms = 1024;
    /// A player silent this long (ms) is gone; ENet's keep-alive pings twice a second.
    std::uint32_t silenceMs = 5000;
    /// A player who has not said hello this long after connecting is dropped (ms).
    std::uint32_t helloMs = 5000;
    /// Messages a player may send per second, and how many at once after a pause.
    double messagesPerSecond = 30.0;
    double burst = 60.0;
    /// Messages over the rate a player may send before the relay drops the link.
    int floodLimit = 200;
    /// Unknown codes one address may give per minute before its joins are refused for
    /// the rest of that minute (codes are found by being told, never by trying).
    int wrongCodesPerMinute = 10;
    /// One JSON object per log line instead of text.
    bool jsonLog = false;
    /// Where log lines go (one per call, without a line break); empty: stdout.
    std::function<void(const std::string&)> logLine;
  };

  /// A relay listening as `def` says; null (and `error`) when the port cannot be had.
  static std::unique_ptr<RelayServer> create(const Def& def, std::string& error);

  /// Handles what arrived, waiting up to `timeoutMs` for traffic, and does the timed
  /// work (link figures, hello timeouts).
  void step(int timeoutMs);

  std::uint16_t port() const { return _net->port(); }
  std::size_t roomCount() const { return _rooms.size(); }
  std::size_t playerCount() const { return _players.size(); }
  /// Payloads passed from one player to the other since the start.
  std::uint64_t relayedCount() const { return _relayed; }

 private:
  struct Player {
    NetPeerId peer = NO_NET_PEER;
    bool greeted = false;
    std::string code;  ///< room, once greeted
    std::string name;
    RelayProtocol::Bytes record;
    Clock::time_point connectedAt;
    double tokens = 0.0;
    Clock::time_point lastRefill;
    int overRate = 0;
    int droppedSinceLog = 0;
    Clock::time_point lastDropLog;
  };
  struct WrongCodes {
    int count = 0;
    Clock::time_point since;
  };
  struct Room {
    std::string code;
    NetPeerId opener = NO_NET_PEER;
    NetPeerId joiner = NO_NET_PEER;
    bool started = false;
  };

  RelayServer(const Def& def, std::unique_ptr<NetHost> net);
  void onConnected(NetPeerId peer);
  void onDisconnected(NetPeerId peer, std::uint32_t code);
  void onReceived(NetPeerId peer, const RelayProtocol::Bytes& bytes);
  void onHello(Player& player, std::span<const std::uint8_t> body);
  void openRoom(Player& player);
  void joinRoom(Player& player, Room& room);
  void relayData(Player& player, std::span<const std::uint8_t> payload);
  void leaveRoom(Player& player, const char* how);
  void refuse(Player& player, RelayProtocol::Refusal reason);
  /// Counts an unknown code from `player`'s address; true while the address is over its limit.
  bool isGuessing(const Player& player, bool wrongNow);
  bool takeToken(Player& player);
  void noteDropped(Player& player, const char* why);
  void sendPings();
  void dropLateHellos();
  NetPeerId otherSide(const Room& room, NetPeerId peer) const;
  void send(NetPeerId peer, const RelayProtocol::Bytes& bytes);
  void log(const std::string& event, const std::string& room, const std::string& player, const std::string& detail = "");

  Def _def;
  std::unique_ptr<NetHost> _net;
  std::unordered_map<NetPeerId, Player> _players;
  std::map<std::string, Room> _rooms;
  std::unordered_map<std::string, WrongCodes> _wrongCodes;  ///< by address
  Clock::time_point _lastPing;
  std::uint64_t _relayed = 0;
};
