/*
 * Turns the relay's arguments into options, starting from the defaults and reading left to right.
 * The first bad argument ends the reading with no result and a message in `error`. Numeric flags
 * share one helper that takes the following argument and checks its range. A repeated flag keeps
 * its last value.
 */
#include "relay/relay_options.h"

#include "platform/host/relay_protocol.h"

namespace {

std::optional<long> parseNumber(const std::string& text, long low, long high) {
  // Nine digits reach at most 999999999, which fits even a 32-bit long, so the sum below cannot
  // overflow. Longer texts are refused even when they are only padded with zeros.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<RelayOptions> parseRelayOptions(const std::vector<std::string>& args, std::string& error) {
  RelayOptions options;
  options.port = RelayProtocol::DEFAULT_PORT;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto number = [&](long low, long high) -> std::optional<long> {
      if (i + 1 >= args.size()) {
        error = flag + " needs a value";
        return std::nullopt;
      }
      // Moves the outer loop's index too, so the value is not read again as a flag: for "--port
      // 80", i goes from 0 to 1 here.
      const std::string& text = args[++i];
      const auto value = parseNumber(text, low, high);
      if (!value) {
        error = flag + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                ", not '" + text + "'";
      }
      return value;
    };
    if (flag == "--port") {
      const auto value = number(0, 65535);
      if (!value) return std::nullopt;
      options.port = static_cast<std::uint16_t>(*value);
    } else if (flag == "--max-rooms") {
      // Two players a room within ENet's 4095 links per host.
      const auto value = number(1, 2000);
      if (!value) return std::nullopt;
      options.maxRooms = static_cast<std::size_t>(*value);
    } else if (flag == "--json-log") {
      options.jsonLog = true;
    } else if (flag == "--help" || flag == "-h") {
      // Reading goes on after this, so a bad argument later in the list is still refused.
      options.help = true;
    } else {
      error = "unknown option '" + flag + "'";
      return std::nullopt;
    }
  }
  return options;
}
