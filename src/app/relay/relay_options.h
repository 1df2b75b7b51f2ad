// The command line of bowling-relay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RelayOptions {
  std::uint16_t port = 7311;
  std::size_t maxRooms = 1024;
  bool jsonLog = false;
  bool help = false;
};

/// Parses the arguments after the program name; on bad input returns nothing and sets `error`.
std::optional<RelayOptions> parseRelayOptions(const std::vector<std::string>& args, std::string& error);
