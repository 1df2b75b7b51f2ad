// The versus relay under load, on this machine's loopback, against the real
// bowling-relay started as a child process:
//   1. added latency: a message's trip through the relay beside the same trip straight
//      between two ENet hosts (median and 99th percentile of many round trips);
//   2. rooms served at once: N rooms open together, and in each the two players
//      exchange a match's worth of throw records and quick messages through the game's
//      own relay link; every payload is checked for its room, order and bytes;
//   3. memory per room: the relay's resident memory with N rooms beside it idle.
//
//   relay_bench [--rooms N] [--records R] [--trips T]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/relay_client.h"
#include "platform/net/net_host.h"

namespace {

using namespace RelayProtocol;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// One figure of /proc/PID/status ("VmRSS") in kB.
long statusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

/// CPU seconds the process has used (user + system).
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  long user = 0, system = 0;
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Relay {
  pid_t pid = -1;
  std::uint16_t port = 0;
};

/// Starts bowling-relay on a free port, its log in `logFile`.
Relay startRelay(std::size_t maxRooms, const std::string& logFile) {
  Relay relay;
  relay.pid = fork();
  if (relay.pid == 0) {
    std::freopen(logFile.c_str(), "w", stdout);
    const std::string rooms = std::to_string(maxRooms);
    execl(BOWLING_RELAY_EXE, BOWLING_RELAY_EXE, "--port", "0", "--max-rooms", rooms.c_str(), nullptr);
    _exit(127);
  }
  for (int i = 0; i < 100 && relay.port == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(logFile);
    std::string line;
    if (std::getline(in, line) && line.rfind("listening on port ", 0) == 0) {
      relay.port = static_cast<std::uint16_t>(std::atoi(line.c_str() + 18));
    }
  }
  return relay;
}

/// Services `pump` until `done` or `seconds`; false on time out.
bool until(const std::function<void()>& pump, const std::function<bool()>& done, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    pump();
  }
  return true;
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// ---- 1. Added latency ----------------------------------------------------------------

/// What one side of a room hears: the peer payloads as the host's byte-array texts.
struct Ears : HostReceiver {
  void receive(const std::string&) override {}
  void receiveInt(const std::string&) override {}
  void receiveString(const std::string&) override {}
  void receiveByteArray(const std::string& text) override { heard.push_back(text); }
  void gamestart(const std::string&) override {}
  std::vector<std::string> heard;
};

struct Side {
  std::unique_ptr<RelayClient> link;
  Ears ears;
};

std::unique_ptr<Side> side(std::uint16_t port, Intent intent, const std::string& code) {
  Hello hello;
  hello.intent = intent;
  hello.code = code;
  hello.name = "bench";
  auto made = std::make_unique<Side>();
  made->link = std::make_unique<RelayClient>(NetAddress{"127.0.0.1", port}, hello);
  return made;
}

/// Round trips (ms) of a quick message between the two players through the relay.
std::vector<double> relayTrips(std::uint16_t port, int trips) {
  auto a = side(port, Intent::OPEN, "LATNCY22");
  auto pumpA = [&] { a->link->pump(a->ears, 0); };
  until(pumpA, [&] { return a->link->state() == RelayClient::State::WAITING; }, 5);
  auto b = side(port, Intent::JOIN, "LATNCY22");
  auto pumpBoth = [&] {
    a->link->pump(a->ears, 0);
    b->link->pump(b->ears, 0);
  };
  until(pumpBoth, [&] { return b->link->state() == RelayClient::State::PLAYING; }, 5);
  std::vector<double> times;
  for (int i = 0; i < trips; ++i) {
    // Under the relay's rate limit (30 a second, 60 at once): pause between bursts.
    if (i > 0 && i % 25 == 0) std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto start = Clock::now();
    a->link->sendPayload({11, static_cast<std::uint8_t>(i % 8)});
    if (!until(pumpBoth, [&] { return !b->ears.heard.empty(); }, 2)) break;
    b->ears.heard.clear();
    b->link->sendPayload({11, static_cast<std::uint8_t>(i % 8)});
    if (!until(pumpBoth, [&] { return !a->ears.heard.empty(); }, 2)) break;
    a->ears.heard.clear();
    times.push_back(msSince(start));
  }
  return times;
}

/// Round trips (ms) of the same message straight between two ENet hosts.
std::vector<double> directTrips(int trips) {
  std::string error;
  NetHost::Def serverDef;
  serverDef.bindHost = "127.0.0.1";
  auto server = NetHost::create(serverDef, error);
  auto client = NetHost::create({}, error);
  const NetPeerId toServer = client->connect(NetAddress{"127.0.0.1", server->port()}, 0, error);
  NetPeerId toClient = NO_NET_PEER;
  bool up = false;
  std::vector<std::uint8_t> got;
  auto pump = [&] {
    for (const NetEvent& e : server->service(0)) {
      if (e.type == NetEvent::Type::CONNECTED) toClient = e.peer;
      if (e.type == NetEvent::Type::RECEIVED) {
        server->send(toClient, e.bytes);  // the other player answers at once
        server->flush();
      }
    }
    for (const NetEvent& e : client->service(0)) {
      if (e.type == NetEvent::Type::CONNECTED) up = true;
      if (e.type == NetEvent::Type::RECEIVED) got = e.bytes;
    }
  };
  until(pump, [&] { return up && toClient != NO_NET_PEER; }, 5);
  std::vector<double> times;
  for (int i = 0; i < trips; ++i) {
    got.clear();
    const auto start = Clock::now();
    client->send(toServer, std::vector<std::uint8_t>{14, 11, static_cast<std::uint8_t>(i % 8)});
    client->flush();
    if (!until(pump, [&] { return !got.empty(); }, 2)) break;
    times.push_back(msSince(start));
  }
  return times;
}

// ---- 2. Rooms at once ------------------------------------------------------------------

/// A throw record whose bytes say which room, side and ball it is.
Bytes benchRecord(std::size_t room, int side, int ball) {
  Bytes record(THROW_RECORD_BASE + THROW_POINT_BYTES * 60, 0);
  record[0] = 3;
  for (std::size_t i = 1; i < record.size(); ++i) {
    record[i] = static_cast<std::uint8_t>((room * 31 + static_cast<std::size_t>(side) * 7 + static_cast<std::size_t>(ball) * 13 + i) & 0xFF);
  }
  return record;
}

/// The host's byte-array text of a payload.
std::string asText(const Bytes& payload) {
  std::string text = std::to_string(payload[0]);
  for (std::size_t i = 1; i < payload.size(); ++i) text += "|" + std::to_string(payload[i]);
  return text;
}

struct RoomsFigures {
  std::size_t rooms = 0;
  std::size_t matchesChecked = 0;
  std::size_t payloads = 0;
  double seconds = 0;
  double relayCpuSeconds = 0;
  long rssWithRoomsKb = 0;
};

RoomsFigures roomsAtOnce(const Relay& relay, std::size_t rooms, int records) {
  RoomsFigures figures;
  std::vector<std::unique_ptr<Side>> hosts, guests;
  for (std::size_t r = 0; r < rooms; ++r) hosts.push_back(side(relay.port, Intent::OPEN, makeCode()));
  auto pumpAll = [&] {
    for (auto& s : hosts) s->link->pump(s->ears, 0);
    for (auto& s : guests) s->link->pump(s->ears, 0);
  };
  auto all = [](const std::vector<std::unique_ptr<Side>>& sides, RelayClient::State state) {
    return std::all_of(sides.begin(), sides.end(), [state](const auto& s) { return s->link->state() == state; });
  };
  if (!until(pumpAll, [&] { return all(hosts, RelayClient::State::WAITING); }, 30)) return figures;
  for (std::size_t r = 0; r < rooms; ++r) guests.push_back(side(relay.port, Intent::JOIN, hosts[r]->link->code()));
  if (!until(pumpAll, [&] { return all(hosts, RelayClient::State::PLAYING) && all(guests, RelayClient::State::PLAYING); }, 30)) {
    return figures;
  }
  figures.rooms = rooms;
  figures.rssWithRoomsKb = statusKb(relay.pid, "VmRSS");

  // A match's worth each way: every ball's record, and a quick message after each.
  const double cpuBefore = cpuSeconds(relay.pid);
  const auto start = Clock::now();
  for (std::size_t r = 0; r < rooms; ++r) {
    for (int ball = 0; ball < records; ++ball) {
      hosts[r]->link->sendPayload(benchRecord(r, 0, ball));
      hosts[r]->link->sendPayload({11, static_cast<std::uint8_t>(ball % 8)});
      guests[r]->link->sendPayload(benchRecord(r, 1, ball));
      guests[r]->link->sendPayload({11, static_cast<std::uint8_t>((ball + 3) % 8)});
    }
  }
  const std::size_t each = static_cast<std::size_t>(records) * 2;
  const bool arrived = until(pumpAll, [&] {
    return std::all_of(hosts.begin(), hosts.end(), [each](const auto& s) { return s->ears.heard.size() >= each; }) &&
           std::all_of(guests.begin(), guests.end(), [each](const auto& s) { return s->ears.heard.size() >= each; });
  }, 60);
  figures.seconds = msSince(start) / 1000.0;
  figures.relayCpuSeconds = cpuSeconds(relay.pid) - cpuBefore;
  if (!arrived) return figures;
  for (std::size_t r = 0; r < rooms; ++r) {
    bool good = hosts[r]->ears.heard.size() == each && guests[r]->ears.heard.size() == each;
    for (int ball = 0; good && ball < records; ++ball) {
      const std::size_t at = static_cast<std::size_t>(ball) * 2;
      good = guests[r]->ears.heard[at] == asText(benchRecord(r, 0, ball)) &&
             guests[r]->ears.heard[at + 1] == "11|" + std::to_string(ball % 8) &&
             hosts[r]->ears.heard[at] == asText(benchRecord(r, 1, ball)) &&
             hosts[r]->ears.heard[at + 1] == "11|" + std::to_string((ball + 3) % 8);
    }
    if (good) ++figures.matchesChecked;
  }
  figures.payloads = rooms * each * 2;
  for (auto& s : hosts) s->link->leave();
  for (auto& s : guests) s->link->leave();
  until(pumpAll, [] { return false; }, 0.5);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t rooms = 1000;
  int records = 11;  // the most balls one side throws in a five-frame match
  int trips = 500;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--rooms") rooms = static_cast<std::size_t>(std::atol(argv[i + 1]));
    if (flag == "--records") records = std::atoi(argv[i + 1]);
    if (flag == "--trips") trips = std::atoi(argv[i + 1]);
  }
  rooms = std::clamp<std::size_t>(rooms, 1, 2000);
  records = std::clamp(records, 1, 25);  // the relay lets 60 messages through at once
  const std::string log = "/tmp/relay_bench_" + std::to_string(getpid()) + ".log";
  const Relay relay = startRelay(rooms + 8, log);
  if (relay.port == 0) {
    std::fprintf(stderr, "relay_bench: bowling-relay did not start\n");
    return 1;
  }
  const long idleKb = statusKb(relay.pid, "VmRSS");

