// The outgoing helper of the bridge (the phone build's AndroidManager): each request
// is either served inside the game (games-service client, ad service, a versus start
// against the computer) or passed to the host's "send" with its arguments in order.
// The host's queries fall back to fixed values when the host has no answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HostBridge;

class HostManager {
 public:
  using Bytes = std::vector<std::uint8_t>;

  void send(int type);
  void send(int type, int data);
  void send(int type, const std::string& data);
  void send(int type, const std::string& strData, int intData);
  void send(int type, const Bytes& data);
  void send(int type, int data, const Bytes& byteArray);
  void send(int type, const std::string& strData0, const std::string& strData1,
            const std::string& strData2);

  /// "none" when the host has no nation code.
  std::string getNationalCode();
  /// "en" when the host has no language.
  std::string getLanguageCode();
  /// "1.0.0" when the host has no version text.
  std::string getVersionName();
  /// The host's device id, "" when it has none.
  std::string getUUID();
  void initGamecenter() {}

  /// The host the requests go to (the run's installed host).
  HostBridge& host();
};
