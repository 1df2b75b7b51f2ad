/*
 * Splits the text at its last colon, checks both halves and gives nothing at the first failed
 * check.
 */
#include "platform/net/net_address.h"

std::optional<NetAddress> NetAddress::parse(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
  const std::string portText = text.substr(colon + 1);
  // Five digits reach 99999 at most, so the sum below cannot overflow.
  if (portText.size() > 5) return std::nullopt;
  long port = 0;
  for (char c : portText) {
    if (c < '0' || c > '9') return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port < 1 || port > 65535) return std::nullopt;
  NetAddress address;
  address.host = text.substr(0, colon);
  // A second colon fails here: "a:b:80" leaves host "a:b".
  if (address.host.find_first_of(" \t:") != std::string::npos) return std::nullopt;
  address.port = static_cast<std::uint16_t>(port);
  return address;
}
