/*
 * Pairs players into rooms by code and passes their versus payloads across. step drives
 * everything: it handles the link events in order, then does the once-a-second work, then flushes
 * what was queued. A player is entered in _players when its link comes up, must greet with a
 * HELLO, and then holds its room's code in player.code, which is the key into _rooms. leaveRoom
 * undoes that tie and has to run before a player with a code is erased. Wrong codes are counted by
 * address and so outlast a link.
 */
#include "platform/host/relay_server.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace {

using namespace RelayProtocol;

/// Disconnect codes: a player who said goodbye, and one the relay sent away.
constexpr std::uint32_t kGoodbye = 1;
constexpr std::uint32_t kSentAway = 2;

/// Names come from players: keep control characters out of the log.
std::string printable(const std::string& text) {
  std::string out;
  // The cast matters: where char is signed, the bytes of UTF-8 letters outside ASCII would be
  // negative and pass for control characters.
  for (char c : text) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  return out;
}

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

std::unique_ptr<RelayServer> RelayServer::create(const Def& def, std::string& error) {
  NetHost::Def netDef;
  netDef.bindHost = def.bindHost.empty() ? "0.0.0.0" : def.bindHost;
  netDef.port = def.port;
  // Two players a room, and a few more slots so that a full relay can still say so.
  netDef.maxPeers = def.maxRooms * 2 + 16;
  netDef.maxMessageBytes = MAX_MESSAGE_BYTES;
  auto net = NetHost::create(netDef, error);
  if (!net) return nullptr;
  return std::unique_ptr<RelayServer>(new RelayServer(def, std::move(net)));
}

RelayServer::RelayServer(const Def& def, std::unique_ptr<NetHost> net)
    : _def(def), _net(std::move(net)), _lastPing(Clock::now()) {}

void RelayServer::step(int timeoutMs) {
  for (const NetEvent& event : _net->service(timeoutMs)) {
    switch (event.type) {
      case NetEvent::Type::CONNECTED: onConnected(event.peer); break;
      case NetEvent::Type::DISCONNECTED: onDisconnected(event.peer, event.code); break;
      case NetEvent::Type::RECEIVED: onReceived(event.peer, event.bytes); break;
    }
  }
  const auto now = Clock::now();
  if (now - _lastPing >= std::chrono::seconds(1)) {
    _lastPing = now;
    sendPings();
    dropLateHellos();
    std::erase_if(_wrongCodes, [now](const auto& entry) { return now - entry.second.since >= std::chrono::minutes(1); });
  }
  _net->flush();
}

void RelayServer::send(NetPeerId peer, const Bytes& bytes) { _net->send(peer, bytes); }

// A peer that is not the opener is taken for the joiner. The answer is NO_NET_PEER when the other
// seat is empty.
NetPeerId RelayServer::otherSide(const Room& room, NetPeerId peer) const {
  return peer == room.opener ? room.joiner : room.opener;
}

// ---- Links ----------------------------------------------------------------------------

void RelayServer::onConnected(NetPeerId peer) {
  Player player;
  player.peer = peer;
  player.connectedAt = player.lastRefill = player.lastDropLog = Clock::now();
  player.tokens = _def.burst;
  _players[peer] = std::move(player);
  _net->setTimeout(peer, _def.silenceMs / 2, _def.silenceMs);
}

void RelayServer::onDisconnected(NetPeerId peer, std::uint32_t code) {
  const auto it = _players.find(peer);
  // dropLateHellos and the flood branch of onReceived erase the player themselves, so a later
  // event for that link finds nothing.
  if (it == _players.end()) return;
  if (!it->second.code.empty()) leaveRoom(it->second, code == kGoodbye ? "left" : "went silent");
  _players.erase(it);
}

void RelayServer::dropLateHellos() {
  const auto limit = std::chrono::milliseconds(_def.helloMs);
  const auto now = Clock::now();
  // Gathered first, because erasing from _players inside the loop over it would invalidate the
  // iterator in use. Players who have not greeted hold no room to leave.
  std::vector<NetPeerId> late;
  for (const auto& [peer, player] : _players) {
    if (!player.greeted && now - player.connectedAt > limit) late.push_back(peer);
  }
  for (NetPeerId peer : late) {
    _net->disconnect(peer, kSentAway);
    _players.erase(peer);
  }
}

// ---- Messages -------------------------------------------------------------------------

bool RelayServer::takeToken(Player& player) {
  const auto now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - player.lastRefill).count();
  player.lastRefill = now;
  // Tokens come back with time and stop at burst: at 20 messages a second, a quarter of a second
  // returns 5. lastRefill moves on even when the message is then refused, so no stretch of time is
  // counted twice.
  player.tokens = std::min(_def.burst, player.tokens + seconds * _def.messagesPerSecond);
  if (player.tokens < 1.0) return false;
  player.tokens -= 1.0;
  return true;
}

