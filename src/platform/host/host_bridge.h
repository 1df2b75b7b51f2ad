// The host-plug-in seam: what the game sends to the phone host beside it (the `send`
// shapes, with the message number first), the questions it asks the host, and the five
// entry points through which the host calls back into the object named "Adapter".
//
// The game installs one HostBridge for the run; without one it gets the desktop host.
// Calls from the host arrive on the main loop, between frames: a host that learns
// something from elsewhere keeps it until `deliverPending()` is called by the loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The five entry points the host calls by name on "Adapter", each with one text.
class HostReceiver {
 public:
  virtual ~HostReceiver() = default;
  /// "t": the message number in decimal.
  virtual void receive(const std::string& text) = 0;
  /// "t|d": message number and a number.
  virtual void receiveInt(const std::string& text) = 0;
  /// "t|text": message number, then a text that may itself contain "|".
  virtual void receiveString(const std::string& text) = 0;
  /// "t|b0|b1|...": message number, then each byte in decimal.
  virtual void receiveByteArray(const std::string& text) = 0;
  /// "s|r1|r2": start flag, then two player records, each as bytes joined by ",".
  virtual void gamestart(const std::string& text) = 0;
};

class HostBridge {
 public:
  using Bytes = std::vector<std::uint8_t>;

  virtual ~HostBridge() = default;

  // Outgoing: the host's "send", one overload per shape, message number first.
  virtual void send(int type) = 0;
  virtual void send(int type, int data) = 0;
  virtual void send(int type, const std::string& data) = 0;
  virtual void send(int type, const std::string& strData, int intData) = 0;
  virtual void send(int type, const Bytes& data) = 0;
  virtual void send(int type, int data, const Bytes& byteArray) = 0;
  virtual void send(int type, const std::string& strData0, const std::string& strData1,
                    const std::string& strData2) = 0;

  // Queries. Each answers "" when the host has no answer; the caller applies its fallback.
  /// The device's two-letter nation code in lower case ("kr", "us").
  virtual std::string getNationalCode() = 0;
  virtual std::string getLanguageCode() = 0;
  virtual std::string getVersionName() = 0;
  /// The host's own device id.
  virtual std::string getDeviceUuid() = 0;

  /// Where the host's calls go ("Adapter"); null detaches.
  void setReceiver(HostReceiver* receiver) { _receiver = receiver; }
  HostReceiver* receiver() const { return _receiver; }

  /// Hands over the calls that reached the host since the last time (main loop).
  virtual void deliverPending() {}

  /// The run's host: the installed one, else the desktop host (created on first use).
  static HostBridge& current();
  /// Installs `host` for the run (not owned; null goes back to the desktop host). The
  /// receiver of the previous host moves to the new one.
  static void install(HostBridge* host);

 private:
  HostReceiver* _receiver = nullptr;
};
