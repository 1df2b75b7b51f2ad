/*
 * Connects this machine to a versus match through a relay. hostMatch and joinMatch choose a code
 * and meet in start, which drops the previous link, finds a relay and creates a new RelayClient
 * with the player's hello. Problems found in start are parked in _pendingFailure, because no
 * receiver is at hand there. pump later reports them and then services the link, so it must be
 * called regularly.
 */
#include "platform/host/desktop_versus.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/host/host_bridge.h"
#include "platform/host/relay_thread.h"
#include "platform/resources/data_folder.h"

namespace {

struct VersusSettings {
  std::string relay;
  std::string name;
};

/// The settings file, if any; a damaged file is reported and ignored.
VersusSettings readSettings() {
  // Both fields stay empty unless the file supplies a string, and callers take empty as not set.
  VersusSettings settings;
  const auto text = DataFolder::read(DesktopVersus::SETTINGS_FILE);
  if (!text) return settings;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    Log::warning(std::string("versus: ") + DesktopVersus::SETTINGS_FILE + " is not a JSON object; ignored");
    return settings;
  }
  if (json.contains("relay") && json["relay"].is_string()) settings.relay = json["relay"].get<std::string>();
  if (json.contains("name") && json["name"].is_string()) settings.name = json["name"].get<std::string>();
  return settings;
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// RelayThread, and unique_ptr needs the complete type to delete it.
DesktopVersus::DesktopVersus() = default;
DesktopVersus::~DesktopVersus() = default;

// The first non-empty source wins: the name set in code, the settings file, the USER variable,
// then "Player". The file is read again on each call that gets that far, so an edit applies to the
// next match.
std::string DesktopVersus::playerName() const {
  if (!_name.empty()) return _name;
  const VersusSettings settings = readSettings();
  if (!settings.name.empty()) return settings.name;
  if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') return user;
  return "Player";
}

std::optional<NetAddress> DesktopVersus::relayAddress(std::string& error) {
  if (_relayOverride) return _relayOverride;
  const VersusSettings settings = readSettings();
  if (!settings.relay.empty()) {
    // A relay text that does not parse is logged and falls through to the local relay instead of
    // failing the match.
    if (auto named = NetAddress::parse(settings.relay)) return named;
    Log::warning("versus: the relay '" + settings.relay + "' in " + SETTINGS_FILE + " is not HOST:PORT; ignored");
  }
  // Started once and then reused, so later matches keep the same port.
  if (!_localRelay) {
    RelayServer::Def def;
    _localRelay = RelayThread::start(def, error);
    if (!_localRelay) {
      def.port = 0;  // the usual port is taken (another game on this machine): any port
      _localRelay = RelayThread::start(def, error);
    }
    if (!_localRelay) return std::nullopt;
    Log::info("versus: relay for the local network on port " + std::to_string(_localRelay->port()));
  }
  // The game reaches its own relay over loopback; the port is read from the running relay, as it
  // may not be the usual one.
  return NetAddress{"127.0.0.1", _localRelay->port()};
}

void DesktopVersus::hostMatch(const Bytes& record) {
  std::string code = _hostCode;
  if (code.empty()) code = RelayProtocol::makeCode();
  start(RelayProtocol::Intent::OPEN, code, record);
}

void DesktopVersus::joinMatch(const Bytes& record) {
  if (_joinCode.empty()) {
    Log::info("versus: joining a match needs the friend's invitation code");
    // The request is not remembered: nothing starts until joinMatch is called again with a code
    // set.
    if (codeRequested) codeRequested();
    return;
  }
  start(RelayProtocol::Intent::JOIN, _joinCode, record);
}

void DesktopVersus::start(RelayProtocol::Intent intent, const std::string& code, const Bytes& record) {
  // The old room is left before the new request is checked, so a bad code or a missing relay also
  // ends the current match.
  if (_link) _link->leave();
  _link.reset();
  _failure.clear();
  _inviteCode = code;
  if (!RelayProtocol::isValidCode(code)) {
    _pendingFailure = "'" + code + "' is not an invitation code (4 to 12 of A-Z and 2-9)";
    return;
  }
  std::string error;
  const auto relay = relayAddress(error);
  if (!relay) {
    _pendingFailure = "no relay to play through: " + error;
    return;
  }
  RelayProtocol::Hello hello;
  hello.intent = intent;
  hello.code = code;
  hello.name = RelayProtocol::cutToCharacters(playerName(), RelayProtocol::MAX_NAME_BYTES);
  // Copies as many bytes as both sides hold: a longer record is cut off, and a shorter one leaves
  // the rest of hello.record as it was initialised.
  for (std::size_t i = 0; i < hello.record.size() && i < record.size(); ++i) hello.record[i] = record[i];
  _link = std::make_unique<RelayClient>(*relay, std::move(hello));
}

void DesktopVersus::sendData(const Bytes& payload) {
  if (_link) _link->sendPayload(payload);
}

void DesktopVersus::leaveRoom() {
  // The link is kept after leaving, so pump goes on servicing it and link() still shows its state.
  if (_link) _link->leave();
}

// A failed link speaks first; otherwise this is the last start failure that pump reported, so a
// new one appears here only after the next pump.
std::string DesktopVersus::failure() const {
  if (_link && _link->state() == RelayClient::State::FAILED) return _link->failure();
  return _failure;
}

void DesktopVersus::pump(HostReceiver& receiver, int timeoutMs) {
  if (!_pendingFailure.empty()) {
    // Moved to _failure and cleared, so the receiver gets CONNECT_FAIL once per failure while
    // failure() can still tell the reason.
    _failure = _pendingFailure;
    Log::warning("versus: " + _pendingFailure);
    _pendingFailure.clear();
    receiver.receiveString(std::to_string(RelayClient::TOAST) + "|CONNECT_FAIL");
  }
  if (_link) _link->pump(receiver, timeoutMs);
}