void RelayServer::noteDropped(Player& player, const char* why) {
  // A flood of bad messages is summed up in one line a second, not one line each.
  ++player.droppedSinceLog;
  const auto now = Clock::now();
  if (now - player.lastDropLog < std::chrono::seconds(1) && player.droppedSinceLog > 1) return;
  log("dropped", player.code, player.name,
      std::to_string(player.droppedSinceLog) + " message(s): " + why);
  player.droppedSinceLog = 0;
  player.lastDropLog = now;
}

void RelayServer::onReceived(NetPeerId peer, const Bytes& bytes) {
  const auto it = _players.find(peer);
  if (it == _players.end()) return;
  Player& player = it->second;
  if (!takeToken(player)) {
    noteDropped(player, "over the rate limit");
    // With a floodLimit of 100 the 101st message over the rate ends the link. The player has to
    // leave its room before the erase, after which the reference player is no longer valid.
    if (++player.overRate > _def.floodLimit) {
      log("flood", player.code, player.name, "link dropped");
      if (!player.code.empty()) leaveRoom(player, "was sent away");
      _net->disconnect(peer, kSentAway);
      _players.erase(it);
    }
    return;
  }
  // message->body points into bytes, so it holds only during this call.
  const auto message = split(bytes);
  if (!player.greeted) {
    if (message && message->kind == Kind::HELLO) {
      onHello(player, message->body);
    } else {
      refuse(player, Refusal::BAD_HELLO);
    }
    return;
  }
  if (!message) {
    noteDropped(player, "unknown kind");
    return;
  }
  switch (message->kind) {
    case Kind::DATA: relayData(player, message->body); break;
    case Kind::LEAVE: leaveRoom(player, "left"); break;
    default: noteDropped(player, "not a player's message"); break;
  }
}

// The player is not erased here, so the references held by onReceived and onHello stay good.
// Setting greeted also takes the player out of dropLateHellos' reach.
void RelayServer::refuse(Player& player, Refusal reason) {
  log("refused", player.code, player.name, describe(reason));
  send(player.peer, encodeRefused({reason, describe(reason)}));
  _net->disconnect(player.peer, kSentAway);
  player.code.clear();
  player.greeted = true;  // nothing more is read from a refused player
  player.tokens = 0.0;
}

// Counts wrong codes by address in a window of one minute that starts with the first of them. With
// wrongCodesPerMinute at 5, the fifth wrong code is still answered UNKNOWN_CODE, because onHello
// ignores the result when it records one; the next JOIN from that address within the minute is
// refused even with a right code.
bool RelayServer::isGuessing(const Player& player, bool wrongNow) {
  const std::string address = _net->remoteAddress(player.peer);
  const auto now = Clock::now();
  auto found = _wrongCodes.find(address);
  if (found != _wrongCodes.end() && now - found->second.since >= std::chrono::minutes(1)) {
    _wrongCodes.erase(found);
    found = _wrongCodes.end();
  }
  if (wrongNow) {
    if (found == _wrongCodes.end()) found = _wrongCodes.emplace(address, WrongCodes{0, now}).first;
    ++found->second.count;
  }
  return found != _wrongCodes.end() && found->second.count >= _def.wrongCodesPerMinute;
}

void RelayServer::onHello(Player& player, std::span<const std::uint8_t> body) {
  const auto hello = decodeHello(body);
  if (!hello) {
    refuse(player, Refusal::BAD_HELLO);
    return;
  }
  player.name = printable(hello->name);
  // decodeHello filled in nothing but the version in this case, so the name is empty and the log
  // line gives the two versions instead.
  if (hello->version != VERSION) {
    log("refused", "", player.name,
        "protocol version " + std::to_string(hello->version) + ", relay speaks " + std::to_string(VERSION));
    send(player.peer, encodeRefused({Refusal::OTHER_VERSION, describe(Refusal::OTHER_VERSION)}));
    _net->disconnect(player.peer, kSentAway);
    player.greeted = true;
    return;
  }
  player.record.assign(hello->record.begin(), hello->record.end());
  player.greeted = true;
  const auto room = _rooms.find(hello->code);
  if (hello->intent == Intent::OPEN) {
    if (room != _rooms.end()) return refuse(player, Refusal::CODE_IN_USE);
    if (_rooms.size() >= _def.maxRooms) return refuse(player, Refusal::RELAY_FULL);
    // Set only after the checks, so a refused player is never tied to a room it is not in.
    player.code = hello->code;
    openRoom(player);
  } else {
    if (isGuessing(player, false)) return refuse(player, Refusal::TOO_MANY_TRIES);
    if (room == _rooms.end()) {
      isGuessing(player, true);
      return refuse(player, Refusal::UNKNOWN_CODE);
    }
    // A started room keeps its two players: whoever comes after the joiner left would
    // step into a match that is not theirs.
    if (room->second.started || room->second.joiner != NO_NET_PEER) return refuse(player, Refusal::ROOM_FULL);
    player.code = hello->code;
    joinRoom(player, room->second);
  }
}

