// A versus relay running inside the game on a thread of its own, so that two players
// on one network need no server: the one who hosts serves the room, the friend names
// this machine as the relay. The thread only services the relay's socket; nothing of
// the game is touched from it.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/host/relay_server.h"

class RelayThread {
 public:
  /// Starts a relay as `def` says; null (and `error`) when its port cannot be had.
  static std::unique_ptr<RelayThread> start(RelayServer::Def def, std::string& error);
  /// Stops the relay and waits for its thread.
  ~RelayThread();

  std::uint16_t port() const { return _port; }

 private:
  explicit RelayThread(std::unique_ptr<RelayServer> server);
  void run();

  std::unique_ptr<RelayServer> _server;
  std::uint16_t _port = 0;
  std::atomic<bool> _stop{false};
  std::thread _thread;
};
