// The host on a desktop. It serves what a desktop can and says plainly what it cannot:
// - the cloud copy of the profile is kept in a folder of the data folder ("cloud/"),
//   written atomically; asking for it answers on the next `deliverPending()`;
// - the nation and language come from the locale; there is no host device id and no
//   version text (the caller's fallbacks apply);
// - invitations and the remote versus link go through the versus relay (DesktopVersus);
// - analytics button events are written to the log;
// - store pages, sharing and web pages have no desktop service: such requests are
//   logged and dropped.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/host/desktop_versus.h"
#include "platform/host/host_bridge.h"

class DesktopHost : public HostBridge {
 public:
  /// `cloudFolder` is a folder inside the data folder.
  explicit DesktopHost(std::string cloudFolder = "cloud");

  void send(int type) override;
  void send(int type, int data) override;
  void send(int type, const std::string& data) override;
  void send(int type, const std::string& strData, int intData) override;
  void send(int type, const Bytes& data) override;
  void send(int type, int data, const Bytes& byteArray) override;
  void send(int type, const std::string& strData0, const std::string& strData1,
            const std::string& strData2) override;

  std::string getNationalCode() override;
  std::string getLanguageCode() override;
  std::string getVersionName() override;
  std::string getDeviceUuid() override;

  void deliverPending() override;

  /// The cloud copy's file, relative to the data folder ("cloud/savedgame.json").
  std::string cloudFile() const { return _cloudFolder + "/savedgame.json"; }
  /// The last text the game asked the host to show as a toast ("" before any).
  const std::string& lastToast() const { return _lastToast; }
  /// The versus side (relay, invitation codes).
  DesktopVersus& versus() { return _versus; }
  /// Calls waiting for `deliverPending()`.
  std::size_t pendingCount() const { return _pending.size(); }

  // The wire numbers this host serves (shared with the game's message numbers).
  static constexpr int SAVE_SAVEDGAME = 26;
  static constexpr int LOAD_SAVEDGAME = 27;
  static constexpr int TOAST = 61;
  static constexpr int DATA = 3;
  static constexpr int SHOW_INVITE = 31;
  static constexpr int SHOW_INVITATION = 32;
  static constexpr int SEND_MYINFO = 41;
  static constexpr int LEFT_ROOM = 48;
  static constexpr int ANALYTICS_BTN_EVENT = 50;

 private:
  void unserved(int type, const char* shape);

  std::string _cloudFolder;
  std::string _lastToast;
  std::deque<std::function<void(HostReceiver&)>> _pending;
  DesktopVersus _versus;
};
