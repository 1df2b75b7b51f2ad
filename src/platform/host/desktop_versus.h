// The desktop host's versus side: what the host plug-in of a phone does with its
// matchmaking, done here through the versus relay.
// - "host a match" (SHOW_INVITE with the player record) opens a room under an
//   invitation code to give a friend; "join a match" (SHOW_INVITATION) joins the room
//   of a code the player was asked for;
// - the relay is the one named by `--relay HOST:PORT`, else by "relay" in the data
//   folder's "versus.json", else one the game starts on this machine for the local
//   network (port RelayProtocol::DEFAULT_PORT when free);
// - DATA payloads go to the opponent, LEFT_ROOM leaves the room; what the relay sends
//   comes back as the host's calls on "Adapter" from `pump()`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/relay_client.h"
#include "platform/net/net_address.h"

class HostReceiver;
class RelayThread;

class DesktopVersus {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// The settings file in the data folder: {"relay": "HOST:PORT", "name": "..."}.
  static constexpr const char* SETTINGS_FILE = "versus.json";

  DesktopVersus();
  ~DesktopVersus();

  /// The relay named on the command line; it wins over the settings file.
  void setRelay(const NetAddress& relay) { _relayOverride = relay; }
  /// The code the next "host a match" opens (empty: a fresh random code).
  void setHostCode(const std::string& code) { _hostCode = code; }
  /// The code the player typed for "join a match".
  void setJoinCode(const std::string& code) { _joinCode = code; }
  /// Called when "join a match" needs a code and none was given; the screen that asks
  /// for it calls setJoinCode and sends the request again.
  std::function<void()> codeRequested;
  /// The display name sent to the opponent (setting "name", else the login name).
  void setPlayerName(const std::string& name) { _name = name; }

  void hostMatch(const Bytes& record);
  void joinMatch(const Bytes& record);
  void sendData(const Bytes& payload);
  void leaveRoom();

  /// Services the link and hands what arrived to `receiver`, waiting up to `timeoutMs`.
  void pump(HostReceiver& receiver, int timeoutMs);

  /// The code of the room being hosted or joined ("" before any).
  const std::string& inviteCode() const { return _inviteCode; }
  /// Why the last match request failed ("" while none failed).
  std::string failure() const;
  /// The link, null before any match was asked for.
  const RelayClient* link() const { return _link.get(); }
  /// The relay the next match uses, starting the local one when none is named; nothing
  /// (and `error`) when the local relay cannot start.
  std::optional<NetAddress> relayAddress(std::string& error);

 private:
  void start(RelayProtocol::Intent intent, const std::string& code, const Bytes& record);
  std::string playerName() const;

  std::optional<NetAddress> _relayOverride;
  std::string _hostCode;
  std::string _joinCode;
  std::string _inviteCode;
  std::string _name;
  std::unique_ptr<RelayThread> _localRelay;
  std::unique_ptr<RelayClient> _link;
  std::string _pendingFailure;
  std::string _failure;
};