void RelayServer::openRoom(Player& player) {
  Room room;
  room.code = player.code;
  room.opener = player.peer;
  // Relies on onHello having found the code free; the assignment would replace a room already
  // there.
  _rooms[room.code] = room;
  send(player.peer, encodeWaiting(player.code));
  log("opened", player.code, player.name);
}

void RelayServer::joinRoom(Player& player, Room& room) {
  room.joiner = player.peer;
  room.started = true;
  // The opener is still in _players: leaveRoom erases a room that has not started when its opener
  // goes.
  Player& opener = _players.at(room.opener);
  // Each side gets its own record first: the opener's text starts with 1.
  send(opener.peer, encodeText(Kind::GAMESTART, gamestartText(true, opener.record, player.record)));
  send(player.peer, encodeText(Kind::GAMESTART, gamestartText(false, player.record, opener.record)));
  // The names follow GAMESTART because RelayClient passes a name on only while PLAYING, the state
  // GAMESTART puts it in.
  send(opener.peer, encodeText(Kind::ENEMY_NAME, player.name));
  send(player.peer, encodeText(Kind::ENEMY_NAME, opener.name));
  log("started", room.code, player.name, "joined '" + opener.name + "'");
}

void RelayServer::relayData(Player& player, std::span<const std::uint8_t> payload) {
  // After a LEAVE player.code is empty, and no room has an empty code, so later payloads end here.
  const auto room = _rooms.find(player.code);
  if (room == _rooms.end() || !room->second.started) {
    noteDropped(player, "no match running");
    return;
  }
  if (!isValidPayload(payload)) {
    noteDropped(player, "malformed versus payload");
    return;
  }
  const NetPeerId other = otherSide(room->second, player.peer);
  if (other == NO_NET_PEER) return;
  send(other, encodePeerData(payload));
  ++_relayed;
}

void RelayServer::leaveRoom(Player& player, const char* how) {
  // The lookup must come before the code is cleared. Once it is cleared, a second LEAVE or the
  // later disconnect finds no room and changes nothing.
  const auto it = _rooms.find(player.code);
  player.code.clear();
  if (it == _rooms.end()) return;
  Room& room = it->second;
  // Read before the seats are emptied, since otherSide compares the peer with room.opener.
  const NetPeerId other = otherSide(room, player.peer);
  if (room.opener == player.peer) room.opener = NO_NET_PEER;
  if (room.joiner == player.peer) room.joiner = NO_NET_PEER;
  log(how, room.code, player.name);
  // The player who stays keeps the started room, so its code remains taken until that player goes
  // too.
  if (other != NO_NET_PEER && room.started) send(other, encodeEnemyMissing());
  if (room.opener == NO_NET_PEER && room.joiner == NO_NET_PEER) {
    log("closed", room.code, "");
    _rooms.erase(it);
  } else if (!room.started) {
    log("closed", room.code, "");  // the friend never came
    _rooms.erase(it);
  }
}

void RelayServer::sendPings() {
  for (const auto& [code, room] : _rooms) {
    if (!room.started || room.opener == NO_NET_PEER || room.joiner == NO_NET_PEER) continue;
    // The two links together make the full way there and back: 40 ms and 65 ms give 105, sent as
    // 21.
    const std::uint32_t roundTrip = _net->roundTripMs(room.opener) + _net->roundTripMs(room.joiner);
    const Bytes ping = encodePing(static_cast<std::int32_t>(roundTrip / PING_UNIT_MS));
    send(room.opener, ping);
    send(room.joiner, ping);
  }
}

void RelayServer::log(const std::string& event, const std::string& room, const std::string& player,
                      const std::string& detail) {
  std::string line;
  if (_def.jsonLog) {
    nlohmann::ordered_json entry;
    entry["time"] = utcNow();
    entry["event"] = event;
    if (!room.empty()) entry["room"] = room;
    if (!player.empty()) entry["player"] = player;
    if (!detail.empty()) entry["detail"] = detail;
    // Names may hold broken UTF-8, on which dump throws by default; replace writes a substitute
    // character instead.
    line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else {
    line = utcNow() + " " + event;
    if (!room.empty()) line += " room " + room;
    if (!player.empty()) line += " player '" + player + "'";
    if (!detail.empty()) line += ": " + detail;
  }
  if (_def.logLine) {
    _def.logLine(line);
  } else {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
}
