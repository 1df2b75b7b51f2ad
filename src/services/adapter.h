// The bridge between the game and the host plug-in beside it, and the object named
// "Adapter" that the host calls by name.
//
// Outgoing: every send overload exists in a MESSAGE form and a plain-int form; both go
// to the same HostManager overload, which serves some requests inside the game and
// passes the rest to the host. Only the MESSAGE forms filter: an interstitial is held
// back while the review prompt has never been answered (reviewVisibleCount 2), and
// analytics screen names never leave the game.
//
// Incoming: the five text entry points parse the host's texts (malformed texts are
// ignored) and apply them to the shared game state, the profile and the running match.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host_bridge.h"
#include "services/host_manager.h"
#include "services/message.h"

class AdapterMatch;

class Adapter : public HostReceiver {
 public:
  using Bytes = std::vector<std::uint8_t>;

  /// The object's name, by which the host addresses it.
  static constexpr const char* NAME = "Adapter";
  /// Received throw records and quick messages held at most: a match has far fewer
  /// opponent balls, so a peer sending more is flooding and the rest is dropped.
  static constexpr std::size_t MAX_QUEUED_RECORDS = 64;
  static constexpr std::size_t MAX_QUEUED_MESSAGES = 64;
  /// Nations a computer opponent is presented with.
  static constexpr const char* COMPUTER_NATIONS[] = {"us", "au", "ca", "gb"};

  /// The bridge of the run; created on first use, it registers with the run's host.
  static Adapter& Instance();

  // ---- Outgoing ----
  void send(MESSAGE type);
  void send(int type);
  void send(MESSAGE type, int data);
  void send(int type, int data);
  void send(MESSAGE type, const std::string& data);
  void send(int type, const std::string& data);
  void send(MESSAGE type, const std::string& strData, int intData);
  void send(int type, const std::string& strData, int intData);
  void send(MESSAGE type, const Bytes& data);
  void send(int type, const Bytes& data);
  void send(MESSAGE type, int data, const Bytes& byteArray);
  void send(int type, int data, const Bytes& byteArray);
  void send(MESSAGE type, const std::string& strData0, const std::string& strData1,
            const std::string& strData2);
  void send(int type, const std::string& strData0, const std::string& strData1,
            const std::string& strData2);

  // ---- Queries (with their fallbacks) ----
  std::string getNationalCode();  ///< "none" when the host has none
  std::string getLanguageCode();  ///< "en" when the host has none
  std::string getVersionName();   ///< "1.0.0" when the host has none
  /// A newly generated device id (the host is not asked).
  std::string getUUID();
  void initGamecenter() {}

  // ---- Incoming, as the host calls them ----
  void receive(const std::string& text) override;
  void receiveInt(const std::string& text) override;
  void receiveString(const std::string& text) override;
  void receiveByteArray(const std::string& text) override;
  void gamestart(const std::string& text) override;

  // ---- Incoming, typed (used inside the game too) ----
  void receive(int type);
  void receiveInt(int type, int data);
  void receiveString(int type, const std::string& data);
  void receiveByteArray(int type, const Bytes& data);

  /// A versus match against the computer: player 1 opens, a random nation of
  /// COMPUTER_NATIONS, then the match scene.
  void startComputerVersus();

  /// Who changes scenes (the screen manager); without one a request is only logged.
  void setSceneChanger(std::function<void(const std::string& scene)> changer);
  /// The running match, for the opponent's item messages; null when none runs.
  void setMatch(AdapterMatch* match) { _match = match; }
  AdapterMatch* match() const { return _match; }

  /// A running versus match may take ENEMY_MISSING itself (the handler returns true):
  /// it plays the opponent's throws that already arrived before the computer takes
  /// over. Without a handler the computer takes over at once.
  void setEnemyMissingHandler(std::function<bool()> handler) { _enemyMissingHandler = std::move(handler); }

  /// Hands over the host's waiting calls (the main loop calls this once per frame).
  void pumpHost();
  /// Registers with the run's host again (after another host was installed).
  void attachToHost();

  HostManager& manager() { return _manager; }

 private:
  Adapter();
  void changeScene(const std::string& scene);

  HostManager _manager;
  AdapterMatch* _match = nullptr;
  std::function<void(const std::string&)> _sceneChanger;
  std::function<bool()> _enemyMissingHandler;
};
