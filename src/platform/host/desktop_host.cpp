/*
 * Handles the game's numbered messages on a desktop, with one send overload per argument shape.
 * Cloud saves become file reads and writes, match messages are passed to _versus, and numbers
 * without a service here end in unserved. Answers do not come back from within send: they are
 * queued or held by _versus until deliverPending hands them to the receiver.
 */
#include "platform/host/desktop_host.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "platform/core/log.h"
#include "platform/host/device_locale.h"
#include "platform/resources/data_folder.h"

DesktopHost::DesktopHost(std::string cloudFolder) : _cloudFolder(std::move(cloudFolder)) {}

void DesktopHost::unserved(int type, const char* shape) {
  Log::debug("desktop host: message " + std::to_string(type) + " (" + shape +
             ") has no desktop service");
}

void DesktopHost::send(int type) {
  if (type == LOAD_SAVEDGAME) {
    // No copy yet answers with an empty text, as a host with an empty cloud slot does.
    std::string text = DataFolder::read(cloudFile()).value_or(std::string());
    // The file is read now and the text moved into the queued call, so a save sent before delivery
    // does not alter this answer. The receiver gets "27|" followed by the text.
    _pending.push_back([text = std::move(text)](HostReceiver& receiver) {
      receiver.receiveString(std::to_string(LOAD_SAVEDGAME) + "|" + text);
    });
    return;
  }
  if (type == LEFT_ROOM) {
    _versus.leaveRoom();
    return;
  }
  unserved(type, "type");
}

void DesktopHost::send(int type, int) { unserved(type, "type, int"); }

void DesktopHost::send(int type, const std::string& data) {
  if (type == SAVE_SAVEDGAME) {
    std::error_code error;
    // The error code keeps this from throwing; if the folder cannot be made, the write below fails
    // and is logged.
    std::filesystem::create_directories(DataFolder::fullPath(_cloudFolder), error);
    if (!DataFolder::write(cloudFile(), data)) {
      Log::warning("desktop host: the cloud copy was not stored");
    }
    return;
  }
  if (type == TOAST) {
    _lastToast = data;
    Log::info("toast: " + data);
    return;
  }
  unserved(type, "type, text");
}

void DesktopHost::send(int type, const std::string&, int) { unserved(type, "type, text, int"); }
void DesktopHost::send(int type, const Bytes& data) {
  switch (type) {
    case SHOW_INVITE: _versus.hostMatch(data); return;
    case SHOW_INVITATION: _versus.joinMatch(data); return;
    case DATA: _versus.sendData(data); return;
    case SEND_MYINFO: return;  // the relay already has the record from the hello
    default: unserved(type, "type, bytes"); return;
  }
}
void DesktopHost::send(int type, int, const Bytes&) { unserved(type, "type, int, bytes"); }
void DesktopHost::send(int type, const std::string& strData0, const std::string& strData1,
                       const std::string& strData2) {
  if (type == ANALYTICS_BTN_EVENT) {
    Log::info("analytics: category '" + strData0 + "', action '" + strData1 + "', label '" + strData2 + "'");
    return;
  }
  unserved(type, "type, text, text, text");
}

// Gives a two-letter country in lower case, "KR" as "kr"; a country text of another length counts
// as unknown and gives "".
std::string DesktopHost::getNationalCode() {
  const auto locale = DeviceLocale::current();
  if (!locale || locale->country.size() != 2) return "";
  std::string code = locale->country;
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

std::string DesktopHost::getLanguageCode() {
  const auto locale = DeviceLocale::current();
  return locale ? locale->language : std::string();
}

std::string DesktopHost::getVersionName() { return ""; }
std::string DesktopHost::getDeviceUuid() { return ""; }

void DesktopHost::deliverPending() {
  // Calls that arrive while delivering wait for the next round, as they would on a phone.
  std::deque<std::function<void(HostReceiver&)>> calls;
  // Taking the whole queue also keeps the loop valid, since a call may push to _pending while it
  // runs. Calls taken when there is no receiver are dropped, not queued again.
  calls.swap(_pending);
  for (auto& call : calls) {
    if (HostReceiver* target = receiver()) call(*target);
  }
  // A timeout of 0 lets the link be serviced without waiting, so the caller's frame is not held
  // up.
  if (HostReceiver* target = receiver()) _versus.pump(*target, 0);
}
