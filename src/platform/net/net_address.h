// Where a network host listens or connects: a host name or IPv4 address and a UDP port,
// written "HOST:PORT" on command lines and in settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct NetAddress {
  std::string host;        ///< name or dotted IPv4 address
  std::uint16_t port = 0;  ///< UDP port, 1..65535

  /// "HOST:PORT" with a non-empty host and a port 1..65535; nothing for anything else.
  static std::optional<NetAddress> parse(const std::string& text);
  std::string toString() const { return host + ":" + std::to_string(port); }
};
