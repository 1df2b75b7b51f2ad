// bowling-relay: the versus relay server. Players host and join matches by invitation
// code through it; it logs one line per room event on stdout and runs until stopped
// (SIGINT or SIGTERM).
//
//   bowling-relay [--port P] [--max-rooms N] [--json-log]
//
// --port 0 takes any free port; the first line then says which ("listening on port P").
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/relay_server.h"
#include "relay/relay_options.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onSignal(int) { gStop = 1; }

void printHelp() {
  std::printf(
      "usage: bowling-relay [--port P] [--max-rooms N] [--json-log]\n\n"
      "The versus relay: two players meet in a room under an invitation code.\n"
      "  --port P        UDP port to listen on (default %u; 0 takes any free port)\n"
      "  --max-rooms N   matches served at once (default 1024, at most 2000)\n"
      "  --json-log      one JSON object per log line\n",
      static_cast<unsigned>(RelayProtocol::DEFAULT_PORT));
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseRelayOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "bowling-relay: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    printHelp();
    return 0;
  }
  RelayServer::Def def;
  def.port = options->port;
  def.maxRooms = options->maxRooms;
  def.jsonLog = options->jsonLog;
  auto relay = RelayServer::create(def, error);
  if (!relay) {
    std::fprintf(stderr, "bowling-relay: %s\n", error.c_str());
    return 1;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGPIPE, SIG_IGN);
  if (options->jsonLog) {
    std::printf("{\"event\":\"listening\",\"port\":%u,\"version\":%u}\n", static_cast<unsigned>(relay->port()),
                static_cast<unsigned>(RelayProtocol::VERSION));
  } else {
    std::printf("listening on port %u (protocol version %u)\n", static_cast<unsigned>(relay->port()),
                static_cast<unsigned>(RelayProtocol::VERSION));
  }
  std::fflush(stdout);
  while (!gStop) relay->step(50);
  return 0;
}
