// The command line of `bowling-sim versus`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/net_address.h"

struct VersusOptions {
  NetAddress relay;
  bool hosting = false;  ///< --host CODE opens the room, --join CODE joins it
  std::string code;
  bool autoplay = false;
  std::string throws;     ///< scripted gestures "X@V~S", comma-separated
  std::uint64_t seed = 1;
  std::int64_t stake = 0;
  std::string dataDir;
  bool json = false;
  /// Seconds the host waits for a friend to join before it gives up.
  int waitSeconds = 300;
  /// At most this many simulated seconds a wall second (--pace N); 0: as fast as it runs.
  /// A match then lasts about as long whatever the machine, as a test at the relay needs.
  int pace = 0;
};

/// Parses the arguments after "versus"; on bad input returns nothing and sets `error`.
std::optional<VersusOptions> parseVersusOptions(const std::vector<std::string>& args, std::string& error);