  const std::vector<double> direct = directTrips(trips);
  const std::vector<double> relayed = relayTrips(relay.port, trips);
  if (direct.empty() || relayed.empty()) {
    std::fprintf(stderr, "relay_bench: the round trips did not complete\n");
    kill(relay.pid, SIGTERM);
    return 1;
  }
  // A round trip through the relay carries two messages, each one hop longer.
  const double addedMedian = (percentile(relayed, 0.5) - percentile(direct, 0.5)) / 2.0;
  const double addedP99 = (percentile(relayed, 0.99) - percentile(direct, 0.99)) / 2.0;
  std::printf("latency (loopback, %zu round trips): straight %.3f ms median / %.3f ms p99; through the relay "
              "%.3f ms / %.3f ms\n",
              relayed.size(), percentile(direct, 0.5), percentile(direct, 0.99), percentile(relayed, 0.5),
              percentile(relayed, 0.99));
  std::printf("relay adds per message: %.3f ms median, %.3f ms p99 (goal < 1 ms)\n", addedMedian, addedP99);

  const RoomsFigures figures = roomsAtOnce(relay, rooms, records);
  std::printf("rooms at once: %zu of %zu open, %zu matches checked ball by ball (goal >= 1000)\n", figures.rooms, rooms,
              figures.matchesChecked);
  if (figures.payloads > 0) {
    std::printf("payloads relayed: %zu in %.2f s (%.0f per second, limited by the players on one thread); relay CPU "
                "%.2f s, %.1f us per payload\n",
                figures.payloads, figures.seconds, static_cast<double>(figures.payloads) / figures.seconds,
                figures.relayCpuSeconds, 1e6 * figures.relayCpuSeconds / static_cast<double>(figures.payloads));
  }
  if (figures.rooms > 0) {
    std::printf("relay memory: %ld kB idle (its %zu connection slots made up front), %ld kB with %zu rooms: %.1f kB "
                "per room\n",
                idleKb, (rooms + 8) * 2 + 16, figures.rssWithRoomsKb, figures.rooms,
                static_cast<double>(figures.rssWithRoomsKb - idleKb) / static_cast<double>(figures.rooms));
  }
  kill(relay.pid, SIGTERM);
  waitpid(relay.pid, nullptr, 0);
  std::remove(log.c_str());
  return figures.rooms == rooms && figures.matchesChecked == rooms ? 0 : 1;
}
