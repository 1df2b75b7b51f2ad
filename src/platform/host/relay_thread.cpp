#include "platform/host/relay_thread.h"

#include <cstdio>
#include <mutex>

namespace {
/// Milliseconds the relay thread waits for traffic before it looks at the stop flag.
constexpr int kServiceWaitMs = 20;
}  // namespace

std::unique_ptr<RelayThread> RelayThread::start(RelayServer::Def def, std::string& error) {
  if (!def.logLine) {
    // The game's own log is the main loop's; the relay's lines go straight to stderr.
    def.logLine = [](const std::string& line) {
      static std::mutex lock;
      const std::lock_guard<std::mutex> guard(lock);
      std::fprintf(stderr, "[relay] %s\n", line.c_str());
    };
  }
  auto server = RelayServer::create(def, error);
  if (!server) return nullptr;
  return std::unique_ptr<RelayThread>(new RelayThread(std::move(server)));
}

RelayThread::RelayThread(std::unique_ptr<RelayServer> server)
    : _server(std::move(server)), _port(_server->port()), _thread([this] { run(); }) {}

RelayThread::~RelayThread() {
  _stop = true;
  if (_thread.joinable()) _thread.join();
}

void RelayThread::run() {
  while (!_stop) _server->step(kServiceWaitMs);
}
