#include "platform/host/relay_client.h"

#include "platform/core/log.h"

namespace {
/// The code a game gives when it closes the link by leaving.
constexpr std::uint32_t kGoodbye = 1;

/// The opponent's name as the relay sent it, cut to the name limit on a character
/// boundary and without control characters.
std::string displayName(const std::string& text) {
  std::string name = RelayProtocol::cutToCharacters(text, RelayProtocol::MAX_NAME_BYTES);
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return name;
}
}  // namespace

RelayClient::RelayClient(const NetAddress& relay, RelayProtocol::Hello hello) : _hello(std::move(hello)) {
  std::string error;
  NetHost::Def def;
  def.maxMessageBytes = RelayProtocol::MAX_MESSAGE_BYTES;
  _net = NetHost::create(def, error);
  if (_net) _relay = _net->connect(relay, RelayProtocol::VERSION, error);
  if (_relay == NO_NET_PEER) {
    _state = State::FAILED;
    _failure = "cannot reach the relay at " + relay.toString() + ": " + error;
    return;
  }
  _net->setTimeout(_relay, CONNECT_TIMEOUT_MS, CONNECT_TIMEOUT_MS);
}

RelayClient::~RelayClient() { leave(); }

void RelayClient::pump(HostReceiver& receiver, int timeoutMs) {
  if (_state == State::FAILED) reportFailure(receiver);  // also a failure from before any traffic
  if (!_net) return;
  for (const NetEvent& event : _net->service(timeoutMs)) {
    if (event.peer != _relay) continue;  // only the relay we called speaks to us
    switch (event.type) {
      case NetEvent::Type::CONNECTED:
        _connected = true;
        _net->send(_relay, RelayProtocol::encodeHello(_hello));
        break;
      case NetEvent::Type::RECEIVED: onReceived(receiver, event.bytes); break;
      case NetEvent::Type::DISCONNECTED:
        _relay = NO_NET_PEER;
        onLinkLost(receiver);
        break;
    }
  }
}

void RelayClient::onReceived(HostReceiver& receiver, const RelayProtocol::Bytes& bytes) {
  using RelayProtocol::Kind;
  const auto message = RelayProtocol::split(bytes);
  if (!message) {
    Log::warning("relay: dropped a message of unknown kind");
    return;
  }
  const std::string body(reinterpret_cast<const char*>(message->body.data()), message->body.size());
  switch (message->kind) {
    case Kind::WAITING:
      if (_state != State::CONNECTING) break;  // only an answer to our hello
      _state = State::WAITING;
      receiver.receiveString(std::to_string(TOAST) + "|WAIT_RESPONSE");
      break;
    case Kind::REFUSED: {
      if (_state != State::CONNECTING) break;  // a hello is refused, never a running match
      const auto refused = RelayProtocol::decodeRefused(message->body);
      fail(receiver, refused ? RelayProtocol::describe(refused->reason) : "the relay refused the match");
      break;
    }
    case Kind::GAMESTART:
      if (_state != State::CONNECTING && _state != State::WAITING) break;
      _state = State::PLAYING;
      receiver.receiveString(std::to_string(TOAST) + "|CONNECTED");
      receiver.receiveString(std::to_string(MY_NAME) + "|" + _hello.name);
      receiver.gamestart(body);
      break;
    case Kind::ENEMY_NAME:
      if (_state == State::PLAYING) receiver.receiveString(std::to_string(ENEMY_NAME) + "|" + displayName(body));
      break;
    case Kind::PEER_DATA: {
      // The relay checks payloads too, but a relay is someone else's machine: only a
      // well-formed payload during the match reaches the game.
      if (_state != State::PLAYING) break;
      if (!RelayProtocol::isValidPayload(message->body)) {
        Log::warning("relay: dropped a malformed payload of " + std::to_string(message->body.size()) + " bytes");
        break;
      }
      // The host's byte-array text: the payload's kind, then each data byte.
      std::string text = std::to_string(message->body[0]);
      for (std::size_t i = 1; i < message->body.size(); ++i) text += "|" + std::to_string(message->body[i]);
      receiver.receiveByteArray(text);
      break;
    }
    case Kind::PING:
      if (_state != State::PLAYING) break;
      if (const auto figure = RelayProtocol::decodePing(message->body)) {
        receiver.receiveInt(std::to_string(PING) + "|" + std::to_string(*figure));
      }
      break;
    case Kind::ENEMY_MISSING:
      if (_state == State::PLAYING) {
        _state = State::OPPONENT_GONE;
        receiver.receive(std::to_string(ENEMY_MISSING));
      }
      break;
    default: Log::warning("relay: dropped a message meant for the relay"); break;
  }
}

void RelayClient::onLinkLost(HostReceiver& receiver) {
  switch (_state) {
    case State::CONNECTING: fail(receiver, "the relay cannot be reached"); break;
    case State::WAITING: fail(receiver, "the relay went away"); break;
    case State::PLAYING:
      // The opponent is out of reach with the relay: the match goes on against the computer.
      Log::warning("relay: the relay went away; the computer takes over the opponent's balls");
      _state = State::OPPONENT_GONE;
      receiver.receive(std::to_string(ENEMY_MISSING));
      break;
    default: break;
  }
}

void RelayClient::fail(HostReceiver& receiver, const std::string& why) {
  if (_state != State::FAILED) {
    _state = State::FAILED;
    _failure = why;
  }
  reportFailure(receiver);
}

void RelayClient::reportFailure(HostReceiver& receiver) {
  if (_failureReported) return;  // the first reason is the one the player hears
  _failureReported = true;
  Log::warning("versus: " + _failure);
  receiver.receiveString(std::to_string(TOAST) + "|CONNECT_FAIL");
}

void RelayClient::sendPayload(const RelayProtocol::Bytes& payload) {
  if (_state != State::PLAYING || _relay == NO_NET_PEER) return;
  _net->send(_relay, RelayProtocol::encodeData(payload));
  _net->flush();  // a throw should leave now, not with the next frame's service
}

void RelayClient::leave() {
  if (!_net || _relay == NO_NET_PEER) return;
  if (_state == State::PLAYING || _state == State::WAITING || _state == State::OPPONENT_GONE) {
    _net->send(_relay, RelayProtocol::encodeLeave());
  }
  _net->disconnect(_relay, kGoodbye);
  _net->flush();
  if (_state != State::FAILED) _state = State::ENDED;
}
